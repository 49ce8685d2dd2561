// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "controls.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include "graphics.h"
#include "modal.h"
#include "pixelart.h"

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

// ---- TCaptionCell

TCaptionCell::TCaptionCell(QWidget *parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
}

void TCaptionCell::setCaption(const String &caption) {
    const String previous = text();
    if (caption != previous) {
        setText(caption);
        captionChanged();
    }
    emit CaptionAssigned(previous);
}

int TCaptionCell::fontHeight() const { return font().pixelSize(); }

void TCaptionCell::setFontHeight(const int &pixels) { vcl::SetFontHeight(this, pixels); }

void TCaptionCell::setFontColor(vcl::TColor color) {
    fontColor_ = color;
    vcl::SetPaletteColor(this, QPalette::WindowText, color);
}

// ---- TLabel

TLabel::TLabel(QWidget *parent) : TCaptionCell(parent) {}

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
    vcl::SetPaletteColor(this, QPalette::Window, color);
}

void TLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int lines = wordWrap_ ? Qt::TextWordWrap : Qt::TextSingleLine;
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | lines | Qt::TextShowMnemonic, text());
}

// ---- TPanel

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

// ---- TButton

TButton::TButton(QWidget *parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, &TButton::click_);
}

int TButton::fontHeight() const { return font().pixelSize(); }

void TButton::setFontHeight(const int &pixels) { vcl::SetFontHeight(this, pixels); }

void TButton::setFontColor(vcl::TColor color) {
    fontColor_ = color;
    vcl::SetPaletteColor(this, QPalette::ButtonText, color);
}

void TButton::click_() {
    if (modalResult_ != vcl::mrNone)
        if (vcl::ModalShowing *showing = vcl::ModalShowing::Of(this))
            showing->SetResult(modalResult_);
    emit OnClick(this);
}

// ---- TBitBtn

TBitBtn::TBitBtn(QWidget *parent) : TButton(parent) {}

void TBitBtn::setKind(TBitBtnKind kind) {
    kind_ = kind;
    if (kind != bkClose) return;
    setCaption(QStringLiteral("閉じる(&C)"));
    setIcon(vcl::PixelArtIcon(QStringLiteral(":/resources/bbclose.xpm")));
    setIconSize(QSize(18, 18));
    connect(this, &TButton::OnClick, this, [this] { window()->close(); });
}

// ---- TImage

TImage::TImage(QWidget *parent) : QLabel(parent) {}

void TImage::setPicture(const QString &file) {
    file_ = file;
    read_ = false;
    update();
}

QPixmap TImage::picture() const {
    if (!read_) {
        picture_ = file_.isEmpty() ? QPixmap() : QPixmap(file_);
        read_ = true;
    }
    return picture_;
}

void TImage::setStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void TImage::paintEvent(QPaintEvent *) {
    const QPixmap shown = picture();
    if (shown.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (stretch_)
        painter.drawPixmap(rect(), shown);
    else
        painter.drawPixmap(0, 0, shown);
}
