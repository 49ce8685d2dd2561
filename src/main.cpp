// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "main.h"

#include <algorithm>
#include <iterator>

#include "about.h"

// Only the entries before inputPos belong to the current guess. Later ones may hold digits from an
// earlier guess or from before a step back, so nothing may read them until they are entered again.
int guessDigits[kPositions];
int answerDigits[kPositions];
// Digits still free for the draw; a slot turns to -1 once its digit is taken.
int digitPool[kDigits];
bool playing;
// The position the next digit goes to, counted from 1; digitCount + 1 means the guess is complete.
int inputPos;
int tryNo;
int hitCount;
int blowCount;
int digitCount;
String guessTexts[kPositions];
String answerTexts[kPositions];

TForm1 *Form1 = nullptr;

namespace {

const String kStartLine = QStringLiteral(" ＳＴＡＲＴ ! !");
const String kCountPrefix = QStringLiteral("Count : ");
const String kWinPrefix = QStringLiteral("正解!! ");
const String kGiveUpPrefix = QStringLiteral("残念!! ");
const String kScoreOpen = QStringLiteral("  (");
const String kScoreDash = QStringLiteral("-");
const String kScoreClose = QStringLiteral(")");
const String kOutOfLevel = QStringLiteral("×");
const String kLevelTexts[] = {QStringLiteral("４桁"), QStringLiteral("５桁"),
                              QStringLiteral("６桁"), QStringLiteral("７桁")};

// The lap mark moves one character code on every kLapLength attempts, starting at the space.
constexpr int kLapLength = 10;
constexpr int kFirstLapMark = 32;
constexpr int kCodes = 256;  // a single byte's

// Joins all seven texts whatever the level, so those beyond digitCount must be empty;
// btnStartClick clears them.
String joined(const String (&texts)[kPositions]) {
    String line;
    for (const String &text : texts) line += text;
    return line;
}

}  // namespace

// Positions count from 1 to kPositions, while the digit arrays count from 0; the position is not
// checked here.
TPanel *TForm1::guessPanel_(int position) const {
    TPanel *const panels[] = {pnl1, pnl2, pnl3, pnl4, pnl5, pnl6, pnl7};
    return panels[position - 1];
}

TLabel *TForm1::historyRow_(int row) const {
    TLabel *const rows[] = {lblData1, lblData2, lblData3, lblData4, lblData5,
                            lblData6, lblData7, lblData8, lblData9, lblData10};
    return rows[row - 1];
}

// ---- Level selection and new game

void TForm1::FormCreate(TObject *Sender) { L4Click(Sender); }

void TForm1::L4Click(TObject *) { selectLevel_(4); }
void TForm1::L5Click(TObject *) { selectLevel_(5); }
void TForm1::L6Click(TObject *) { selectLevel_(6); }
void TForm1::L7Click(TObject *) { selectLevel_(7); }

// A level item turns its own check mark over when chosen, refused or not: the marks are put
// back to the level in force every time.
void TForm1::selectLevel_(int level) {
    // The level holds still during a game: digitCount bounds the answer, the entry and the
    // scoring, and answer digits exist only for the level the game started with.
    if (!playing) {
        digitCount = level;
        for (int position = kPositions; position > level; --position)
            guessPanel_(position)->Caption = kOutOfLevel;
        for (int position = 1; position <= level; ++position)
            guessPanel_(position)->Caption = String();
        lblLevel->Caption = kLevelTexts[level - kLowestLevel];
    }
    markLevel_();
}

void TForm1::markLevel_() {
    TMenuItem *const items[] = {L4, L5, L6, L7};
    for (int i = 0; i < int(std::size(items)); ++i)
        items[i]->setChecked(i + kLowestLevel == digitCount);
}

void TForm1::btnStartClick(TObject *) {
    if (playing) return;
    for (int i = 0; i < kPositions; ++i) {
        guessTexts[i] = String();
        answerTexts[i] = String();
    }
    // 1 to 9, then 0.
    for (int i = 0; i < kDigits - 1; ++i) digitPool[i] = i + 1;
    digitPool[kDigits - 1] = 0;
    Randomize();
    // Draws distinct digits. A draw r lands on the slot that holds r itself: 3 gives slot 2, which
    // holds 3, and 0 gives slot 9, which holds 0. A slot already taken yields -1, and the draw is
    // repeated.
    for (int i = 0; i < digitCount; ++i) {
        do {
            const int r = Random(kDigits);
            const int c = r == 0 ? kDigits - 1 : r - 1;
            answerDigits[i] = digitPool[c];
            digitPool[c] = -1;
        } while (answerDigits[i] == -1);
    }
    lblKekka->Caption = kStartLine;
    inputPos = 1;
    tryNo = 1;
    lblCount->Caption = kCountPrefix + IntToStr(tryNo);
    playing = true;
    // Filled at the start already, so that giving up before the first guess can show the answer.
    for (int i = 0; i < digitCount; ++i) answerTexts[i] = IntToStr(answerDigits[i]);
    pnlHit->Caption = String();
    pnlBlow->Caption = String();
    for (int row = 1; row <= kHistoryRows; ++row) historyRow_(row)->Caption = String();
    for (int position = 1; position <= digitCount; ++position)
        guessPanel_(position)->Caption = String();
}

