// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// First-show centring (Position poScreenCenter): the window's first showing is centred by its
// outer size on the monitor of the window it is shown for (or on the one that holds its place);
// every later showing opens where the window was left.
#pragma once

#include <QRect>

class QScreen;

#include "placement/frame.h"

namespace vcl {

class ScreenCentring : public FrameWatcher {
    Q_OBJECT

  public:
    explicit ScreenCentring(QWidget *window);

  signals:
    // The first showing has begun: from now on the window's position is its own.
    void done();

  protected:
    void showing(const QShowEvent &event) override;
    void hidden() override { pending_ = false; }
    void framed(const DesktopFrame &frame) override;

  private:
    QMargins expectedFrame_() const;
    const QScreen *screen_() const;
    QPoint centre_(const QMargins &frame) const;
    QRect insideWithFrameAt_(const QPoint &topLeft, const QMargins &frame) const;

    bool done_ = false;
    bool pending_ = false;  // not yet seen at the centre with the frame the desktop gave it
    int requests_ = 0;
};

}  // namespace vcl
