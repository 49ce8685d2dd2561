// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "placement/workarea.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "windowsystem/windowsystem.h"

namespace vcl {

namespace {

// The place along one side: as designed where it fits, else against the nearer edge.
int placeAlong(int from, int length, int areaFrom, int areaLength) {
    return std::max(areaFrom, std::min(from, areaFrom + areaLength - length));
}

}  // namespace

QPoint placeInside(const QRect &frame, const QRect &area) {
    if (area.isEmpty()) return frame.topLeft();
    return {placeAlong(frame.left(), frame.width(), area.left(), area.width()),
            placeAlong(frame.top(), frame.height(), area.top(), area.height())};
}

QRect fitInside(const QRect &frame, const QRect &area) {
    if (area.isEmpty() || area.contains(frame)) return frame;
    const QRect smaller(frame.topLeft(), frame.size().boundedTo(area.size()));
    return {placeInside(smaller, area), smaller.size()};
}

const QScreen *screenAt(const QPoint &point) {
    const QScreen *screen = QGuiApplication::screenAt(point);
    return screen ? screen : QGuiApplication::primaryScreen();
}

QRect workAreaAt(const QPoint &point) { return windowsystem::screenAreas(screenAt(point)).work; }

}  // namespace vcl
