// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// A window smaller than its controls follows the keyboard: the control that Tab or an arrow key
// gives the focus to is scrolled into view. A click does not scroll, so the control the player
// points at never moves away under the pointer.
#pragma once

#include <QObject>

class QScrollArea;

namespace vcl {

class FocusInView : public QObject {
  public:
    // Watches the controls that stand in `area` now; the area owns it.
    explicit FocusInView(QScrollArea *area);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QScrollArea *area_;
};

}  // namespace vcl
