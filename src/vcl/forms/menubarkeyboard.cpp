// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "forms/menubarkeyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace vcl {

namespace {

// Alt let go, or a key typed without it, ends an Alt chord.
bool endsAltChord(const QEvent *event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    if (key->key() == Qt::Key_Alt) return event->type() == QEvent::KeyRelease;
    return !(key->modifiers() & Qt::AltModifier);
}

// F10 alone, the desktop's menu key.
bool isMenuKey(const QEvent *event) {
    const auto *key = static_cast<const QKeyEvent *>(event);
    return key->key() == Qt::Key_F10 && !(key->modifiers() & ~Qt::KeypadModifier);
}

}  // namespace

// Hears the end of an Alt chord wherever the program hears it: before Alt is let go, another of
// its windows may have taken the keyboard.
class MenuBarKeyboard::AltChordEnd : public QObject {
  public:
    explicit AltChordEnd(MenuBarKeyboard *keyboard) : QObject(keyboard), keyboard_(keyboard) {}

  protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override {
        if (endsAltChord(event)) keyboard_->followAltChord_(false);
        return false;
    }

  private:
    MenuBarKeyboard *keyboard_;
};

MenuBarKeyboard::MenuBarKeyboard(QWidget *form, QMenuBar *menuBar)
    : QObject(form), form_(form), menuBar_(menuBar), altChordEnd_(new AltChordEnd(this)) {}

// A menu that is dropped down, or the menu bar once Alt, or Escape from a menu, has given it the
// keyboard; also the rest of an Alt chord begun in a menu, since Qt closes a menu at Alt's press.
bool MenuBarKeyboard::hasKeyboard() const {
    return altChordFromMenu_ || QApplication::activePopupWidget() ||
           (menuBar_ && menuBar_->hasFocus() && menuBar_->activeAction());
}

// The desktop's menu key does what a tapped Alt does: the menu bar takes the keyboard with its
// first title lit, and opens nothing until Down, Enter or a title's letter. Qt's menu bar gives
// that keyboard mode only to the Alt key it sees go down and up alone, so it is shown one.
void MenuBarKeyboard::takeKeyboard() {
    // An Alt key event is made with the modifiers held before it; Qt reports them with Alt's own
    // flipped, as they are once it has gone down or up.
    QKeyEvent altDown(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(form_, &altDown);
    QCoreApplication::sendEvent(form_, &altUp);
}

bool MenuBarKeyboard::hears(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride)
        if (forwardFromClosedMenu_(watched, event)) return true;
    if (type == QEvent::KeyPress && isMenuKey(event) && hasKeyboard()) {
        giveBackKeyboard_();
        return true;
    }
    if (type == QEvent::KeyPress) followAlt_(static_cast<const QKeyEvent *>(event));
    if ((type == QEvent::FocusIn || type == QEvent::KeyRelease) && watched == menuBar_)
        reclaimFocusFromMenuBar_();
    return false;
}

// Keys typed while a menu was closing reach that menu's window after it has gone: the X server
// sent them there while the menu still held the keyboard. Qt would hand them to the hidden menu,
// which drops them, or let a button's mnemonic take them the slow way; they were typed for the
// window, and go to its focused control in order, shortcut check included.
bool MenuBarKeyboard::forwardFromClosedMenu_(QObject *watched, QEvent *event) {
    auto *menu = qobject_cast<QMenu *>(watched);
    if (!menu || menu->isVisible() || QApplication::activePopupWidget() ||
        QApplication::activeModalWidget() || !ownsMenu_(menu))
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                   key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                   key->isAutoRepeat(), key->count());
    // As Qt delivers them: a shortcut check is claimed by accepting it; an ignored key press
    // would travel on to the control's parents.
    copy.setAccepted(event->type() != QEvent::ShortcutOverride);
    QWidget *focused = form_->focusWidget();
    QApplication::sendEvent(focused ? focused : form_, &copy);
    // A shortcut check nobody claimed goes on to Qt's shortcuts: the menu bar's titles among them.
    if (event->type() == QEvent::ShortcutOverride && !copy.isAccepted()) return false;
    event->accept();
    return true;
}

// The menu key ends what it began, as Alt does: the menus close, and the menu bar lets go of
// the keyboard.
void MenuBarKeyboard::giveBackKeyboard_() {
    while (QWidget *popup = QApplication::activePopupWidget()) popup->close();
    if (menuBar_ && menuBar_->hasFocus() && menuBar_->activeAction()) takeKeyboard();
}

bool MenuBarKeyboard::ownsMenu_(const QMenu *menu) const {
    for (const QObject *owner = menu->parent(); owner; owner = owner->parent())
        if (owner == form_) return true;
    return false;
}

// Alt pressed while a menu has the keyboard begins a chord that is the menu's until Alt is let go.
void MenuBarKeyboard::followAlt_(const QKeyEvent *pressed) {
    if (pressed->key() == Qt::Key_Alt) followAltChord_(hasKeyboard());
}

// Only while the chord lasts is every key of the program heard, and before the form hears it.
void MenuBarKeyboard::followAltChord_(bool lasts) {
    if (lasts == altChordFromMenu_) return;
    altChordFromMenu_ = lasts;
    if (lasts)
        qApp->installEventFilter(altChordEnd_);
    else
        qApp->removeEventFilter(altChordEnd_);
}

// Qt's menu bar can be left holding the focus with no title lit: when the window is left while
// the menu bar has the keyboard, it gets the focus back on return; after Escape it may keep it.
// Keys would then reach the window with no control focused, and Enter would press the default
// button rather than the one drawn so. Once the menu bar is done, the window takes the focus back.
void MenuBarKeyboard::reclaimFocusFromMenuBar_() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (menuBar_ && menuBar_->hasFocus() && !hasKeyboard()) emit done();
        },
        Qt::QueuedConnection);
}

}  // namespace vcl
