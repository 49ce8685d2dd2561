// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Why the program ends without playing, as a value that comes back to the program block: the
// answer it gives on stdout (--help, --version), or the one line on stderr that says what it
// will not play with; and the exit status it ends with.
#pragma once

#include <QString>

namespace vcl {

inline constexpr int kExitRefused = 1;  // a display or a value the game cannot play with
inline constexpr int kExitUsage = 2;    // an argument the program does not take

struct Ending {
    int status = 0;
    QString answer;   // for stdout, as it is
    QString refusal;  // the line for stderr, without the program's name before it

    static Ending answering(const QString &text) { return {0, text, {}}; }
    static Ending refusing(const QString &line, int status = kExitRefused) {
        return {status, {}, line};
    }
};

}  // namespace vcl
