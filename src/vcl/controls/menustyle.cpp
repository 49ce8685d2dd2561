// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "controls/menustyle.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <cmath>

namespace vcl {

namespace {

class MenuStyle : public QProxyStyle {
  public:
    // Over the style of the rest of the window, whatever the desktop chose.
    MenuStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element == CE_MenuBarEmptyArea) {
            // Its line too would end a pixel of the window's short of the bar's right edge.
            QStyleOption wider(*option);
            wider.rect.adjust(0, 0, 1, 0);
            QProxyStyle::drawControl(element, &wider, painter, widget);
            return;
        }
        if (element != CE_MenuBarItem || !item) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionMenuItem title(*item);
        // Fusion lights a title only while its menu is open; with the keyboard in the menu bar
        // (after Alt, or Escape from a menu) the player must see which title it is on.
        if (keyboardIsOn(*item, widget)) title.state |= State_Sunken;
        QProxyStyle::drawControl(element, &title, painter, widget);
        drawBottomLineToTheEdge_(title, painter, widget);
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
    // Fusion ends the line along a title's bottom a pixel short of its right edge, a pixel of the
    // window's when scaled, and at a fractional scale the next title's face covers the screen
    // pixel they share: between two titles the line had a gap. The title is drawn once more a
    // pixel wider on each side, showing only its bottom row.
    void drawBottomLineToTheEdge_(const QStyleOptionMenuItem &title, QPainter *painter,
                                  const QWidget *widget) const {
        QStyleOptionMenuItem wider(title);
        wider.rect.adjust(-1, 0, 1, 0);
        painter->save();
        // The line is a pixel of the window's high, centred on the middle of the bottom row:
        // the clip starts at the screen row where its upper half begins.
        const qreal scale = painter->device()->devicePixelRatioF();
        const qreal top = std::floor((wider.rect.bottom() - 0.5) * scale) / scale;
        painter->setClipRect(
            QRectF(wider.rect.left(), top, wider.rect.width(), wider.rect.bottom() + 1 - top),
            Qt::IntersectClip);
        QProxyStyle::drawControl(CE_MenuBarItem, &wider, painter, widget);
        painter->restore();
    }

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
