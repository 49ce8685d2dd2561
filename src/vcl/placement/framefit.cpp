// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "placement/framefit.h"

#include <QWidget>

namespace vcl {

FrameFitting::FrameFitting(QWidget *window, QRect designed, QSize fitted)
    : FrameWatcher(window), designed_(designed), fitted_(fitted) {}

void FrameFitting::framed(const DesktopFrame &frame) {
    if (done_) return;
    done_ = true;
    if (window()->isMaximized() || window()->isFullScreen()) return;
    if (fitOuterFrameInPixels(window(), designed_)) return;
    window()->resize(fitted_.shrunkBy(frame.margins));
}

}  // namespace vcl
