// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The controls the window descriptions are made of. Each keeps the look and behaviour the
// game's windows rely on and nothing more.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "graphics.h"
#include "property.h"
#include "sysutils.h"

class QPainter;
class QStyleOptionButton;

// What labels and panels share: a caption, a font height and text colour, and the screen
// reader's interest in what the game writes there.
class TCaptionCell : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(int FontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(vcl::TColor FontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(bool Announce READ announce WRITE setAnnounce)

  public:
    using enum vcl::TColor;

    explicit TCaptionCell(QWidget *parent = nullptr);

    TProperty<TCaptionCell, String> Caption{this, &TCaptionCell::caption,
                                            &TCaptionCell::setCaption};

    String caption() const { return text(); }
    void setCaption(const String &caption);
    int fontHeight() const;
    void setFontHeight(const int &pixels);
    vcl::TColor fontColor() const { return fontColor_; }
    void setFontColor(vcl::TColor color);
    // Whether a screen reader is told each caption assigned to this cell.
    bool announce() const { return announce_; }
    void setAnnounce(bool announce) { announce_ = announce; }

  signals:
    // Every assignment, also of the caption it already had.
    void CaptionAssigned(const String &previous);

  protected:
    virtual void captionChanged() {}

  private:
    vcl::TColor fontColor_ = clDefault;
    bool announce_ = false;
};

// A caption on an opaque box: painted from the top-left corner on one line, clipped, with "&"
// underlining the character after it ("&&" shows one "&"). With AutoSize (on unless the
// description turns it off) the box follows its text, from its first showing on: as wide as the
// caption, as high as the font's character height. WordWrap breaks a caption too long for its box
// onto more lines.
class TLabel : public TCaptionCell {
    Q_OBJECT
    Q_PROPERTY(vcl::TColor Color READ color WRITE setColor)
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool WordWrap READ wordWrap WRITE setWordWrap)

  public:
    explicit TLabel(QWidget *parent = nullptr);

    vcl::TColor color() const { return color_; }
    void setColor(vcl::TColor color);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap);

  protected:
    void captionChanged() override { fitToText_(); }
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

  private:
    void fitToText_();

    vcl::TColor color_ = clDefault;
    bool autoSize_ = true;
    bool shown_ = false;
    bool wordWrap_ = false;
};

// A raised box with its caption centred both ways; it may hold other controls.
class TPanel : public TCaptionCell {
    Q_OBJECT
    Q_PROPERTY(TBevelCut BevelOuter READ bevelOuter WRITE setBevelOuter)
    Q_PROPERTY(TBevelCut BevelInner READ bevelInner WRITE setBevelInner)

  public:
    // A one-pixel edge: none, sunken (shadow above and left) or raised (light above and left).
    enum TBevelCut { bvNone, bvLowered, bvRaised };
    Q_ENUM(TBevelCut)

    explicit TPanel(QWidget *parent = nullptr);

    TBevelCut bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(TBevelCut bevel);
    TBevelCut bevelInner() const { return bevelInner_; }
    void setBevelInner(TBevelCut bevel);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
};

// The desktop's push button. A click, by mouse or key, fires OnClick and hands the button's
// modal result to its window.
class TButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(int FontHeight READ fontHeight WRITE setFontHeight)
    Q_PROPERTY(vcl::TColor FontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(int ModalResult READ modalResult WRITE setModalResult)

  public:
    using enum vcl::TColor;

    explicit TButton(QWidget *parent = nullptr);

    TProperty<TButton, String> Caption{this, &TButton::caption, &TButton::setCaption};

    String caption() const { return text(); }
    void setCaption(const String &caption) { setText(caption); }
    int fontHeight() const;
    void setFontHeight(const int &pixels);
    vcl::TColor fontColor() const { return fontColor_; }
    void setFontColor(vcl::TColor color);
    int modalResult() const { return modalResult_; }
    void setModalResult(const int &result) { modalResult_ = result; }

  signals:
    void OnClick(TObject *Sender);

  private:
    void click_();

    vcl::TColor fontColor_ = clDefault;
    int modalResult_ = 0;
};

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

// A picture, drawn at its own size or stretched over the whole box, never smoothed, so pixel
// art stays sharp at any screen scale. It is named by its file and read when first needed, so a
// window built hidden pays for it when it first opens.
class TImage : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Picture READ pictureFile WRITE setPicture)
    Q_PROPERTY(bool Stretch READ stretch WRITE setStretch)

  public:
    explicit TImage(QWidget *parent = nullptr);

    QString pictureFile() const { return file_; }
    void setPicture(const QString &file);
    QPixmap picture() const;
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QString file_;
    mutable QPixmap picture_;
    mutable bool read_ = false;
    bool stretch_ = false;
};
