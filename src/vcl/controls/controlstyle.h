// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The look of the controls: the desktop's own style, with what a player of the game's desktop
// expects of its push buttons and menus.
#pragma once

#include <QProxyStyle>

class QStyleOptionMenuItem;

namespace vcl {

// Over the style the desktop chose (or -style, or QT_STYLE_OVERRIDE), for the whole program:
// - the push button with the keyboard focus shows a dotted focus mark inside its face, always,
//   besides the default frame, so the player sees where Enter goes also when the default button
//   is another one;
// - a checkable menu item is a plain item: no box, and when checked the style's ordinary menu
//   check mark alone;
// - under Fusion, the menu bar lights the title the keyboard is on, not only that of an open
//   menu, and the line along the titles' bottom runs to the bar's edge at any scale.
class ControlStyle : public QProxyStyle {
  public:
    // Over the style of that name.
    explicit ControlStyle(const QString &base);

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;

  private:
    bool overFusion_() const;
    void drawMenuBarItem_(const QStyleOptionMenuItem &item, QPainter *painter,
                          const QWidget *widget) const;
    void drawBottomLineToTheEdge_(const QStyleOptionMenuItem &title, QPainter *painter,
                                  const QWidget *widget) const;
    void drawCheckMark_(const QStyleOption &option, QPainter *painter, const QWidget *widget) const;
};

// Makes it the program's style, over the desktop's or, on a dark desktop, over Qt's own, with the
// colour scheme the desktop calls for; the application owns it.
void useControlStyle();

}  // namespace vcl
