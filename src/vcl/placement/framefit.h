// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Fitting the designed outer frame. A window designed by its outer size, frame included, is
// given an inside that makes the whole window that size, as soon as the desktop tells how thick
// its frame is: where it can tell it before the window is first shown, the first frame the
// player sees is already the fitted one. Where the frame takes more than the design left it (a
// tall title bar), the window grows by that much, so that its inside still holds every control
// without scroll bars.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>

#include "placement/frame.h"

namespace vcl {

class FrameFitting : public FrameWatcher {
  public:
    // `designed` is the outer frame as designed, `content` the inside that shows every control
    // whole.
    FrameFitting(QWidget *window, QRect designed, QSize content);

  protected:
    void showing(const QShowEvent &event) override;
    void framed(const DesktopFrame &frame) override;

  private:
    void fit_(const QMargins &frame);

    QRect designed_;
    QSize content_;
    std::optional<QMargins> fittedTo_;  // the frame the window was last fitted to
    bool seenFramed_ = false;
};

}  // namespace vcl
