// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The program block: build the two windows, run until the main window closes. Where the program
// is not to play (a question on the command line, no display, a value it cannot play with), the
// application object says why, and nothing is built.
#include <cstdlib>

#include "about.h"
#include "identity.h"
#include "main.h"
#include "vcl/platform/application.h"
#include "vcl/platform/saying.h"

int main(int argc, char *argv[]) {
    TApplication application(argc, argv, kIdentity);
    // Qt ends the program itself the moment its display is gone, destroying its libraries'
    // static objects under the live windows (what they held is then lost, never freed): the
    // game keeps nothing to save, so it ends at once instead, Qt's line said.
    QObject::connect(&application, &TApplication::displayLost, [] { std::_Exit(1); });
    // Where Qt could not start a thread (under a tight memory limit), it would wait for it for
    // ever: the game ends instead, with Qt's line.
    QObject::connect(&application, &TApplication::systemFailed, [] { std::_Exit(1); });
    if (!Application->ending()) {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->CreateForm(AboutBox);
        Application->Run();
    }
    return Application->ending() ? vcl::say(*Application->ending()) : 0;
}
