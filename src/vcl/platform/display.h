// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Choosing the platform and starting Qt on the desktop's display, ending when the display goes
// away, and the one line in which the program says why it will not play.
#pragma once

#include <QApplication>

#include <memory>

namespace vcl {

// The name that begins every line the program says: the file name of `argv0`, or "zolvenda"
// where that is no file name at all (empty, longer than a file name can be, or holding control
// characters, which would break the one line into several).
void NameProgram(const char *argv0);

// One line on stderr: "NAME: LINE".
void SayLine(const QString &line);

// Qt on the display the session names, an X display before a Wayland one where the session
// offers both (the platform the player names in QT_QPA_PLATFORM is used as given). Where Qt can
// open no display at all, it would abort with the advice to reinstall the program; instead the
// player is told in one line which display could not be opened, and the program ends with exit
// code 1. Once the display is open, losing it ends the program at once with exit code 1.
std::unique_ptr<QApplication> OpenDisplayOrExit(int &argc, char **argv);

}  // namespace vcl
