// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#pragma once

#include "controls/captioncell.h"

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

    // The "&" that underlines the character after it is not drawn ("&&" shows one "&").
    String shownFor(const String &caption) const override;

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
