// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "keyboard.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "panel.h"

namespace vcl {

namespace {

constexpr Qt::KeyboardModifiers kCtrlOrAlt = Qt::ControlModifier | Qt::AltModifier;
constexpr Qt::KeyboardModifiers kAnyModifier =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

bool canTakeFocus(const QWidget *widget, const QWidget *form) {
    return widget->isEnabled() && widget->isVisibleTo(form);
}

}  // namespace

FormKeyboard::FormKeyboard(QMainWindow *form, const QWidget *clientArea)
    : QObject(form), form_(form), clientArea_(clientArea) {
    collectStops_();
    keepFocusOffTheRest_();
    drawDefault_(nullptr);
    // Keys go to whichever control has the focus; watching them all in one place lets the
    // window decide before any control does, as a desktop dialog window does.
    qApp->installEventFilter(this);
}

// The focus chain holds the tab order of the window description. Panels are reached by the
// arrow keys only where the description lets them take the focus (the main window's do; the
// About box's frame does not).
void FormKeyboard::collectStops_() {
    for (QWidget *widget = form_->nextInFocusChain(); widget && widget != form_;
         widget = widget->nextInFocusChain()) {
        const bool onWindow = widget->parentWidget() == clientArea_;
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            stops_.append({widget, true, onWindow});
            buttons_.append(button);
            if (button->isDefault() && !defaultButton_) defaultButton_ = button;
        } else if (qobject_cast<TPanel *>(widget) && onWindow &&
                   widget->focusPolicy() != Qt::NoFocus) {
            stops_.append({widget, false, true});
        }
    }
}

// A panel takes the focus only from the arrow keys; the scroll area around the controls, the
// labels and the panels inside panels never take it, not even from a click on them.
void FormKeyboard::keepFocusOffTheRest_() {
    for (QWidget *widget : form_->findChildren<QWidget *>()) {
        const bool isStop = std::any_of(stops_.cbegin(), stops_.cend(), [widget](const Stop &stop) {
            return stop.widget == widget;
        });
        if (!isStop)
            widget->setFocusPolicy(Qt::NoFocus);
        else if (qobject_cast<TPanel *>(widget))
            widget->setFocusPolicy(Qt::TabFocus);
    }
}

// The menu bar, once the keyboard is in it, has keys of its own.
bool FormKeyboard::belongs_(QObject *object) const {
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || widget->window() != form_) return false;
    const QWidget *menuBar = form_->menuWidget();
    return !menuBar || (widget != menuBar && !menuBar->isAncestorOf(widget));
}

// A menu that is dropped down, or the menu bar once Alt, or Escape from a menu, has given it the
// keyboard; also the rest of an Alt chord begun in a menu, since Qt closes a menu at Alt's press.
bool FormKeyboard::menuHasKeyboard_() const {
    const auto *menuBar = qobject_cast<const QMenuBar *>(form_->menuWidget());
    return altChordFromMenu_ || QApplication::activePopupWidget() ||
           (menuBar && menuBar->hasFocus() && menuBar->activeAction());
}

// Qt's menu bar can be left holding the focus with no title lit: when the window is left while
// the menu bar has the keyboard, it gets the focus back on return; after Escape it may keep it.
// Keys would then reach the window with no control focused, and Enter would press the default
// button rather than the one drawn so. Once the menu bar is done, the control that had the focus
// gets it back.
void FormKeyboard::reclaimFocusFromMenuBar_() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QWidget *menuBar = form_->menuWidget();
            if (!menuBar || !menuBar->hasFocus() || menuHasKeyboard_()) return;
            if (lastFocus_ && canTakeFocus(lastFocus_, form_))
                lastFocus_->setFocus(Qt::MenuBarFocusReason);
            else
                focusFirstTabStop_();
        },
        Qt::QueuedConnection);
}

// Alt pressed while a menu has the keyboard begins a chord that is the menu's until Alt is let go.
void FormKeyboard::followAlt_(const QEvent *event) {
    const auto *key = static_cast<const QKeyEvent *>(event);
    if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Alt)
        altChordFromMenu_ = menuHasKeyboard_();
    else if (!(key->modifiers() & Qt::AltModifier) || key->key() == Qt::Key_Alt)
        altChordFromMenu_ = false;
}

