// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Fitting the designed outer frame. A window designed by its outer size, frame included, opens
// at that size inside the frame; once the desktop has told us how thick its frame is, the
// inside is made that much smaller, once, so that the whole window has the designed size.
#pragma once

#include <QRect>
#include <QSize>

#include "placement/frame.h"

namespace vcl {

class FrameFitting : public FrameWatcher {
  public:
    // `designed` is the outer frame as designed, `fitted` the part of it the work area holds.
    FrameFitting(QWidget *window, QRect designed, QSize fitted);

  protected:
    void framed(const DesktopFrame &frame) override;

  private:
    QRect designed_;
    QSize fitted_;
    bool done_ = false;
};

}  // namespace vcl
