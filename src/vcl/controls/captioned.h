// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// What every control with a caption shares: its font height and its text colour, painted in the
// palette role its kind of widget draws text in.
#pragma once

#include <QFont>
#include <QPalette>

#include "graphics/graphics.h"

namespace vcl {

template <class Widget, QPalette::ColorRole TextRole>
class Captioned : public Widget {
  public:
    using Widget::Widget;

    int fontHeight() const { return this->font().pixelSize(); }
    void setFontHeight(const int &pixels) { vcl::setFontHeight(this, pixels); }
    TColor fontColor() const { return fontColor_; }
    void setFontColor(TColor color) {
        fontColor_ = color;
        vcl::setPaletteColor(this, TextRole, color);
    }

  private:
    TColor fontColor_ = TColor::clDefault;
};

}  // namespace vcl
