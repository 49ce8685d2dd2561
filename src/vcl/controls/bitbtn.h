// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#pragma once

#include "controls/button.h"

class QPainter;
class QStyleOptionButton;

// A push button whose kind brings its caption, glyph and action. The only kind the game
// uses is bkClose: "閉じる(&C)" beside a doorway glyph, closing the window it stands on. The
// glyph stands 4 pixels left of the caption's first stroke and the pair is centred on the
// button, measured on what is drawn, at any screen scale.
class TBitBtn : public TButton {
    Q_OBJECT
    Q_PROPERTY(TBitBtnKind Kind READ kind WRITE setKind)

  public:
    enum TBitBtnKind { bkCustom, bkClose };
    Q_ENUM(TBitBtnKind)

    explicit TBitBtn(QWidget *parent = nullptr);

    TBitBtnKind kind() const { return kind_; }
    void setKind(TBitBtnKind kind);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    void paintGlyphAndCaption_(QPainter &painter, const QStyleOptionButton &option);
    QImage captionImage_(const QStyleOptionButton &option, qreal scale) const;

    TBitBtnKind kind_ = bkCustom;
};
