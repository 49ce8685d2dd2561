// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The main window and the game: its state, its display cells and every handler.
#pragma once

#include "vcl/controls/label.h"
#include "vcl/controls/menus.h"
#include "vcl/controls/panel.h"
#include "vcl/forms/forms.h"
#include "vcl/runtime/sysutils.h"

#include "ui_main.h"

// The game state, one of each for the whole run, zero-filled at start.
extern int guessDigits[7];
extern int answerDigits[7];
extern int digitPool[10];
extern bool playing;
extern int inputPos;
extern int tryNo;
extern int hitCount;
extern int blowCount;
extern int digitCount;
extern String guessTexts[7];
extern String answerTexts[7];

// The controls and the bindings of their handlers come from main.ui, through uic.
class TForm1 : public TForm, public Ui::TForm1 {
    Q_OBJECT

  public:
    TForm1();

    // uic builds menu items as plain QActions; these are the same items as TMenuItems.
    TMenuItem *L4, *L5, *L6, *L7, *Exit1, *About1;

  public slots:
    void btnStartClick(TObject *Sender);
    void btn1Click(TObject *Sender);
    void btnGOClick(TObject *Sender);
    void btn2Click(TObject *Sender);
    void btn3Click(TObject *Sender);
    void btn4Click(TObject *Sender);
    void btn5Click(TObject *Sender);
    void btn6Click(TObject *Sender);
    void btn7Click(TObject *Sender);
    void btn8Click(TObject *Sender);
    void btn9Click(TObject *Sender);
    void btn0Click(TObject *Sender);
    void btnModoruClick(TObject *Sender);
    void btnKosanClick(TObject *Sender);
    void About1Click(TObject *Sender);
    void Exit1Click(TObject *Sender);
    void L4Click(TObject *Sender);
    void L5Click(TObject *Sender);
    void L6Click(TObject *Sender);
    void L7Click(TObject *Sender);
    void FormCreate(TObject *Sender);

  private:
    void selectLevel_(int level);
    void enterDigit_(int digit);
    TPanel *guessPanel_(int position) const;
    TLabel *historyRow_(int row) const;
};

extern TForm1 *Form1;
