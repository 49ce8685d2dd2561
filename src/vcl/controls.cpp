// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "controls.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <utility>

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

// The first and last column of `image` that anything is drawn in, or (0, -1) for none.
std::pair<int, int> inkColumns(const QImage &image) {
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) == 0) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return last < 0 ? std::pair(0, -1) : std::pair(first, last);
}

// What stands between a bitmap button's glyph and its caption.
constexpr int kGlyphSpacing = 4;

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

// The style would space glyph and caption by its own rule and by the caption's advance, side
// bearings included; the pair is laid out here by what is drawn, in device pixels.
void TBitBtn::paintEvent(QPaintEvent *event) {
    if (icon().isNull()) {
        TButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);  // face, default frame and focus
    option.text = caption;
    paintGlyphAndCaption_(painter, option);
}

void TBitBtn::paintGlyphAndCaption_(QPainter &painter, const QStyleOptionButton &option) {
    const qreal scale = devicePixelRatioF();
    const QPixmap glyph =
        icon().pixmap(iconSize(), scale, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const QImage caption = captionImage_(option, scale);
    const auto [inkLeft, inkRight] = inkColumns(caption);
    const int gap = inkRight < 0 ? 0 : qRound(kGlyphSpacing * scale);
    const int pairWidth = glyph.width() + gap + inkRight - inkLeft + 1;
    const QSize face = size() * scale;
    QPoint shift;
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        shift = QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this)) *
                scale;
    const int left = (face.width() - pairWidth) / 2 + shift.x();
    const QPointF glyphAt(left, (face.height() - glyph.height()) / 2 + shift.y());
    const QPointF captionAt(left + glyph.width() + gap - inkLeft,
                            (face.height() - caption.height()) / 2 + shift.y());
    painter.drawPixmap(glyphAt / scale, glyph);
    painter.drawImage(captionAt / scale, caption);
}

// The caption alone, on one line, with room on either side for strokes beyond its advance.
QImage TBitBtn::captionImage_(const QStyleOptionButton &option, qreal scale) const {
    const int mnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)
                             ? Qt::TextShowMnemonic
                             : Qt::TextHideMnemonic;
    const QFontMetrics metrics(font());
    const QSize text = metrics.size(Qt::TextSingleLine | mnemonic, option.text);
    const int margin = metrics.height();
    QImage image(QSize(text.width() + 2 * margin, text.height()) * scale,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font());
    painter.setPen(option.palette.color(QPalette::ButtonText));
    painter.drawText(QRect(QPoint(margin, 0), text), Qt::TextSingleLine | mnemonic, option.text);
    return image;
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
