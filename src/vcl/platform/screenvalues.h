// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The values the desktop hands the game for its size and colours: the scale factors and DPI in
// Qt's variables, the factor the screen ends up with, and the screen's colour depth. Each gets
// one answer: the game plays at a scale the screen can show, or a refusal, the one line that says
// why not, with which the program ends.
#pragma once

#include <QList>
#include <QSize>
#include <QString>

class QScreen;

namespace vcl {

// Before Qt starts. A scale variable whose value is not of its kind (a factor that is not a
// number above 0, a DPI or a switch that is not a whole number) is refused: the line that names
// it, or else an empty string. Qt 6.4 leaves windows blank or cut off at a scale below 1, so a
// factor below 1 is played at 1: QT_SCALE_FACTOR's is said in one line at once, and one of
// QT_SCREEN_SCALE_FACTORS by sayScreenFactorsLowered.
QString checkScaleVariables();

// Once Qt has its screens: of the factors of QT_SCREEN_SCALE_FACTORS made 1, the first one a
// screen took is said in one line. Qt gives each screen the last entry for it (by its place or
// its name) and ignores the others: those are not said.
void sayScreenFactorsLowered();

// The factor the windows grow by on `screen`: its pixel ratio and, where Qt leaves the DPI to the
// widgets (QT_ENABLE_HIGHDPI_SCALING=0), the style's metrics that grow with the logical DPI.
double windowScale(const QScreen *screen);

// Once the display is open: why the game cannot be drawn on the primary screen (a colour depth
// Qt cannot paint in, a factor that leaves no screen to draw on), or an empty string.
QString screenRefusal();

// Why the work area of `screen`, the one the game plays on, cannot hold windows of at least
// `smallest` logical pixels each at the screen's scale factor, naming about the largest factor
// that would, or an empty string. Where the desktop tells no work area that can be the screen's,
// the screen's own size is taken.
// Such a factor is refused rather than lowered: a scale other than the one asked for would be
// no answer to the setting that asked for it.
QString scaleTooLargeFor(const QList<QSize> &smallest, const QScreen *screen);

}  // namespace vcl
