// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// A dialog box of fixed size keeps its size and its place. Qt's fixed size takes maximising away
// on most desktops, but some window managers make any window full-screen or maximised on their
// own keys (icewm's and fluxbox's Alt+F11 and Alt+F10) or at a pager's request, and Qt leaves
// the window so, also for its next showing. Such a box is given back its own state at once, and
// then the size and place the player last saw it at.
#pragma once

#include <QObject>
#include <QRect>
#include <QTimer>

#include <optional>

#include "placement/frame.h"

namespace vcl {

class KeepFixedGeometry : public QObject {
  public:
    // Watches `dialog`, which owns the watcher.
    explicit KeepFixedGeometry(QWidget *dialog);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void stateChanged_();
    void settled_();
    void hidden_();
    void putBack_();
    bool enlarged_() const;
    // The inside of a frame of that thickness whose outer corner is at `topLeft`.
    QRect insideOf_(const QMargins &frame, const QPoint &topLeft) const;

    QWidget *dialog_;
    std::optional<DesktopFrame> kept_;  // the frame where the player last saw the box
    QTimer settling_;                   // running while the box may still be on its way somewhere
    bool returning_ = false;            // given back its state, not yet back at its place
    QTimer grace_;                      // running while the box, back at its place, is kept there
    int requests_ = 0;
};

}  // namespace vcl
