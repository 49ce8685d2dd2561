// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// A value the program's one-line messages quote (a scale variable, a display's name): on one
// line, and short however long it is, so that what the environment holds never reaches the
// terminal raw.
#pragma once

#include <QString>

namespace vcl {

inline QString shownValue(const QString &text) {
    constexpr qsizetype kLongest = 40;
    QString line = text.left(kLongest);
    for (QChar &c : line)
        if (!c.isPrint()) c = QLatin1Char('?');
    return text.size() > kLongest ? line + QLatin1String("...") : line;
}

}  // namespace vcl
