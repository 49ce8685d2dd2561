// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "controls/bitbtn.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <utility>

#include "graphics/pixelart.h"

namespace {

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

TBitBtn::TBitBtn(QWidget *parent) : TButton(parent) {}

void TBitBtn::setKind(TBitBtnKind kind) {
    kind_ = kind;
    if (kind != bkClose) return;
    setCaption(QStringLiteral("閉じる(&C)"));
    setIcon(vcl::pixelArtIcon(QStringLiteral(":/resources/bbclose.xpm")));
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
    // Whole device pixels, so that the pixel-art glyph and the caption stay crisp.
    const int left = (face.width() - pairWidth) / 2 + shift.x();
    const int glyphTop = (face.height() - glyph.height()) / 2 + shift.y();
    const int captionTop = (face.height() - caption.height()) / 2 + shift.y();
    const QPointF glyphAt(left, glyphTop);
    const QPointF captionAt(left + glyph.width() + gap - inkLeft, captionTop);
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
