// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "platform/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>

#include "controls/controlstyle.h"
#include "forms/accessibility.h"
#include "graphics/graphics.h"
#include "placement/workarea.h"
#include "platform/display.h"
#include "platform/saying.h"
#include "platform/screenvalues.h"
#include "windowsystem/windowsystem.h"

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

TApplication::TApplication(int &argc, char **argv) {
    Application = this;
    vcl::installAccessibility();
    // A test may have started Qt already.
    if (QCoreApplication::instance()) return;
    if (auto noDisplay = start_(argc, argv, "")) end_(*noDisplay);
}

// A help or version question is answered before any display is opened; what Qt leaves of the
// command line once it has taken its own options is refused before a display's absence is, and
// before any window is built.
TApplication::TApplication(int &argc, char **argv, const vcl::ProgramIdentity &identity) {
    Application = this;
    vcl::windowsystem::learnStartupNotice();
    vcl::declareIdentity(identity);
    if (auto answer = vcl::helpOrVersion(argc, argv, identity)) {
        end_(*answer);
        return;
    }
    vcl::installAccessibility();
    const std::optional<vcl::Ending> noDisplay = start_(argc, argv, identity.command);
    if (ending_) return;
    if (auto refusal = vcl::argumentsLeft(identity))
        end_(*refusal);
    else if (noDisplay)
        end_(*noDisplay);
}

// Where Qt could open no display, it runs on none, and the refusal comes back: it is said only
// after the command line's.
std::optional<vcl::Ending> TApplication::start_(int &argc, char **argv, const char *command) {
    vcl::nameProgram(argc > 0 ? argv[0] : nullptr, command);
    // A desktop at 125 % or 150 % gets exactly that: Qt would otherwise be free to round the
    // factor, and the window's design would no longer be its logical pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    if (const QString refusal = vcl::checkScaleVariables(); !refusal.isEmpty()) {
        end_(vcl::Ending::refusing(refusal));
        return std::nullopt;
    }
    // Qt takes its own options out of argc and argv.
    vcl::OpenedDisplay opened = vcl::openDisplay(argc, argv);
    qt_ = std::move(opened.application);
    if (!opened.refusal.isEmpty()) return vcl::Ending::refusing(opened.refusal);
    vcl::watchDisplay([] { emit Application->displayLost(); },
                      [] { emit Application->systemFailed(); });
    vcl::sayScreenFactorsLowered();
    if (const QString refusal = vcl::windowsystem::noBusThreadLine(); !refusal.isEmpty()) {
        end_(vcl::Ending::refusing(refusal));
        return std::nullopt;
    }
    if (const QString refusal = vcl::screenRefusal(); !refusal.isEmpty())
        end_(vcl::Ending::refusing(refusal));
    return std::nullopt;
}

// Ending early, the program shows no window: the launcher's busy cursor is told so.
void TApplication::end_(vcl::Ending ending) {
    vcl::windowsystem::endStartupNotice();
    ending_ = std::move(ending);
}

TApplication::~TApplication() {
    deleteForms_();
    qt_.reset();
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {
    vcl::useControlStyle();
    vcl::registerFontSubstitutes();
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
    if (!mainForm_ || ending_) return;
    if (auto refusal = scaleTooLarge_()) {
        end_(*refusal);
        return;
    }
    mainForm_->show();
    QApplication::exec();
}

// Every form is built, so the smallest size of each is known before any is shown, and where the
// main form opens: the game plays on that monitor, where the About box opens too.
std::optional<vcl::Ending> TApplication::scaleTooLarge_() const {
    const QScreen *screen = vcl::screenAt(mainForm_->pos());
    if (vcl::windowScale(screen) <= 1) return std::nullopt;
    QList<QSize> smallest;
    for (const TForm *form : forms_)
        smallest << form->minimumSizeHint().expandedTo(form->minimumSize());
    const QString refusal = vcl::scaleTooLargeFor(smallest, screen);
    if (refusal.isEmpty()) return std::nullopt;
    return vcl::Ending::refusing(refusal);
}

void TApplication::deleteForms_() {
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) delete *it;
    forms_.clear();
}

void TApplication::Terminate() { QCoreApplication::quit(); }
