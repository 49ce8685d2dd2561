// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "platform/saying.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vcl {

namespace {

// Empty until nameProgram has run, so a line said earlier would begin with a bare colon.
QString &program() {
    static QString name;
    return name;
}

bool isFileName(const QString &name) {
    constexpr qsizetype kLongestFileName = 255;  // NAME_MAX of Linux and of NTFS
    // The limit counts encoded bytes, not characters: in UTF-8, 100 kana take 300 bytes and are
    // refused.
    if (name.isEmpty() || name.toLocal8Bit().size() > kLongestFileName) return false;
    return std::none_of(name.cbegin(), name.cend(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

}  // namespace

void nameProgram(const char *argv0, const char *command) {
    const QString name = argv0 ? QFileInfo(QString::fromLocal8Bit(argv0)).fileName() : QString();
    program() = isFileName(name) ? name : QString::fromUtf8(command);
}

void sayLine(const QString &line) {
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(program()), qUtf8Printable(line));
    std::fflush(stderr);
}

int say(const Ending &ending) {
    if (!ending.refusal.isEmpty()) sayLine(ending.refusal);
    if (ending.answer.isEmpty()) return ending.status;
    std::fputs(qUtf8Printable(ending.answer), stdout);
    // Output to stdout may sit in a buffer, so a failed write can show only at the flush. It then
    // replaces even a status of 0.
    return std::fflush(stdout) == 0 ? ending.status : EXIT_FAILURE;
}

}  // namespace vcl
