// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Where a window may lie on a screen: inside the screen's work area, the part that the desktop's
// panels leave free.
#pragma once

#include <QPoint>
#include <QRect>

class QScreen;

namespace vcl {

// Where `frame` goes to lie wholly inside `area`: moved as little as it takes. A frame larger
// than the area keeps its top-left corner, with the title bar, at the area's.
QPoint placeInside(const QRect &frame, const QRect &area);

// `frame` where the area holds it; otherwise moved inside and, only as far as it is still too
// large, made smaller. An empty area (no screen known) changes nothing.
QRect fitInside(const QRect &frame, const QRect &area);

// The screen that holds `point`, or the primary screen; none without a screen.
const QScreen *screenAt(const QPoint &point);

// The work area of the screen that holds `point`, or of the primary screen; empty without one.
QRect workAreaAt(const QPoint &point);

}  // namespace vcl
