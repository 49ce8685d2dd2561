// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "platform/display.h"

#include <QStringList>

#include <mutex>
#include <vector>

#include "windowsystem/windowsystem.h"

namespace vcl {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

std::mutex heldLock;
std::vector<HeldMessage> &held() {
    static std::vector<HeldMessage> messages;
    return messages;
}
QtMessageHandler passOn = nullptr;

void hold(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    const std::lock_guard<std::mutex> lock(heldLock);
    held().push_back({type, context.file, context.function, context.category, context.line, text});
}

// A part of the context Qt did not give stays not given: a message of no category is one.
const char *given(const QByteArray &part) { return part.isNull() ? nullptr : part.constData(); }

// Called with heldLock taken.
void passOnHeld() {
    for (const HeldMessage &message : held()) {
        const QMessageLogContext context(given(message.file), message.line, given(message.function),
                                         given(message.category));
        passOn(message.type, context, message.text);
    }
    held().clear();
}

QStringList heldTexts() {
    QStringList texts;
    for (const HeldMessage &message : held()) texts << message.text;
    return texts;
}

void (*displayLost)() = nullptr;
void (*systemFailed)() = nullptr;

// Qt says a system call failed under it (qErrnoWarning) as a critical message of no category.
// Most such failures it survives (the clipboard, a touch screen, a layered window's update, a
// DPI call Wine lacks); one it does not: a thread it could not start, which it may then wait for
// for ever. Qt gives no sign of that but its words.
bool threadFailedUnderQt(QtMsgType type, const char *category, const QString &text) {
    return type == QtCriticalMsg && !category && text.startsWith(QLatin1String("QThread::start:"));
}

// Called with heldLock taken. Where a system call failed under Qt as it started (its event
// thread could not start), the line that says so with Qt's words; or else empty.
QString failedStart() {
    QStringList words;
    for (const HeldMessage &message : held()) {
        if (!threadFailedUnderQt(message.type, given(message.category), message.text)) continue;
        QString line = message.text.simplified();
        for (QChar &c : line)
            if (!c.isPrint()) c = QLatin1Char('?');
        words << line;
    }
    if (words.isEmpty()) return {};
    return QStringLiteral("Qt could not start on %1, a system call failing under it: %2")
        .arg(windowsystem::displayStartedOn(), words.join(QLatin1String(" / ")));
}
QString &lastSaid() {
    static QString text;
    return text;
}

// Two of Qt's threads may say the same line as the display goes, each then ending the program at
// once: the one that finds its line said returns only once it is out, or the program could end
// with the line half said, or not at all.
std::recursive_mutex sayingLock;

void passOnOnce(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    {
        const std::lock_guard<std::recursive_mutex> lock(sayingLock);
        if (text == lastSaid()) return;
        lastSaid() = text;
        passOn(type, context, text);
    }
    if (displayLost && windowsystem::displayLost()) displayLost();
    if (systemFailed && threadFailedUnderQt(type, context.category, text)) systemFailed();
}

}  // namespace

OpenedDisplay openDisplay(int &argc, char **argv) {
    windowsystem::choosePlatform(argc, argv);
    passOn = qInstallMessageHandler(hold);
    OpenedDisplay opened{std::make_unique<QApplication>(argc, argv), {}};
    qInstallMessageHandler(passOn);
    const std::lock_guard<std::mutex> lock(heldLock);
    opened.refusal = windowsystem::noDisplayLine(heldTexts());
    if (opened.refusal.isEmpty()) opened.refusal = failedStart();
    if (opened.refusal.isEmpty())
        passOnHeld();
    else
        held().clear();
    return opened;
}

void watchDisplay(void (*lost)(), void (*failed)()) {
    displayLost = lost;
    systemFailed = failed;
    qInstallMessageHandler(passOnOnce);
}

}  // namespace vcl
