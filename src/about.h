// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The About box: the game's title, version, maker and licence.
#pragma once

#include "vcl/forms/forms.h"

#include "ui_about.h"

// Every control comes from about.ui, through uic.
class TAboutBox : public TForm, public Ui::TAboutBox {
    Q_OBJECT

  public:
    TAboutBox() { setupUi(this); }
};

extern TAboutBox *AboutBox;
