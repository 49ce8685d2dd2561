// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "vcl_testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QtTest>

#include <algorithm>

#include "vcl/forms/forms.h"
#include "vcl/platform/application.h"

namespace vcl::testing {

// Each value is read by name through the form's property system, where an unknown name gives an
// invalid QVariant and so counts as 0.
QRect designedFrame(const TForm &form) {
    return {form.property("Left").toInt(), form.property("Top").toInt(),
            form.property("Width").toInt(), form.property("Height").toInt()};
}

void type(const QString &keys) {
    // The first combination alone is typed: "Shift+Return" becomes the key Return with the Shift
    // modifier.
    const QKeyCombination key = QKeySequence::fromString(keys)[0];
    QWidget *target =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }

bool inputSettled(const QWidget *window) {
    // Posted after everything the input posted, so handled after it.
    bool reached = false;
    QMetaObject::invokeMethod(
        qApp, [&reached] { reached = true; }, Qt::QueuedConnection);
    // Waiting runs the event loop, and false here means the queue was not worked off before
    // qWaitFor's time ran out.
    if (!QTest::qWaitFor([&reached] { return reached; })) return false;
    const auto buttons = window->findChildren<QAbstractButton *>();
    return std::none_of(buttons.cbegin(), buttons.cend(),
                        [](const QAbstractButton *button) { return button->isDown(); });
}

namespace {

QtMessageHandler testLog = nullptr;

void withoutOffscreenWarnings(QtMsgType type, const QMessageLogContext &context,
                              const QString &message) {
    // The type is checked too, so the same words logged at another level still reach the test's
    // log.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support ")))
        return;
    testLog(type, context, message);
}

}  // namespace

void quietOffscreenPlatform() {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) return;
    const QtMessageHandler previous = qInstallMessageHandler(withoutOffscreenWarnings);
    // On a second call the handler replaced is this one; keeping it as testLog would make it call
    // itself without end.
    if (previous != withoutOffscreenWarnings) testLog = previous;
}

LayerApplication::LayerApplication() {
    quietOffscreenPlatform();
    // Static, so that the count and the strings stay valid for as long as the application object
    // that was handed them.
    static int argc = 1;
    static char name[] = "vcl";
    static char *argv[] = {name, nullptr};
    app_ = std::make_unique<TApplication>(argc, argv);
    Application->Initialize();
}

// Defined here because unique_ptr can delete a TApplication only where that type is complete; the
// header merely declares it.
LayerApplication::~LayerApplication() = default;

}  // namespace vcl::testing
