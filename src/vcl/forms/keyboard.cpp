// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "forms/keyboard.h"

#include <algorithm>

#include <QChildEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPushButton>

#include "controls/button.h"
#include "controls/panel.h"
#include "forms/menubarkeyboard.h"

namespace vcl {

namespace {

constexpr Qt::KeyboardModifiers kCtrlOrAlt = Qt::ControlModifier | Qt::AltModifier;
constexpr Qt::KeyboardModifiers kAnyModifier =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

bool canTakeFocus(const QWidget *widget, const QWidget *form) {
    return widget->isEnabled() && widget->isVisibleTo(form);
}

}  // namespace

FormKeyboard::FormKeyboard(QWidget *form, QMenuBar *menuBar, const QWidget *clientArea)
    : QObject(form),
      form_(form),
      menuBarWidget_(menuBar),
      clientArea_(clientArea),
      menuBar_(new MenuBarKeyboard(form, menuBar)) {
    collectStops_();
    keepFocusOffTheRest_();
    drawDefault_(nullptr);
    connect(menuBar_, &MenuBarKeyboard::done, this, &FormKeyboard::takeFocusFromMenuBar_);
    // Only the form and what it holds: another window, the About box too, has its own keyboard.
    watch_(form_);
    for (QWidget *widget : form_->findChildren<QWidget *>()) watch_(widget);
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

// Only the buttons take the focus from Tab (Qt walks the tab order) or a click; the panels take
// it from the arrow keys alone, which give it them as a program does; the scroll area around
// the controls, the labels and the panels inside panels never take it.
void FormKeyboard::keepFocusOffTheRest_() {
    for (QWidget *widget : form_->findChildren<QWidget *>())
        if (!buttons_.contains(qobject_cast<QPushButton *>(widget)))
            widget->setFocusPolicy(Qt::NoFocus);
}

// Keys go to whichever control has the focus, and on to its parents while none takes them;
// watching each one lets the window decide before any control does, as a desktop dialog window
// does.
void FormKeyboard::watch_(QObject *object) {
    if (object->isWidgetType()) object->installEventFilter(this);
}

// The menu bar, once the keyboard is in it, has keys of its own.
bool FormKeyboard::belongs_(QObject *object) const {
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || widget->window() != form_) return false;
    return !menuBarWidget_ || (widget != menuBarWidget_ && !menuBarWidget_->isAncestorOf(widget));
}

// The control that had the focus before the menu bar took it, or else the first tab stop.
void FormKeyboard::takeFocusFromMenuBar_() {
    if (lastFocus_ && canTakeFocus(lastFocus_, form_))
        lastFocus_->setFocus(Qt::MenuBarFocusReason);
    else
        focusFirstTabStop_();
}

// The menu bar's keyboard hears every event first: a key is the window's only once it knows
// the menus do not have the keyboard.
bool FormKeyboard::eventFilter(QObject *watched, QEvent *event) {
    if (menuBar_->hears(watched, event)) return true;
    switch (event->type()) {
        case QEvent::Show:
            // Before the window is first drawn: a window manager activates it only once it is on
            // the screen, often after its first frame, which would show the wrong default button.
            // Qt hands the keyboard to this focus when the window is activated.
        case QEvent::WindowActivate:
            if (watched == form_ && !form_->focusWidget()) focusFirstTabStop_();
            break;
        case QEvent::FocusIn:
            if (watched == menuBarWidget_) {
                keepFocusMark_(static_cast<QFocusEvent *>(event)->reason() ==
                               Qt::MenuBarFocusReason);
                break;
            }
            if (!belongs_(watched)) break;
            keepFocusMark_(false);
            lastFocus_ = static_cast<QWidget *>(watched);
            drawDefault_(lastFocus_);
            break;
        case QEvent::FocusOut:
            // A menu dropped down from the menu bar has the keyboard still.
            if (watched == menuBarWidget_ &&
                static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
                keepFocusMark_(false);
            break;
        case QEvent::ChildAdded:
            // Qt makes some of a window's widgets only once they are needed, such as the menu of
            // the menu bar's extension button, which holds the titles a narrow window cannot show.
            watch_(static_cast<QChildEvent *>(event)->child());
            break;
        case QEvent::ShortcutOverride:
            if (!belongs_(watched)) break;
            // Accepted, a key of the menu's stays a key press for the menu bar: no mnemonic of a
            // button (Alt+C) may take it.
            if (menuBar_->hasKeyboard()) {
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
            if (menuBar_->hasKeyboard()) {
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
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Up:
            if (modifiers & kCtrlOrAlt) return false;
            moveFocus_(event->key() == Qt::Key_Right || event->key() == Qt::Key_Down);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // With a modifier held Enter presses nothing, not even the default button; without,
            // the focused button takes it, or the form, which presses its default button.
            return (modifiers & kAnyModifier) != 0;
        case Qt::Key_F10:
            if (modifiers & kAnyModifier) return false;
            menuBar_->takeKeyboard();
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

// While the menu bar has the keyboard from Alt or F10, the button that had the focus is drawn as
// the focused one.
void FormKeyboard::keepFocusMark_(bool kept) {
    if (auto *button = qobject_cast<TButton *>(lastFocus_.data())) button->keepFocusMark(kept);
}

// Cycles from the focused control to the next one the arrow keys reach, in tab order.
void FormKeyboard::moveFocus_(bool forwards) {
    const int count = static_cast<int>(stops_.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (stops_[i].widget == form_->focusWidget()) at = i;
    if (at < 0) at = forwards ? count - 1 : 0;
    for (int step = 1; step <= count; ++step) {
        const Stop &stop = stops_[((at + (forwards ? step : -step)) % count + count) % count];
        if (!stop.onWindow || !canTakeFocus(stop.widget, form_)) continue;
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
