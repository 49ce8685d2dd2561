// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// What keeps a window shown modally in front of the player.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;
class QWindow;

namespace vcl {

// While a window is shown modally the program's other windows take no input, so a desktop that
// minimised the modal one, which its frame does not offer, would leave the player a window that
// does nothing; Qt leaves minimising to the desktop. For as long as this lives, the modal window
// is a transient of the window that was active before (the desktop then treats the two as one
// group), and whichever of them gets minimised, both are shown again at once, the modal one on
// top and active.
//
// On Wayland the title bar is Qt's own, which offers maximising and minimising to every window,
// a box of fixed size too; no desktop there can be asked to show a minimised window again. A
// minimised modal window is hidden instead and, where showAgain says so, shown again as a new
// window. A box of fixed size that is maximised keeps its size: it takes the size the desktop
// gives it only for as long as the desktop takes to let it go (a Wayland compositor may end a
// program whose maximised window is not of the size it gave).
class KeepModalInView : public QObject {
  public:
    KeepModalInView(QWidget *modal, QWidget *owner);
    ~KeepModalInView() override;

    // Whether the modal window was hidden to be shown again: once asked, it is no longer.
    bool showAgain();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void watchStates_(QWindow *window);
    void stateAsked_(Qt::WindowState state);
    void stateApplied_(Qt::WindowStates states);
    void showBothAgain_();
    void hideToShowAgain_();
    void letGoOfState_();

    QPointer<QWidget> modal_;
    QPointer<QWidget> owner_;
    QPointer<QWindow> window_;
    QSize fixedSize_;  // while the desktop holds a box of fixed size at a size of its own
    bool queued_ = false;
    bool showAgain_ = false;
};

}  // namespace vcl
