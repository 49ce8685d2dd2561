// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// What the game's tests share: a fresh game for every test (the state zero-filled as at program
// start, the application object with both windows built), the game state read in one piece, the
// display cells by number, and one language for playing.
#pragma once

#include <QtTest>

#include <memory>

#include "about.h"
#include "main.h"
#include "vcl/platform/application.h"
#include "vcl_testing.h"

// ---- The game state

// The game's eleven variables, as one value.
struct GameState {
    int digitCount, inputPos, tryNo, hitCount, blowCount;
    // The byte behind `playing`, so that a value other than 0 or 1 shows.
    unsigned char playingByte;
    int guessDigits[7], answerDigits[7], digitPool[10];
    String guessTexts[7], answerTexts[7];

    bool playing() const { return playingByte != 0; }
    bool operator==(const GameState &) const = default;

    static GameState Read();
    // As at program start: every count 0, every text empty, no game.
    static void Zero();
    // One "name=value" line a variable, so that a difference names it.
    QStringList lines() const;
};

// ---- The display cells and the controls, by number

TPanel *GuessPanel(const TForm1 &form, int position);  // 1 … 7
TLabel *HistoryRow(const TForm1 &form, int row);       // 1 … 10
TButton *DigitKey(const TForm1 &form, int digit);      // 0 … 9
TMenuItem *LevelItem(const TForm1 &form, int level);   // 4 … 7
// Every cell the game writes, and the level items' check marks, one "name=value" line each.
QStringList DisplayCells(const TForm1 &form);
// DisplayCells and game state together: everything a handler may change.
QStringList Snapshot(const TForm1 &form);
void ReplaceLine(QStringList &lines, const QString &name, const QString &value);

// ---- Playing

// Plays the shown window the way a player does, from steps separated by spaces:
//   1350            a run of digits clicks those keys in turn
//   start           clicks スタート, the generator scripted to draw the player's hidden number
//   go back kosan   click GO!!, 戻る, 降参！！
//   L4 … L7         choose that level in the menu
//   click:NAME      a mouse click on the control of that name
//   key:KEYS        types KEYS (e.g. key:Shift+Return) into whichever control has the focus
class Player {
  public:
    explicit Player(TForm1 &form, QString hidden = QString());
    void play(const QString &steps) const;

  private:
    void take_(const QString &step) const;

    TForm1 &form_;
    QString hidden_;
};

inline void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

// Records every button press of the window, in order, by the buttons' names.
class PressLog {
  public:
    explicit PressLog(const TForm1 &form);
    QStringList names;
};

// ---- A fresh game

// A form shown modally by a test that fails before it sets the modal result would keep its loop
// running until ctest gives up on the whole test program. A form still shown modally after
// kLimitMs fails the test instead and is ended with the modal result -1.
class ModalWatchdog : public QObject {
  public:
    static constexpr int kLimitMs = 10000;

    ModalWatchdog() { qApp->installEventFilter(this); }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void watch_(TForm *form);

    int showings_ = 0;
};

class GameFixture {
  public:
    GameFixture();
    ~GameFixture();

    TForm1 &form() const { return *Form1; }

    // Shows the main window and waits until it is on screen, as Application.Run would.
    void show() const;

  private:
    std::unique_ptr<TApplication> app_;
    std::unique_ptr<ModalWatchdog> watchdog_;
};
