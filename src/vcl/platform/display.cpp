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

// Called with heldLock taken.
void passOnHeld() {
    for (const HeldMessage &message : held()) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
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
}

}  // namespace

OpenedDisplay openDisplay(int &argc, char **argv) {
    windowsystem::choosePlatform(argc, argv);
    passOn = qInstallMessageHandler(hold);
    OpenedDisplay opened{std::make_unique<QApplication>(argc, argv), {}};
    qInstallMessageHandler(passOn);
    const std::lock_guard<std::mutex> lock(heldLock);
    opened.refusal = windowsystem::noDisplayLine(heldTexts());
    if (opened.refusal.isEmpty())
        passOnHeld();
    else
        held().clear();
    return opened;
}

void watchDisplay(void (*lost)()) {
    displayLost = lost;
    qInstallMessageHandler(passOnOnce);
}

}  // namespace vcl
