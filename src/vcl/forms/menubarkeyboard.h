// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// When the keyboard of a form is its menu bar's: while a menu is dropped down, while the menu
// bar has it after Alt, F10 or Escape from a menu, and for the rest of an Alt chord begun in a
// menu. The window's own keys wait meanwhile; once the menu bar is done the window has them
// again, and keys typed as a menu closed still reach the window's focused control.
#pragma once

#include <QObject>

class QEvent;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QWidget;

namespace vcl {

class MenuBarKeyboard : public QObject {
    Q_OBJECT

  public:
    // Hears the events of whatever it is installed on as an event filter: the form and all it
    // owns, the menu bar and its menus among them. The form owns it.
    MenuBarKeyboard(QWidget *form, QMenuBar *menuBar);

    // The keys typed now are the menus'.
    bool hasKeyboard() const;
    // The menu bar takes the keyboard as a tapped Alt gives it: the first title lit, nothing open.
    void takeKeyboard();

  signals:
    // The menu bar is done with the keyboard but still holds the focus: the window's control is
    // to have it back.
    void done();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    class AltChordEnd;

    bool forwardFromClosedMenu_(QObject *watched, QEvent *event);
    bool ownsMenu_(const QMenu *menu) const;
    void followAlt_(const QKeyEvent *pressed);
    void followAltChord_(bool lasts);
    void reclaimFocusFromMenuBar_();

    QWidget *form_;
    QMenuBar *menuBar_;
    AltChordEnd *altChordEnd_;
    bool altChordFromMenu_ = false;
};

}  // namespace vcl
