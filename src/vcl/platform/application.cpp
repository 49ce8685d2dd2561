// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "platform/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>

#include <cstdlib>

#include "controls/controlstyle.h"
#include "forms/accessibility.h"
#include "graphics/graphics.h"
#include "platform/commandline.h"
#include "platform/display.h"
#include "platform/screenvalues.h"

TApplication *Application = nullptr;

namespace {
// With no title of its own, the program goes by its executable's file name, cut at its first
// full stop, the first letter a capital and the rest lower case.
QString NameFromExecutable() {
    const QString file = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString name = file.section(QLatin1Char('.'), 0, 0).toLower();
    return name.left(1).toUpper() + name.mid(1);
}
}  // namespace

TApplication::TApplication(int &argc, char **argv) { start_(argc, argv); }

// A help or version question is answered before any display is opened; what Qt leaves of the
// command line once it has taken its own options is refused, before any window is built.
TApplication::TApplication(int &argc, char **argv, const vcl::ProgramIdentity &identity) {
    vcl::DeclareIdentity(identity);
    vcl::AnswerHelpOrVersion(argc, argv, identity);
    if (!start_(argc, argv) || !vcl::RefuseArgumentsLeft(identity)) return;
    qt_.reset();
    std::exit(vcl::kExitUsage);
}

// False where Qt had already been started, by a test.
bool TApplication::start_(int &argc, char **argv) {
    Application = this;
    vcl::InstallAccessibility();
    if (QCoreApplication::instance()) return false;
    // A desktop at 125 % or 150 % gets exactly that: Qt would otherwise be free to round the
    // factor, and the window's design would no longer be its logical pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    vcl::NameProgram(argc > 0 ? argv[0] : nullptr);
    vcl::CheckScaleVariables();
    // Qt takes its own options out of argc and argv.
    qt_ = vcl::OpenDisplayOrExit(argc, argv);
    if (const QString refusal = vcl::ScreenRefusal(); !refusal.isEmpty()) endSaying_(refusal);
    return true;
}

TApplication::~TApplication() {
    deleteForms_();
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
    vcl::UseControlStyle();
    vcl::RegisterFontSubstitutes();
    QFont font(QString::fromUtf16(vcl::kWindowFontFamily));
    font.setPixelSize(12);
    QApplication::setFont(font);
}

// The program is known by its main form's icon and, in task lists that read a window's icon
// name, by the name of its executable; closing that form ends the program.
void TApplication::adopt_(TForm *form) {
    forms_.push_back(form);
    if (mainForm_) return;
    mainForm_ = form;
    QApplication::setWindowIcon(form->windowIcon());
    form->setWindowIconText(NameFromExecutable());
    connect(form, &QDialog::finished, this, &TApplication::Terminate);
}

void TApplication::Run() {
    if (!mainForm_) return;
    if (vcl::WindowScale() > 1) refuseScaleTooLarge_();
    mainForm_->show();
    QApplication::exec();
}

// Every form is built, so the smallest size of each is known before any is shown.
void TApplication::refuseScaleTooLarge_() {
    QList<QSize> smallest;
    for (const TForm *form : forms_)
        smallest << form->minimumSizeHint().expandedTo(form->minimumSize());
    if (const QString refusal = vcl::ScaleTooLargeFor(smallest); !refusal.isEmpty())
        endSaying_(refusal);
}

// Ends the program before any window is shown, torn down as at a normal end.
void TApplication::endSaying_(const QString &line) {
    vcl::SayLine(line);
    deleteForms_();
    qt_.reset();
    std::exit(1);
}

void TApplication::deleteForms_() {
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) delete *it;
    forms_.clear();
}

void TApplication::Terminate() { QCoreApplication::quit(); }
