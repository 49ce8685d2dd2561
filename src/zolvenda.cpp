// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The program block: build the two windows, run until the main window closes. The identity
// comes from cmake/identity.cmake.
#include "about.h"
#include "main.h"
#include "vcl/platform/application.h"

namespace {
const vcl::ProgramIdentity identity{ZOLVENDA_COMMAND, ZOLVENDA_NAME, ZOLVENDA_SUMMARY,
                                    ZOLVENDA_VERSION, ZOLVENDA_APP_ID};
}

int main(int argc, char *argv[]) {
    TApplication application(argc, argv, identity);
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->CreateForm(AboutBox);
    Application->Run();
    return 0;
}
