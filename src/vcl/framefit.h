// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Fitting the designed outer frame. A window designed by its outer size, frame included, opens
// at that size inside the frame; once the desktop has told us how thick its frame is, the
// inside is made that much smaller, once, so that the whole window has the designed size.
#pragma once

#include <QSize>

#include "frame.h"

namespace vcl {

class FrameFitting : public FrameWatcher {
  public:
    FrameFitting(QWidget *window, QSize outer);

  protected:
    void framed(const DesktopFrame &frame) override;

  private:
    QSize outer_;
    bool fitted_ = false;
};

}  // namespace vcl
