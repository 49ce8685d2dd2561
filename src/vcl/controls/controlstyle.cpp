// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "controls/controlstyle.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>

#include "graphics/graphics.h"

#include <cmath>

namespace vcl {

namespace {

// Dots of one pixel with one pixel between, in the window's text colour, along the inside of the
// rectangle; a pixel is a logical one, so the dots grow with the screen's scale.
void drawFocusMark(const QStyleOption &option, const QRect &rect, QPainter *painter) {
    const QColor ink = option.palette.color(QPalette::WindowText);
    const auto dot = [&](int x, int y) { painter->fillRect(QRect(x, y, 1, 1), ink); };
    for (int x = rect.left(); x <= rect.right(); x += 2) {
        dot(x, rect.top());
        dot(x, rect.bottom());
    }
    for (int y = rect.top() + 2; y < rect.bottom(); y += 2) {
        dot(rect.left(), y);
        dot(rect.right(), y);
    }
}

bool keyboardIsOn(const QStyleOptionMenuItem &item, const QWidget *widget) {
    return (item.state & QStyle::State_Selected) && qobject_cast<const QMenuBar *>(widget) &&
           widget->hasFocus();
}

}  // namespace

ControlStyle::ControlStyle(const QString &base) : QProxyStyle(base) {}

bool ControlStyle::overFusion_() const {
    return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

void ControlStyle::drawControl(ControlElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const {
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element == CE_MenuBarItem && item && overFusion_()) {
        drawMenuBarItem_(*item, painter, widget);
    } else if (element == CE_MenuBarEmptyArea && overFusion_()) {
        // Its line too would end a pixel of the window's short of the bar's right edge.
        QStyleOption wider(*option);
        wider.rect.adjust(0, 0, 1, 0);
        QProxyStyle::drawControl(element, &wider, painter, widget);
    } else {
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    if (element == CE_PushButton && (option->state & State_HasFocus))
        drawFocusMark(*option, subElementRect(SE_PushButtonFocusRect, option, widget), painter);
}

void ControlStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const {
    if (element == PE_IndicatorCheckBox && qobject_cast<const QMenu *>(widget)) {
        if (option->state & State_On) drawCheckMark_(*option, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Fusion lights a title only while its menu is open; with the keyboard in the menu bar (after
// Alt, or Escape from a menu) the player must see which title it is on.
void ControlStyle::drawMenuBarItem_(const QStyleOptionMenuItem &item, QPainter *painter,
                                    const QWidget *widget) const {
    QStyleOptionMenuItem title(item);
    if (keyboardIsOn(item, widget)) title.state |= State_Sunken;
    QProxyStyle::drawControl(CE_MenuBarItem, &title, painter, widget);
    drawBottomLineToTheEdge_(title, painter, widget);
}

// Fusion ends the line along a title's bottom a pixel short of its right edge, a pixel of the
// window's when scaled, and at a fractional scale the next title's face covers the screen pixel
// they share: between two titles the line had a gap. The title is drawn once more a pixel wider
// on each side, showing only its bottom row.
void ControlStyle::drawBottomLineToTheEdge_(const QStyleOptionMenuItem &title, QPainter *painter,
                                            const QWidget *widget) const {
    QStyleOptionMenuItem wider(title);
    wider.rect.adjust(-1, 0, 1, 0);
    painter->save();
    // The line is a pixel of the window's high, centred on the middle of the bottom row: the
    // clip starts at the screen row where its upper half begins.
    const qreal scale = painter->device()->devicePixelRatioF();
    const qreal top = std::floor((wider.rect.bottom() - 0.5) * scale) / scale;
    painter->setClipRect(
        QRectF(wider.rect.left(), top, wider.rect.width(), wider.rect.bottom() + 1 - top),
        Qt::IntersectClip);
    QProxyStyle::drawControl(CE_MenuBarItem, &wider, painter, widget);
    painter->restore();
}

// Qt's menu check mark takes State_On for "drawn on the highlight".
void ControlStyle::drawCheckMark_(const QStyleOption &option, QPainter *painter,
                                  const QWidget *widget) const {
    QStyleOption mark(option);
    mark.state &= ~(State_On | State_Off);
    if (option.state & State_Selected) mark.state |= State_On;
    QProxyStyle::drawPrimitive(PE_IndicatorMenuCheckMark, &mark, painter, widget);
}

// On a dark desktop the classic scheme's light faces are drawn by Qt's own style, which draws
// with the palette it is given: a dark style may paint its buttons dark whatever the palette.
void useControlStyle() {
    const QString chosen = QApplication::style()->name();
    const ColourScheme scheme = schemeFor(QApplication::palette(), chosen);
    QApplication::setStyle(
        new ControlStyle(scheme == ColourScheme::classicLight ? QStringLiteral("Fusion") : chosen));
    adoptColourScheme(scheme);
}

}  // namespace vcl
