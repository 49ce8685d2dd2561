// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "menustyle.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOption>

namespace vcl {

namespace {

class MenuStyle : public QProxyStyle {
  public:
    // Over the style of the rest of the window, whatever the desktop chose.
    MenuStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element == CE_MenuBarItem && item && keyboardIsOn(*item, widget)) {
            // Fusion lights a title only while its menu is open; with the keyboard in the menu
            // bar (after Alt, or Escape from a menu) the player must see which title it is on.
            QStyleOptionMenuItem lit(*item);
            lit.state |= State_Sunken;
            QProxyStyle::drawControl(element, &lit, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override {
        if (element == PE_IndicatorCheckBox && qobject_cast<const QMenu *>(widget)) {
            // A checkable item is a plain item: no box, and when checked the desktop's ordinary
            // menu check mark alone.
            if (option->state & State_On) drawCheckMark_(*option, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

  private:
    static bool keyboardIsOn(const QStyleOptionMenuItem &item, const QWidget *widget) {
        return (item.state & State_Selected) && qobject_cast<const QMenuBar *>(widget) &&
               widget->hasFocus();
    }

    // Qt's menu check mark takes State_On for "drawn on the highlight".
    void drawCheckMark_(const QStyleOption &option, QPainter *painter,
                        const QWidget *widget) const {
        QStyleOption mark(option);
        mark.state &= ~(State_On | State_Off);
        if (option.state & State_Selected) mark.state |= State_On;
        QProxyStyle::drawPrimitive(PE_IndicatorMenuCheckMark, &mark, painter, widget);
    }
};

}  // namespace

void UseMenuStyle(QMenuBar *menuBar) {
    if (!menuBar) return;
    auto *style = new MenuStyle;
    style->setParent(menuBar);  // made after the menus, so deleted after them
    menuBar->setStyle(style);
    // A widget's style does not pass to its children, and menus are windows of their own.
    for (QMenu *menu : menuBar->findChildren<QMenu *>()) menu->setStyle(style);
}

}  // namespace vcl
