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
    // The form owns it.
    MenuBarKeyboard(QWidget *form, QMenuBar *menuBar);

    // Hears each event of the form and all it owns, the menu bar and its menus among them,
    // before the form's keyboard does; true where the event is taken.
    bool hears(QObject *watched, QEvent *event);

    // The keys typed now are the menus'.
    bool hasKeyboard() const;
    // The menu bar takes the keyboard as a tapped Alt gives it: the first title lit, nothing open;
    // where it has it, it lets go, as at a second Alt.
    void takeKeyboard();

  signals:
    // The menu bar is done with the keyboard but still holds the focus: the window's control is
    // to have it back.
    void done();

  private:
    class AltChordEnd;

    bool forwardFromClosedMenu_(QObject *watched, QEvent *event);
    void giveBackKeyboard_();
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
