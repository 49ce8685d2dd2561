// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// What keeps a window shown modally in front of the player.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace vcl {

// While a window is shown modally the program's other windows take no input, so a desktop that
// minimised the modal one, which its frame does not offer, would leave the player a window that
// does nothing; Qt leaves minimising to the desktop. For as long as this lives, the modal window
// is a transient of the window that was active before (the desktop then treats the two as one
// group), and whichever of them gets minimised, both are shown again at once, the modal one on
// top and active.
class KeepModalInView : public QObject {
  public:
    KeepModalInView(QWidget *modal, QWidget *owner);
    ~KeepModalInView() override;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void showBothAgain_();

    QPointer<QWidget> modal_;
    QPointer<QWidget> owner_;
    bool queued_ = false;
};

}  // namespace vcl
