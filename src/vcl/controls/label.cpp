// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "controls/label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

TLabel::TLabel(QWidget *parent) : TCaptionCell(parent) {}

// What QPainter draws for a text with Qt::TextShowMnemonic.
String TLabel::shownFor(const String &caption) const {
    String shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size()) break;
        shown += caption[i];
    }
    return shown;
}

void TLabel::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fitToText_();
}

void TLabel::setWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    update();
}

void TLabel::changeEvent(QEvent *event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitToText_();
}

bool TLabel::event(QEvent *event) {
    if (event->type() == QEvent::Show) {
        shown_ = true;
        fitToText_();
    }
    return TCaptionCell::event(event);
}

// The "&" marks are not drawn, so they take no room; the height is the character height the
// font was asked for, which is what the layouts were drawn with.
void TLabel::fitToText_() {
    // Measuring loads the font at its size, which costs: a label is first fitted when it is
    // shown, so a window built hidden at start-up pays for its fonts when it first opens.
    if (!autoSize_ || !shown_) return;
    const QFontMetrics metrics(font());
    const int width = metrics.size(Qt::TextSingleLine | Qt::TextShowMnemonic, text()).width();
    const int height = font().pixelSize() > 0 ? font().pixelSize() : metrics.height();
    resize(width, height);
}

// A label without a colour of its own paints its parent's background (a panel's face inside a
// panel); one with a colour paints that colour, whatever it stands on.
void TLabel::setColor(vcl::TColor color) {
    color_ = color;
    setBackgroundRole(QPalette::Window);
    vcl::setPaletteColor(this, QPalette::Window, color);
}

void TLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int lines = wordWrap_ ? Qt::TextWordWrap : Qt::TextSingleLine;
    painter.drawText(rect(), lines | Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignTop, text());
}
