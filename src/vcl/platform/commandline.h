// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Who the program is, to the desktop and on the command line, and the command line a program
// on this desktop answers: --help, --help-all and --version, Qt's own options, and nothing else.
#pragma once

#include <optional>

#include "platform/ending.h"

namespace vcl {

struct ProgramIdentity {
    const char *command;  // the program's file name, "zolvenda"
    const char *name;     // the name the desktop shows, "ZOLVENDA DX"
    const char *summary;  // what the program is, in a few words
    const char *version;
    const char *desktopId;  // the desktop entry's id, without ".desktop"
    const char *homepage;
    const char *bugTracker;
    const char *copyright;  // "YEAR HOLDER"
    const char *licence;    // its SPDX name
};

// Tells Qt the program's version and its desktop entry, which a Wayland desktop matches the
// windows to (the app_id). Call before Qt starts.
void declareIdentity(const ProgramIdentity &identity);

// --help, --help-all or --version anywhere on the command line: the answer, given before any
// display is opened, so that a terminal without a desktop gets it.
std::optional<Ending> helpOrVersion(int argc, char **argv, const ProgramIdentity &identity);

// Once Qt has taken its own options (-platform, -display, -style ...) from the command line,
// anything left is refused, with exit code 2.
std::optional<Ending> argumentsLeft(const ProgramIdentity &identity);

}  // namespace vcl
