// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Starting Qt on the desktop's display, and the line that says which display could not be
// opened.
#pragma once

#include <QApplication>

#include <memory>

namespace vcl {

struct OpenedDisplay {
    std::unique_ptr<QApplication> application;
    // Where Qt could start on no display: the one line that says which could not be opened.
    // The application then runs on no display at all, and the program is not to play.
    QString refusal;
};

// Qt on the display the session names (windowsystem::choosePlatform chooses the platform). What
// Qt says while it starts is held back: passed on as it came where Qt starts on a display, and
// otherwise part of the refusal where it tells more than the display's name.
OpenedDisplay openDisplay(int &argc, char **argv);

// From now on, what Qt says is passed on, a line said twice in a row once; `lost` is called
// the moment Qt says anything with its display gone, which is the moment before Qt ends the
// program itself, and `failed` the moment Qt says a system call failed under it (a thread it
// could not start, which it would then wait for for ever).
void watchDisplay(void (*lost)(), void (*failed)());

}  // namespace vcl
