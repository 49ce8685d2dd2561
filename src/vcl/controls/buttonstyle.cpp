// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "controls/buttonstyle.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>

namespace vcl {

namespace {

// The desktop's style draws the focused button and the default button with the same frame, and
// a focus rectangle only after a key has moved the focus. The game's desktop marks the focused
// button with a dotted rectangle inside its face, always, besides the default frame: so the
// player sees where Enter goes, also when the default button is not the focused one.
class ButtonStyle : public QProxyStyle {
  public:
    ButtonStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus))
            drawFocusMark_(*option, subElementRect(SE_PushButtonFocusRect, option, widget),
                           painter);
    }

  private:
    // Dots of one pixel with one pixel between, in the window's text colour, along the inside of
    // the rectangle; a pixel is a logical one, so the dots grow with the screen's scale.
    static void drawFocusMark_(const QStyleOption &option, const QRect &rect, QPainter *painter) {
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
};

}  // namespace

void UseButtonStyle(QWidget *form) {
    auto *style = new ButtonStyle;
    style->setParent(form);  // made after the buttons, so deleted after them
    for (QPushButton *button : form->findChildren<QPushButton *>()) button->setStyle(style);
}

}  // namespace vcl
