// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "display.h"

#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace vcl {

namespace {

QString programName(const char *argv0) {
    const QString name = argv0 ? QFileInfo(QString::fromLocal8Bit(argv0)).fileName() : QString();
    return name.isEmpty() ? QStringLiteral("zolvenda") : name;
}

void sayLine(const QString &program, const QString &line) {
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(program), qUtf8Printable(line));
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
QString program;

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
        sayLine(program, noDisplayLine());
        std::_Exit(1);  // nothing of the game exists yet that would need ending
    } else {
        passOnHeld();
        passOn(type, context, text);
    }
}

// A factor list of QT_SCREEN_SCALE_FACTORS ("1.5" or "name=1.5", separated by ";") with every
// factor below 1 made 1; `refused` gets the first factor replaced.
QString withoutFactorsBelowOne(const QString &factors, QString &refused) {
    QStringList entries = factors.split(QLatin1Char(';'));
    for (QString &entry : entries) {
        const qsizetype equals = entry.lastIndexOf(QLatin1Char('='));
        bool ok = false;
        const double factor = entry.mid(equals + 1).toDouble(&ok);
        if (!ok || factor <= 0 || factor >= 1) continue;
        if (refused.isEmpty()) refused = entry.mid(equals + 1);
        entry = entry.left(equals + 1) + QLatin1Char('1');
    }
    return entries.join(QLatin1Char(';'));
}

}  // namespace

std::unique_ptr<QApplication> OpenDisplayOrExit(int &argc, char **argv) {
    program = programName(argc > 0 ? argv[0] : nullptr);
    passOn = qInstallMessageHandler(holdWhileOpening);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(passOn);
    const std::lock_guard<std::mutex> lock(heldLock);
    passOnHeld();
    return application;
}

void RefuseScaleBelowOne(const char *argv0) {
    const QString name = programName(argv0);
    bool ok = false;
    const QString global = qEnvironmentVariable("QT_SCALE_FACTOR");
    const double factor = global.toDouble(&ok);
    if (ok && factor > 0 && factor < 1) {
        sayLine(name, QStringLiteral("the scale factor %1 (QT_SCALE_FACTOR) is below 1, where Qt "
                                     "cannot draw the game whole; playing at 1")
                          .arg(global));
        qputenv("QT_SCALE_FACTOR", "1");
    }
    QString refused;
    const QString screens =
        withoutFactorsBelowOne(qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS"), refused);
    if (!refused.isEmpty()) {
        sayLine(name, QStringLiteral("the screen scale factor %1 (QT_SCREEN_SCALE_FACTORS) is "
                                     "below 1, where Qt cannot draw the game whole; playing at 1")
                          .arg(refused));
        qputenv("QT_SCREEN_SCALE_FACTORS", screens.toLocal8Bit());
    }
}

}  // namespace vcl
