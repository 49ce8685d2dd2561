// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#pragma once

#include <QPushButton>

#include "controls/captioned.h"
#include "controls/modalresults.h"
#include "controls/property.h"
#include "graphics/graphics.h"
#include "runtime/sysutils.h"

// The desktop's push button. A click, by mouse or key, fires OnClick and hands the button's
// modal result to its window.
class TButton : public vcl::Captioned<QPushButton, QPalette::ButtonText> {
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
    int modalResult() const { return modalResult_; }
    void setModalResult(const int &result) { modalResult_ = result; }
    // Drawn as the focused button while the menu bar has the keyboard: the focus is the window's
    // still, as on the game's desktop, where the menus never take it from the button.
    void keepFocusMark(bool kept);

  protected:
    void initStyleOption(QStyleOptionButton *option) const override;

  signals:
    void OnClick(TObject *Sender);

  private:
    void click_();

    int modalResult_ = mrNone;
    bool focusMarkKept_ = false;
};
