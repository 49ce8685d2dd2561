// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "platform/display.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace vcl {

namespace {

QString program = QStringLiteral("zolvenda");

bool isFileName(const QString &name) {
    constexpr qsizetype kLongestFileName = 255;  // NAME_MAX of Linux and of NTFS
    if (name.isEmpty() || name.toLocal8Bit().size() > kLongestFileName) return false;
    return std::none_of(name.cbegin(), name.cend(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

// A Wayland compositor places every window itself: the main window could not open at its place
// nor the About box centre itself on the screen. Where the session also offers an X display
// (XWayland), the game is an X11 client and keeps both; Wayland stays the fallback, and a
// platform the player names in QT_QPA_PLATFORM is used as given. Elsewhere Qt has neither
// platform, whatever DISPLAY says (Windows programs see it under Wine, and beside an X server for
// other programs), and its own platform is the one to start.
void preferX11WhereOffered() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
#endif
}

// The platforms Qt tries, in order: QT_QPA_PLATFORM where given, else Wayland first on a
// Wayland session other than GNOME's, else X11.
QStringList platformsTried() {
    QString chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (chosen.isEmpty()) {
        const QString desktops = (qEnvironmentVariable("XDG_CURRENT_DESKTOP") +
                                  qEnvironmentVariable("XDG_SESSION_DESKTOP"))
                                     .toLower();
        const bool wayland = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") &&
                             !desktops.contains(QLatin1String("gnome"));
        chosen = wayland ? QStringLiteral("wayland;xcb") : QStringLiteral("xcb");
    }
#endif
    QStringList names;
    for (const QString &entry : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        names << entry.section(QLatin1Char(':'), 0, 0);
    return names;
}

// The variable that names the platform's display, or none for a platform without one.
const char *displayVariable(const QString &platform) {
    if (platform == QLatin1String("xcb")) return "DISPLAY";
    if (platform.startsWith(QLatin1String("wayland"))) return "WAYLAND_DISPLAY";
    return nullptr;
}

QString namedDisplay(const QString &platform) {
    const QString display = qEnvironmentVariable(displayVariable(platform));
    return platform == QLatin1String("xcb")
               ? QStringLiteral("the display '%1'").arg(display)
               : QStringLiteral("the Wayland display '%1'").arg(display);
}

QString unnamedDisplay(const QString &platform) {
    if (platform == QLatin1String("xcb"))
        return QStringLiteral("an X display (DISPLAY is not set)");
    if (platform.startsWith(QLatin1String("wayland")))
        return QStringLiteral("a Wayland display (WAYLAND_DISPLAY is not set)");
    return QStringLiteral("Qt's platform '%1'").arg(platform);
}

// The displays the session names, in the order tried; where it names none, the first platform's.
QString noDisplayLine() {
    const QStringList platforms = platformsTried();
    QStringList displays;
    for (const QString &platform : platforms)
        if (const char *variable = displayVariable(platform);
            variable && !qEnvironmentVariableIsEmpty(variable))
            displays << namedDisplay(platform);
    if (displays.isEmpty())
        displays << (platforms.isEmpty() ? QStringLiteral("a display")
                                         : unnamedDisplay(platforms.first()));
    return QStringLiteral("cannot open %1; start the game from a desktop session")
        .arg(displays.join(QLatin1String(" nor ")));
}

// What Qt says while it opens the display is held back: on success it is passed on as it came,
// and when no display can be opened, only the one line is said.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler passOn = nullptr;

// Called with heldLock taken.
void passOnHeld() {
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        passOn(message.type, context, message.text);
    }
    held.clear();
}

void holdWhileOpening(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    const std::lock_guard<std::mutex> lock(heldLock);
    if (type != QtFatalMsg) {
        held.push_back(
            {type, context.file, context.function, context.category, context.line, text});
    } else if (QGuiApplication::platformName().isEmpty()) {
        SayLine(noDisplayLine());
        std::_Exit(1);  // nothing of the game exists yet that would need ending
    } else {
        passOnHeld();
        passOn(type, context, text);
    }
}

// Qt 6.4 calls exit() the moment it finds its display gone, from deep inside its event handling:
// the libraries' static objects are then destroyed under the live application, which is never
// torn down, and what they held (the window font's fontconfig data) is left behind unreachable.
// Nothing of the game needs ending (it keeps no files), so the program ends at once instead, with
// Qt's line and exit code.
bool saysDisplayLost(QtMsgType type, const QString &text) {
    return type == QtWarningMsg && (text.startsWith(QLatin1String("The X11 connection broke")) ||
                                    text.startsWith(QLatin1String("The Wayland connection ")));
}

void endWhereDisplayLost(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    passOn(type, context, text);
    if (!saysDisplayLost(type, text)) return;
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

void NameProgram(const char *argv0) {
    const QString name = argv0 ? QFileInfo(QString::fromLocal8Bit(argv0)).fileName() : QString();
    program = isFileName(name) ? name : QStringLiteral("zolvenda");
}

void SayLine(const QString &line) {
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(program), qUtf8Printable(line));
}

std::unique_ptr<QApplication> OpenDisplayOrExit(int &argc, char **argv) {
    preferX11WhereOffered();
    passOn = qInstallMessageHandler(holdWhileOpening);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(endWhereDisplayLost);
    const std::lock_guard<std::mutex> lock(heldLock);
    passOnHeld();
    return application;
}

}  // namespace vcl
