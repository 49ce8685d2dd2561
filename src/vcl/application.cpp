// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "application.h"

#include <QApplication>
#include <QFont>

#include "accessibility.h"
#include "display.h"
#include "graphics.h"

TApplication *Application = nullptr;

namespace {
// The game takes no command-line arguments: Qt is handed the program name alone.
int qtArgc = 1;
char *qtArgv[] = {nullptr, nullptr};

// A Wayland compositor places every window itself: the main window could not open at its place
// nor the About box centre itself on the screen. Where the session also offers an X display
// (XWayland), the game is an X11 client and keeps both; Wayland stays the fallback, and a
// platform the player names in QT_QPA_PLATFORM is used as given.
void PreferX11WhereOffered() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}
}  // namespace

TApplication::TApplication(int &argc, char **argv) {
    Application = this;
    vcl::InstallAccessibility();
    if (QCoreApplication::instance()) return;
    static char fallbackName[] = "zolvenda";
    qtArgv[0] = argc > 0 && argv && argv[0] ? argv[0] : fallbackName;
    // A desktop at 125 % or 150 % gets exactly that: Qt would otherwise be free to round the
    // factor, and the window's design would no longer be its logical pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    vcl::RefuseScaleBelowOne(qtArgv[0]);
    PreferX11WhereOffered();
    qt_ = vcl::OpenDisplayOrExit(qtArgc, qtArgv);
}

TApplication::~TApplication() {
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) delete *it;
    forms_.clear();
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
    vcl::RegisterFontSubstitutes();
    QFont font(QString::fromUtf16(vcl::kWindowFontFamily));
    font.setPixelSize(12);
    QApplication::setFont(font);
}

// The program is known by its main form's icon; closing that form ends the program.
void TApplication::adopt_(TForm *form) {
    forms_.push_back(form);
    if (mainForm_) return;
    mainForm_ = form;
    QApplication::setWindowIcon(form->windowIcon());
    connect(form, &TForm::Closed, this, &TApplication::Terminate);
}

void TApplication::Run() {
    if (!mainForm_) return;
    mainForm_->show();
    QApplication::exec();
}

void TApplication::Terminate() { QCoreApplication::quit(); }