// Keys typed while a menu was closing reach that menu's window after it has gone: the X server
// sent them there while the menu still held the keyboard. Qt would hand them to the hidden menu,
// which drops them, or let a button's mnemonic take them the slow way; they were typed for the
// window, and go to its focused control in order, shortcut check included.
bool FormKeyboard::forwardFromClosedMenu_(QObject *watched, QEvent *event) {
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

bool FormKeyboard::ownsMenu_(const QMenu *menu) const {
    for (const QObject *owner = menu->parent(); owner; owner = owner->parent())
        if (owner == form_) return true;
    return false;
}

bool FormKeyboard::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride)
        if (forwardFromClosedMenu_(watched, event)) return true;
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) followAlt_(event);
    switch (event->type()) {
        case QEvent::Show:
            // Before the window is first drawn: a window manager activates it only once it is on
            // the screen, often after its first frame, which would show the wrong default button.
            // Qt hands the keyboard to this focus when the window is activated.
        case QEvent::WindowActivate:
            if (watched == form_ && !form_->focusWidget()) focusFirstTabStop_();
            break;
        case QEvent::FocusIn:
            if (belongs_(watched)) {
                lastFocus_ = static_cast<QWidget *>(watched);
                drawDefault_(lastFocus_);
            } else if (watched == form_->menuWidget()) {
                reclaimFocusFromMenuBar_();
            }
            break;
        case QEvent::KeyRelease:
            if (watched == form_->menuWidget()) reclaimFocusFromMenuBar_();
            break;
        case QEvent::ShortcutOverride:
            if (!belongs_(watched)) break;
            // Accepted, a key of the menu's stays a key press for the menu bar: no mnemonic of a
            // button (Alt+C) may take it.
            if (menuHasKeyboard_()) {
                event->accept();
                break;
            }
            // Claimed, the key comes to us as a key press and Alt+C presses the button at once,
            // like C; left to Qt's own mnemonic it would move the focus and press it later.
            if (ownsShortcut_(static_cast<QKeyEvent *>(event))) {
                event->accept();
                return true;
            }
            break;
        case QEvent::KeyPress:
            if (!belongs_(watched)) break;
            // An open menu hands the keys it does not use to the menu bar, and Qt passes what the
            // menu bar ignores on to its parent, the form. Such keys were the menu's: the form
            // does nothing with them, not even Qt's own Tab.
            if (menuHasKeyboard_()) {
                event->accept();
                return true;
            }
            return keyPress_(static_cast<QKeyEvent *>(event));
        default:
            break;
    }
    return false;
}

bool FormKeyboard::ownsShortcut_(QKeyEvent *event) const {
    return acceleratedButton_(event) != nullptr;
}

bool FormKeyboard::keyPress_(QKeyEvent *event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    switch (event->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (modifiers & kCtrlOrAlt) return false;
            moveFocus_(event->key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier),
                       &Stop::tabStop);
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Up:
            if (modifiers & kCtrlOrAlt) return false;
            moveFocus_(event->key() == Qt::Key_Right || event->key() == Qt::Key_Down,
                       &Stop::onWindow);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // With a modifier held Enter presses nothing, not even the default button.
            if (!(modifiers & kAnyModifier)) pressEnter_();
            return true;
        case Qt::Key_F10:
            if (modifiers & kAnyModifier) return false;
            enterMenuBar_();
            return true;
        default:
            break;
    }
    if (QAbstractButton *button = acceleratedButton_(event)) {
        button->click();
        return true;
    }
    return false;
}

// Cycles from the focused control to the next one of the kind asked for, in tab order.
void FormKeyboard::moveFocus_(bool forwards, bool Stop::*reached) {
    const int count = static_cast<int>(stops_.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (stops_[i].widget == form_->focusWidget()) at = i;
    if (at < 0) at = forwards ? count - 1 : 0;
    for (int step = 1; step <= count; ++step) {
        const Stop &stop = stops_[((at + (forwards ? step : -step)) % count + count) % count];
        if (!(stop.*reached) || !canTakeFocus(stop.widget, form_)) continue;
        form_->setAttribute(Qt::WA_KeyboardFocusChange);
        stop.widget->setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
}

void FormKeyboard::focusFirstTabStop_() {
    for (const Stop &stop : stops_) {
        if (!stop.tabStop || !canTakeFocus(stop.widget, form_)) continue;
        stop.widget->setFocus(Qt::ActiveWindowFocusReason);
        drawDefault_(stop.widget);  // an inactive window gets no FocusIn
        return;
    }
}

// The focused button, or else the form's default button.
void FormKeyboard::pressEnter_() {
    if (auto *focused = qobject_cast<QAbstractButton *>(form_->focusWidget()))
        focused->click();
    else if (defaultButton_ && canTakeFocus(defaultButton_, form_))
        defaultButton_->click();
}

// The desktop's menu key does what a tapped Alt does: the menu bar takes the keyboard with its
// first title lit, and opens nothing until Down, Enter or a title's letter. Qt's menu bar gives
// that keyboard mode only to the Alt key it sees go down and up alone, so it is shown one.
void FormKeyboard::enterMenuBar_() {
    // An Alt key event is made with the modifiers held before it; Qt reports them with Alt's own
    // flipped, as they are once it has gone down or up.
    QKeyEvent altDown(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(form_, &altDown);
    QCoreApplication::sendEvent(form_, &altUp);
}

// Enter would press the focused button, or the default one when no button has the focus, and
// that is the button drawn with the default frame.
void FormKeyboard::drawDefault_(QWidget *focused) {
    auto *drawn = qobject_cast<QPushButton *>(focused);
    if (!buttons_.contains(drawn)) drawn = defaultButton_;
    for (QPushButton *button : buttons_) button->setDefault(button == drawn);
}

// The letter after "&" in a caption presses its button, typed alone, with Shift or with Alt.
QAbstractButton *FormKeyboard::acceleratedButton_(const QKeyEvent *event) const {
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return nullptr;
    for (QPushButton *button : buttons_) {
        const QKeySequence accelerator = QKeySequence::mnemonic(button->text());
        if (accelerator.isEmpty() || accelerator[0].key() != event->key()) continue;
        if (canTakeFocus(button, form_)) return button;
    }
    return nullptr;
}

}  // namespace vcl
