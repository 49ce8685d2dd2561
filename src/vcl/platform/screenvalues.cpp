// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "platform/screenvalues.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/saying.h"
#include "runtime/shownvalue.h"
#include "windowsystem/windowsystem.h"

namespace vcl {

namespace {

const char *const kGlobalFactor = "QT_SCALE_FACTOR";
const char *const kScreenFactors = "QT_SCREEN_SCALE_FACTORS";
const char *const kFontDpi = "QT_FONT_DPI";
// The switches Qt reads as whole numbers: scaling by the screen's DPI, and by its physical one.
const char *const kSwitches[] = {"QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI"};

// The text read as Qt reads a factor, where it is a number above 0 (Qt takes infinity for one).
bool isFactor(const QString &text, double &factor) {
    bool ok = false;
    factor = text.toDouble(&ok);
    return ok && std::isfinite(factor) && factor > 0;
}

QString notAFactor(const QString &what, const QString &text, const char *variable) {
    return QStringLiteral(
               "the %1 '%2' (%3) is not a number above 0; unset it or give a factor "
               "such as 1.5")
        .arg(what, shownValue(text), QLatin1String(variable));
}

QString playedAtOne(const QString &what, const QString &text, const char *variable) {
    return QStringLiteral(
               "the %1 %2 (%3) is below 1, where Qt cannot draw the game whole; "
               "playing at 1")
        .arg(what, shownValue(text), QLatin1String(variable));
}

QString checkGlobalFactor() {
    const QString text = qEnvironmentVariable(kGlobalFactor);
    if (text.isEmpty()) return {};
    double factor = 0;
    if (!isFactor(text, factor))
        return notAFactor(QStringLiteral("scale factor"), text, kGlobalFactor);
    if (factor >= 1) return {};
    sayLine(playedAtOne(QStringLiteral("scale factor"), text, kGlobalFactor));
    qputenv(kGlobalFactor, "1");
    return {};
}

// QT_SCREEN_SCALE_FACTORS as Qt reads it: the entries that are factors, in order, each for the
// screen of its place among them or, given as "name=1.5", for the screen of that name. The game
// refuses any other entry but the empty one a trailing ";" leaves, which Qt skips.
struct ScreenEntry {
    QString name;  // null for an entry by place
    QString factor;
    bool lowered = false;  // below 1, and made 1 before Qt read it
};

std::vector<ScreenEntry> &screenEntries() {
    static std::vector<ScreenEntry> entries;
    return entries;
}

// Every factor below 1 is made 1; which of them a screen takes is known only once Qt has its
// screens (sayScreenFactorsLowered).
QString checkScreenFactors() {
    const QString what = QStringLiteral("screen scale factor");
    QStringList entries = qEnvironmentVariable(kScreenFactors).split(QLatin1Char(';'));
    std::vector<ScreenEntry> &read = screenEntries();
    read.clear();
    bool lowered = false;
    for (QString &entry : entries) {
        if (entry.isEmpty()) continue;
        const qsizetype equals = entry.lastIndexOf(QLatin1Char('='));
        const QString text = entry.mid(equals + 1);
        double factor = 0;
        if (!isFactor(text, factor)) return notAFactor(what, text, kScreenFactors);
        read.push_back({equals < 0 ? QString() : entry.left(equals), text, factor < 1});
        if (factor >= 1) continue;
        lowered = true;
        entry = entry.left(equals + 1) + QLatin1Char('1');
    }
    if (lowered) qputenv(kScreenFactors, entries.join(QLatin1Char(';')).toLocal8Bit());
    return {};
}

// Read as Qt reads them: whole numbers in C's notation (so "0x90" is 144).
QString checkWholeNumbers() {
    bool ok = false;
    if (!qEnvironmentVariableIsEmpty(kFontDpi) &&
        (qEnvironmentVariableIntValue(kFontDpi, &ok) <= 0 || !ok))
        return QStringLiteral(
                   "the font DPI '%1' (%2) is not a whole number above 0; unset it or "
                   "give one such as 144")
            .arg(shownValue(qEnvironmentVariable(kFontDpi)), QLatin1String(kFontDpi));
    for (const char *name : kSwitches) {
        if (qEnvironmentVariableIsEmpty(name)) continue;
        qEnvironmentVariableIntValue(name, &ok);
        if (!ok)
            return QStringLiteral("'%1' (%2) is not a whole number; unset it or give 0 or 1")
                .arg(shownValue(qEnvironmentVariable(name)), QLatin1String(name));
    }
    return {};
}

// What set the screen's factor: the scale variables given, or else the desktop's own setting.
QString scaleSources(double factor) {
    QStringList given;
    for (const char *name : {kGlobalFactor, kScreenFactors, kFontDpi, kSwitches[0], kSwitches[1]})
        if (!qEnvironmentVariableIsEmpty(name))
            given << QLatin1String(name) + QLatin1Char('=') +
                         shownValue(qEnvironmentVariable(name));
    if (!given.isEmpty()) return given.join(QLatin1String(", "));
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return QStringLiteral("the desktop's Xft.dpi %1").arg(std::round(96 * factor));
    return QStringLiteral("the desktop's setting");
}

// The work area in device pixels. Qt tells it in logical pixels only, rounded: its pixels are
// known to about one logical pixel.
QSizeF workAreaPixels(const QScreen *screen) {
    return QSizeF(windowsystem::screenAreas(screen).work.size()) * screen->devicePixelRatio();
}

QString factorLine(double factor, const QString &verdict) {
    return QStringLiteral("the scale factor %1 (%2) %3")
        .arg(QString::number(factor), scaleSources(factor), verdict);
}

}  // namespace

QString checkScaleVariables() {
    for (QString (*check)() : {checkGlobalFactor, checkScreenFactors, checkWholeNumbers})
        if (QString refusal = check(); !refusal.isEmpty()) return refusal;
    return {};
}

// As Qt applies the entries: in order, each over what an earlier one gave its screen.
void sayScreenFactorsLowered() {
    const std::vector<ScreenEntry> &entries = screenEntries();
    const QList<QScreen *> screens = QGuiApplication::screens();
    std::vector<const ScreenEntry *> taken(std::size_t(screens.size()), nullptr);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (qsizetype screen = 0; screen < screens.size(); ++screen) {
            const bool forIt = entries[i].name.isNull()
                                   ? qsizetype(i) == screen
                                   : entries[i].name == screens[screen]->name();
            if (!forIt) continue;
            taken[std::size_t(screen)] = &entries[i];
            break;
        }
    }
    for (const ScreenEntry *entry : taken) {
        if (!entry || !entry->lowered) continue;
        sayLine(playedAtOne(QStringLiteral("screen scale factor"), entry->factor, kScreenFactors));
        return;
    }
}

