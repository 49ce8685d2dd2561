// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "placement/framefit.h"

#include <QShowEvent>
#include <QWidget>
#include <QWindow>

#include "placement/workarea.h"

namespace vcl {

FrameFitting::FrameFitting(QWidget *window, QRect designed, QSize content)
    : FrameWatcher(window), designed_(designed), content_(content) {}

void FrameFitting::showing(const QShowEvent &event) {
    if (fittedTo_ || event.spontaneous()) return;
    if (const std::optional<QMargins> frame = frameBeforeShowing(window())) fit_(*frame);
}

// The frame told before the window was shown is the window manager's estimate; once the window
// is on the screen, the frame it really has is checked once, and the window fitted to it where
// the two differ. After that its size is the player's.
void FrameFitting::framed(const DesktopFrame &frame) {
    if (seenFramed_ || !window()->windowHandle()->isExposed()) return;
    seenFramed_ = true;
    if (fittedTo_ != frame.margins) fit_(frame.margins);
}

// The outer corner stays where the design puts it; only where the work area cannot hold the
// window there is it moved, and then made smaller (see fitInside). The window is placed by its
// inside, which the desktop puts exactly where it is asked to, also before it has framed it.
void FrameFitting::fit_(const QMargins &frame) {
    fittedTo_ = frame;
    if (window()->isMaximized() || window()->isFullScreen()) return;
    if (fitOuterFrameInPixels(window(), designed_, content_)) return;
    const QRect wanted(designed_.topLeft(), outerHolding(designed_.size(), content_, frame));
    window()->setGeometry(fitInside(wanted, workAreaAt(designed_.topLeft())) - frame);
}

}  // namespace vcl
