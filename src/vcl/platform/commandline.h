// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Who the program is, to the desktop and on the command line, and the command line a program
// on this desktop answers: --help and --version, Qt's own options, and nothing else.
#pragma once

namespace vcl {

struct ProgramIdentity {
    const char *command;  // the program's file name, "zolvenda"
    const char *name;     // the name the desktop shows, "ZOLVENDA DX"
    const char *summary;  // what the program is, in a few words
    const char *version;
    const char *desktopId;  // the desktop entry's id, without ".desktop"
};

// Tells Qt the program's version and its desktop entry, which a Wayland desktop matches the
// windows to (the app_id). Call before Qt starts.
void DeclareIdentity(const ProgramIdentity &identity);

// --help or --version anywhere on the command line is answered on stdout and the program ends
// with exit code 0, before any display is opened: a terminal without a desktop gets its answer.
// Call before Qt starts.
void AnswerHelpOrVersion(int argc, char **argv, const ProgramIdentity &identity);

// Once Qt has taken its own options (-platform, -display, -style ...) from the command line,
// anything left is refused: true after one line on stderr. The program then ends with exit
// code 2.
bool RefuseArgumentsLeft(const ProgramIdentity &identity);

constexpr int kExitUsage = 2;

}  // namespace vcl
