// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The main window and the game: its state, its display cells and every handler.
#pragma once

#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/forms/forms.h"
#include "vcl/runtime/sysutils.h"

#include "ui_main.h"

// The game's fixed numbers: the positions a number has at the most (the highest level), the
// lowest level, the decimal digits, and the rows of the history.
inline constexpr int kPositions = 7;
inline constexpr int kLowestLevel = 4;
inline constexpr int kDigits = 10;
inline constexpr int kHistoryRows = 10;

// The game state, one of each for the whole run, zero-filled at start.
extern int guessDigits[kPositions];
extern int answerDigits[kPositions];
extern int digitPool[kDigits];
extern bool playing;
extern int inputPos;
extern int tryNo;
extern int hitCount;
extern int blowCount;
extern int digitCount;
extern String guessTexts[kPositions];
extern String answerTexts[kPositions];

// The controls and the bindings of their handlers come from main.ui, through uic. A menu item
// calls its handler from its triggered(), which names no sender.
class TForm1 : public TForm, public Ui::TForm1 {
    Q_OBJECT

  public:
    TForm1() { setupUi(this); }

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
    void About1Click(TObject *Sender = nullptr);
    void Exit1Click(TObject *Sender = nullptr);
    void L4Click(TObject *Sender = nullptr);
    void L5Click(TObject *Sender = nullptr);
    void L6Click(TObject *Sender = nullptr);
    void L7Click(TObject *Sender = nullptr);
    void FormCreate(TObject *Sender);

  private:
    void selectLevel_(int level);
    void markLevel_();
    void enterDigit_(int digit);
    TPanel *guessPanel_(int position) const;
    TLabel *historyRow_(int row) const;
};

extern TForm1 *Form1;
