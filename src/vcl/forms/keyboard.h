// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The keyboard of a form, the way a desktop player knows it from dialog windows: the first
// tab stop takes the focus, Tab walks the buttons, the arrow keys walk every control on the
// window, Enter presses the focused button or else the form's default one, and a letter
// marked with "&" in a button's caption presses that button. While the menu bar has the
// keyboard, these keys are the menus'.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QKeyEvent;
class QMenuBar;
class QPushButton;
class QWidget;

namespace vcl {

class MenuBarKeyboard;

class FormKeyboard : public QObject {
    Q_OBJECT

  public:
    // Takes the form's controls as its description built them, the tab order included; the
    // form owns the keyboard. The arrow keys reach the controls placed on `clientArea`.
    FormKeyboard(QWidget *form, QMenuBar *menuBar, const QWidget *clientArea);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // One control that can hold the focus, in tab order.
    struct Stop {
        QWidget *widget;
        bool tabStop;   // reached by Tab: the buttons
        bool onWindow;  // reached by the arrow keys: placed directly on the window
    };

    void collectStops_();
    void keepFocusOffTheRest_();
    void watch_(QObject *object);
    bool belongs_(QObject *object) const;
    void takeFocusFromMenuBar_();
    bool keyPress_(QKeyEvent *event);
    bool ownsShortcut_(QKeyEvent *event) const;
    void moveFocus_(bool forwards);
    void keepFocusMark_(bool kept);
    void focusFirstTabStop_();
    void drawDefault_(QWidget *focused);
    QAbstractButton *acceleratedButton_(const QKeyEvent *event) const;

    QWidget *form_;
    QMenuBar *menuBarWidget_;
    const QWidget *clientArea_;
    MenuBarKeyboard *menuBar_;
    QList<Stop> stops_;
    QList<QPushButton *> buttons_;
    QPushButton *defaultButton_ = nullptr;
    QPointer<QWidget> lastFocus_;  // the control that had the focus last
};

}  // namespace vcl
