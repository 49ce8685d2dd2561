// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The one place the program's own words are written: its lines on stderr, each beginning with
// its name, and the answers it gives on stdout.
#pragma once

#include <QString>

#include "platform/ending.h"

namespace vcl {

// The name that begins every line: the file name of `argv0`, or `command` where that is no file
// name at all (empty, longer than a file name can be, or holding control characters, which would
// break the one line into several).
void nameProgram(const char *argv0, const char *command);

// One line on stderr: "NAME: LINE".
void sayLine(const QString &line);

// Says the ending: its answer on stdout or its line on stderr. Returns the exit status the
// program ends with; an answer that cannot be written is a failure.
int say(const Ending &ending);

}  // namespace vcl
