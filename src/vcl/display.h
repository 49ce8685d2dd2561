// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Starting Qt on the desktop's display, and the one desktop setting the game will not play with.
#pragma once

#include <QApplication>

#include <memory>

namespace vcl {

// Qt on the display the session names. Where Qt can open no display at all, it would abort
// with the advice to reinstall the program; instead the player is told in one line which
// display could not be opened, and the program ends with exit code 1.
std::unique_ptr<QApplication> OpenDisplayOrExit(int &argc, char **argv);

// Qt 6.4 leaves windows blank or cut off at a screen scale below 1, so a factor below 1 given
// through QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS is refused, with one line on stderr, and
// the game plays at 1. Call before Qt starts.
void RefuseScaleBelowOne(const char *program);

}  // namespace vcl