double windowScale(const QScreen *screen) {
    if (!screen) return 1;
    constexpr double kBaseDpi = 96;
    return screen->devicePixelRatio() * std::max(1.0, screen->logicalDotsPerInch() / kBaseDpi);
}

QString screenRefusal() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    // Qt 6.4's X11 backing store has no image format below 15 bits: it paints nothing at all.
    constexpr int kLeastDepth = 15;
    if (screen->depth() < kLeastDepth)
        return QStringLiteral(
                   "the screen's colour depth %1 is one Qt 6.4 draws nothing in; the "
                   "game needs a depth of %2 or more")
            .arg(screen->depth())
            .arg(kLeastDepth);
    const double factor = screen->devicePixelRatio();
    if (!std::isfinite(factor) || factor < 1)
        return factorLine(factor, QStringLiteral("is one Qt cannot draw the game at"));
    // So large a scale leaves the screen hardly a logical pixel, and its size is lost with them.
    const double scale = windowScale(screen);
    const QSizeF pixels = workAreaPixels(screen);
    if (!std::isfinite(scale) || scale > std::max(pixels.width(), pixels.height()))
        return factorLine(scale, QStringLiteral("is too large for the screen"));
    return {};
}

// The sizes are logical pixels, so they fit where they fit the logical work area; where they do
// not, the largest scale that would is the present one made smaller by as much as they are too
// large.
QString scaleTooLargeFor(const QList<QSize> &smallest, const QScreen *screen) {
    if (!screen) return {};
    const double scale = windowScale(screen);
    const QSizeF area(windowsystem::screenAreas(screen).work.size());
    double fits = 1;
    for (const QSize &size : smallest)
        if (!size.isEmpty())
            fits = std::min({fits, area.width() / size.width(), area.height() / size.height()});
    if (scale <= 1 || fits >= 1) return {};
    const double upTo = std::max(1.0, std::floor(scale * fits * 10) / 10);
    return factorLine(scale, QStringLiteral("is too large for the screen, which holds the game "
                                            "up to a factor of %1")
                                 .arg(upTo));
}

}  // namespace vcl
