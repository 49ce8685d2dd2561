// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "placement/wholepixels.h"

#include <QEvent>
#include <QWidget>
#include <QtMath>

#include <algorithm>

namespace vcl {

namespace {

// Steps longer than this many of the window's pixels would make resizing by hand coarse; a
// scale that needs them keeps Qt's own steps.
constexpr int kLongestStep = 4;

// Without whole steps, as many pixels as Qt paints: those of the whole window's pixels they
// round to, where fewer.
int paintedWithoutSteps(int pixels, qreal scale) {
    return std::min(pixels, qRound(qRound(pixels / scale) * scale));
}

// The whole number of steps nearest, unless that is more than `largest`.
int paintedInSteps(int pixels, int step, int largest) {
    const int nearest = (pixels + step / 2) / step * step;
    return nearest <= largest ? nearest : pixels / step * step;
}

}  // namespace

int wholeStep(qreal scale) {
    for (int step = 1; step <= kLongestStep; ++step) {
        const qreal pixels = step * scale;
        if (qAbs(pixels - qRound(pixels)) < 1e-6) return step;
    }
    return 0;
}

QSize paintedWhole(QSize inside, qreal scale, QSize largest) {
    const int step = wholeStep(scale);
    if (step == 0)
        return {paintedWithoutSteps(inside.width(), scale),
                paintedWithoutSteps(inside.height(), scale)};
    const int pixels = qRound(step * scale);
    return {paintedInSteps(inside.width(), pixels, largest.width()),
            paintedInSteps(inside.height(), pixels, largest.height())};
}

WholePixelSteps::WholePixelSteps(QWidget *window) : QObject(window) {
    window->installEventFilter(this);
}

bool WholePixelSteps::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Show) {
        auto *window = static_cast<QWidget *>(watched);
        if (const int step = wholeStep(window->devicePixelRatioF()); step > 1)
            window->setSizeIncrement(step, step);
    }
    return false;
}

}  // namespace vcl
