// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "controls/panel.h"

#include <QPainter>

namespace {

// One-pixel 3-D edge: light above and left, shadow below and right (swapped when lowered).
// Filled as whole pixels rather than stroked, so at a fractional screen scale each edge keeps
// exactly its share of the box and a control beside it never paints over part of it.
void drawBevel(QPainter &painter, QRect &rect, TPanel::TBevelCut bevel, const QPalette &palette) {
    if (bevel == TPanel::bvNone) return;
    const bool raised = bevel == TPanel::bvRaised;
    const QColor topLeft = palette.color(raised ? QPalette::Light : QPalette::Dark);
    const QColor bottomRight = palette.color(raised ? QPalette::Dark : QPalette::Light);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
    rect.adjust(1, 1, -1, -1);
}

}  // namespace

TPanel::TPanel(QWidget *parent) : TCaptionCell(parent) {
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Button);
}

void TPanel::setBevelOuter(TBevelCut bevel) {
    bevelOuter_ = bevel;
    update();
}

void TPanel::setBevelInner(TBevelCut bevel) {
    bevelInner_ = bevel;
    update();
}

void TPanel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    QRect box = rect();
    drawBevel(painter, box, bevelOuter_, palette());
    drawBevel(painter, box, bevelInner_, palette());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text());
}
