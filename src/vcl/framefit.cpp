// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "framefit.h"

#include <QWidget>

namespace vcl {

FrameFitting::FrameFitting(QWidget *window, QSize outer) : FrameWatcher(window), outer_(outer) {}

// The flag is set before the resize, whose Resize event can lead back here. A window first framed
// while maximized is never fitted later.
void FrameFitting::framed(const DesktopFrame &frame) {
    if (fitted_) return;
    fitted_ = true;
    if (window()->isMaximized() || window()->isFullScreen()) return;
    window()->resize(outer_.shrunkBy(frame.margins));
}

}  // namespace vcl