// ---- Guess entry

void TForm1::btn1Click(TObject *) { enterDigit_(1); }
void TForm1::btn2Click(TObject *) { enterDigit_(2); }
void TForm1::btn3Click(TObject *) { enterDigit_(3); }
void TForm1::btn4Click(TObject *) { enterDigit_(4); }
void TForm1::btn5Click(TObject *) { enterDigit_(5); }
void TForm1::btn6Click(TObject *) { enterDigit_(6); }
void TForm1::btn7Click(TObject *) { enterDigit_(7); }
void TForm1::btn8Click(TObject *) { enterDigit_(8); }
void TForm1::btn9Click(TObject *) { enterDigit_(9); }
void TForm1::btn0Click(TObject *) { enterDigit_(0); }

// A digit already in the current guess is ignored, so a guess never repeats one.
void TForm1::enterDigit_(int digit) {
    if (!playing) return;
    for (int position = 1; position < inputPos; ++position)
        if (guessDigits[position - 1] == digit) return;
    // Stops entry once a shorter level is full: with 4 digits, inputPos 5 ends here. At 7 digits a
    // full guess has inputPos 8, which passes this test but fails the range check below and stays
    // 8.
    if (inputPos > kLowestLevel && inputPos <= kPositions && digitCount < inputPos) return;
    if (inputPos >= 1 && inputPos <= kPositions) {
        guessPanel_(inputPos)->Caption = IntToStr(digit);
        guessDigits[inputPos - 1] = digit;
    }
    inputPos = std::min(inputPos + 1, digitCount + 1);
}

void TForm1::btnModoruClick(TObject *) {
    if (!playing) return;
    if (inputPos == 1) return;
    guessPanel_(inputPos - 1)->Caption = String();
    --inputPos;
}

// ---- Evaluation and give-up

void TForm1::btnGOClick(TObject *) {
    if (!playing) return;
    if (inputPos != digitCount + 1) return;
    hitCount = 0;
    blowCount = 0;
    for (int p = 0; p < digitCount; ++p)
        if (guessDigits[p] == answerDigits[p]) ++hitCount;
    // The answer's digits are distinct, so each guessed digit adds at most one blow. Answer 1234
    // against guess 1325 gives 1 hit and 2 blows, for the 3 and the 2.
    for (int p = 0; p < digitCount; ++p)
        for (int q = 0; q < digitCount; ++q)
            if (q != p && guessDigits[p] == answerDigits[q]) ++blowCount;
    pnlHit->Caption = IntToStr(hitCount);
    pnlBlow->Caption = IntToStr(blowCount);
    for (int p = 0; p < digitCount; ++p) {
        guessTexts[p] = IntToStr(guessDigits[p]);
        answerTexts[p] = IntToStr(answerDigits[p]);
    }
    // A win returns before the panels are cleared and the attempt is counted, so the winning guess
    // stays visible and gets no history row.
    if (hitCount == digitCount) {
        lblKekka->Caption = kWinPrefix + joined(answerTexts);
        playing = false;
        return;
    }
    // Attempts 1 to 10 get code 32, 11 to 20 code 33, and so on; the remainder keeps the code
    // within a byte.
    const String lapMark = CharToStr((kFirstLapMark + (tryNo - 1) / kLapLength) % kCodes);
    for (int position = 1; position <= digitCount; ++position)
        guessPanel_(position)->Caption = String();
    const String row = joined(guessTexts) + kScoreOpen + IntToStr(hitCount) + kScoreDash +
                       IntToStr(blowCount) + kScoreClose + lapMark;
    // The rows are reused in a ring: attempt 10 goes to row 10 and attempt 11 overwrites row 1,
    // where its lap mark tells it from the older rows still below.
    historyRow_(tryNo % kHistoryRows == 0 ? kHistoryRows : tryNo % kHistoryRows)->Caption = row;
    ++tryNo;
    inputPos = 1;
    lblCount->Caption = kCountPrefix + IntToStr(tryNo);
}

void TForm1::btnKosanClick(TObject *) {
    if (!playing) return;
    lblKekka->Caption = kGiveUpPrefix + joined(answerTexts);
    playing = false;
}

// ---- Menu

void TForm1::About1Click(TObject *) { AboutBox->ShowModal(); }

void TForm1::Exit1Click(TObject *) { Close(); }
