// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Choosing the level and starting a game: what each shows, when each is refused, and the draw
// of the hidden number.
#include <cmath>

#include "fixture.h"
#include "game_texts.h"

namespace {

QList<bool> checkMarks(const TForm1 &f) {
    QList<bool> marks;
    for (int level = 4; level <= 7; ++level) marks << LevelItem(f, level)->isChecked();
    return marks;
}

QStringList guessCaptions(const TForm1 &f) {
    QStringList captions;
    for (int position = 1; position <= 7; ++position)
        captions << GuessPanel(f, position)->caption();
    return captions;
}

// Everything the player sees, the whole game state and the draws the generator still holds.
QStringList snapshot(const TForm1 &f) {
    return Snapshot(f)
           << QStringLiteral("draws waiting=%1").arg(vcl::testing::scriptedRandomLeft());
}

void chooseLevel(const TForm1 &f, int level) { LevelItem(f, level)->trigger(); }

// Starts a game whose hidden number is 1, 2, … up to the level.
void startWithAscendingNumber(TForm1 &f) {
    std::vector<int> draws;
    for (int digit = 1; digit <= digitCount; ++digit) draws.push_back(digit);
    vcl::testing::scriptRandom(draws);
    click(f.btnStart);
}

// A whole game that leaves something in every cell: one missed guess in the history, then a
// give-up.
void playMissThenGiveUp(TForm1 &f) {
    startWithAscendingNumber(f);
    for (int digit = digitCount; digit >= 1; --digit) click(DigitKey(f, digit));
    click(f.btnGO);
    QVERIFY(!f.lblData1->caption().isEmpty());
    click(f.btnKosan);
    QVERIFY(!playing);
}

void addLevelRows() {
    QTest::addColumn<int>("level");
    for (int level = 4; level <= 7; ++level) QTest::addRow("%d digits", level) << level;
}

}  // namespace

class NewGameTest : public QObject {
    Q_OBJECT

  private slots:
    void levelAfterAGame_data();
    void levelAfterAGame();
    void levelRefusedDuringAGame_data();
    void levelRefusedDuringAGame();
    void startResetsTheDisplay_data();
    void startResetsTheDisplay();
    void startRefusedDuringAGame();
    void drawFollowsTheGenerator_data();
    void drawFollowsTheGenerator();
    void drawIsUniform();
};

void NewGameTest::levelAfterAGame_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("panels");
    QTest::addColumn<QList<bool>>("marks");
    const QString x = kOutOfLevel;
    QTest::newRow("４桁") << 4 << QStringList{{}, {}, {}, {}, x, x, x}
                          << QList<bool>{true, false, false, false};
    QTest::newRow("５桁") << 5 << QStringList{{}, {}, {}, {}, {}, x, x}
                          << QList<bool>{false, true, false, false};
    QTest::newRow("６桁") << 6 << QStringList{{}, {}, {}, {}, {}, {}, x}
                          << QList<bool>{false, false, true, false};
    QTest::newRow("７桁") << 7 << QStringList{{}, {}, {}, {}, {}, {}, {}}
                          << QList<bool>{false, false, false, true};
}

// After a finished game at 7 digits, so that every guess panel shows a digit: the level sets
// its marks, text and check marks and leaves the result of the game alone.
void NewGameTest::levelAfterAGame() {
    QFETCH(int, level);
    QFETCH(QStringList, panels);
    QFETCH(QList<bool>, marks);
    GameFixture game;
    game.show();
    TForm1 &f = game.form();
    chooseLevel(f, 7);
    startWithAscendingNumber(f);
    for (int digit = 1; digit <= 7; ++digit) click(DigitKey(f, digit));
    click(f.btnGO);
    QVERIFY(!playing);
    QStringList before = snapshot(f);

    chooseLevel(f, level);

    QCOMPARE(digitCount, level);
    QCOMPARE(guessCaptions(f), panels);
    QCOMPARE(f.lblLevel->caption(), kLevelTexts[level - 4]);
    QCOMPARE(checkMarks(f), marks);
    QCOMPARE(LevelItem(f, level)->text(), kLevelTexts[level - 4]);
    // Nothing else moves: the lines that differ are exactly those of the level.
    const QStringList after = snapshot(f);
    static const QRegularExpression levelLines(
        QStringLiteral("^(pnl\\d|lblLevel|L\\d|digitCount)="));
    for (int i = 0; i < before.size(); ++i)
        if (before[i] != after[i])
            QVERIFY2(levelLines.match(after[i]).hasMatch(), qPrintable(after[i]));
}

void NewGameTest::levelRefusedDuringAGame_data() { addLevelRows(); }

// During a game at 5 digits with one digit entered, no item changes anything, not even its own
// check mark, which the menu would otherwise flip.
void NewGameTest::levelRefusedDuringAGame() {
    QFETCH(int, level);
    GameFixture game;
    game.show();
    TForm1 &f = game.form();
    chooseLevel(f, 5);
    startWithAscendingNumber(f);
    click(f.btn9);
    const QStringList before = snapshot(f);
    chooseLevel(f, level);
    QCOMPARE(snapshot(f), before);
    chooseLevel(f, level);
    QCOMPARE(snapshot(f), before);
}

void NewGameTest::startResetsTheDisplay_data() { addLevelRows(); }

// Start after a game that filled the history, the hit and blow cells and the result line.
void NewGameTest::startResetsTheDisplay() {
    QFETCH(int, level);
    GameFixture game;
    game.show();
    TForm1 &f = game.form();
    chooseLevel(f, level);
    playMissThenGiveUp(f);
    int keptGuess[7];
    std::copy(std::begin(guessDigits), std::end(guessDigits), keptGuess);
    const int keptHits = hitCount, keptBlows = blowCount;
    const QList<bool> keptMarks = checkMarks(f);

    vcl::testing::scriptRandom({7, 0, 3, 5, 9, 1, 8});
    click(f.btnStart);

    const QString noDigits[] = {{}, {}, {}, {}, {}, {}, {}};
    for (int position = 1; position <= 7; ++position)
        QCOMPARE(GuessPanel(f, position)->caption(), position <= level ? QString() : kOutOfLevel);
    QCOMPARE(f.pnlHit->caption(), QString());
    QCOMPARE(f.pnlBlow->caption(), QString());
    for (int row = 1; row <= 10; ++row) QCOMPARE(HistoryRow(f, row)->caption(), QString());
    QCOMPARE(f.lblCount->caption(), kCountPrefix + QStringLiteral("1"));
    QCOMPARE(f.lblKekka->caption(), kStartLine);
    QCOMPARE(f.lblLevel->caption(), kLevelTexts[level - 4]);
    QCOMPARE(checkMarks(f), keptMarks);
    QVERIFY(playing);
    QCOMPARE(digitCount, level);
    QCOMPARE(inputPos, 1);
    QCOMPARE(tryNo, 1);
    QCOMPARE(hitCount, keptHits);
    QCOMPARE(blowCount, keptBlows);
    QVERIFY(std::equal(std::begin(guessDigits), std::end(guessDigits), keptGuess));
    QVERIFY(std::equal(std::begin(guessTexts), std::end(guessTexts), noDigits));
    const QString drawn = QStringLiteral("7035918");
    for (int i = 0; i < 7; ++i) QCOMPARE(answerTexts[i], i < level ? drawn.mid(i, 1) : QString());
}

// Pressing Start again during a game draws nothing and changes nothing.
void NewGameTest::startRefusedDuringAGame() {
    GameFixture game;
    game.show();
    TForm1 &f = game.form();
    startWithAscendingNumber(f);
    for (int digit : {5, 6, 7, 8}) click(DigitKey(f, digit));
    click(f.btnGO);
    click(f.btn9);
    vcl::testing::scriptRandom({9, 8, 7, 6});
    const QStringList before = snapshot(f);
    click(f.btnStart);
    QCOMPARE(snapshot(f), before);
}

void NewGameTest::drawFollowsTheGenerator_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<std::vector<int>>("draws");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("left");  // draws the game did not need
    QTest::newRow("0 first, then taken twice")
        << 4 << std::vector<int>{0, 0, 3, 0, 3, 9, 1} << QStringLiteral("0391") << 0;
    QTest::newRow("no repeats") << 5 << std::vector<int>{9, 8, 7, 6, 0} << QStringLiteral("98760")
                                << 0;
    QTest::newRow("one digit drawn three times")
        << 6 << std::vector<int>{0, 1, 1, 1, 2, 3, 4, 5} << QStringLiteral("012345") << 0;
    QTest::newRow("repeats everywhere, 7 digits")
        << 7 << std::vector<int>{5, 5, 5, 0, 1, 0, 2, 9, 8, 2, 7, 6} << QStringLiteral("5012987")
        << 1;
}

// The hidden number is exactly what the scripted generator gives, a taken digit being drawn
// again; the give-up line shows it.
void NewGameTest::drawFollowsTheGenerator() {
    QFETCH(int, level);
    QFETCH(std::vector<int>, draws);
    QFETCH(QString, number);
    QFETCH(int, left);
    GameFixture game;
    game.show();
    TForm1 &f = game.form();
    chooseLevel(f, level);
    vcl::testing::scriptRandom(draws);
    click(f.btnStart);
    QCOMPARE(vcl::testing::scriptedRandomLeft(), left);
    for (int i = 0; i < level; ++i) QCOMPARE(answerDigits[i], number[i].digitValue());
    // The pool holds 1 … 9 then 0, each drawn digit taken out of it.
    for (int cell = 0; cell < 10; ++cell) {
        const int digit = (cell + 1) % 10;
        QCOMPARE(digitPool[cell], number.contains(QString::number(digit)) ? -1 : digit);
    }
    click(f.btnKosan);
    QCOMPARE(f.lblKekka->caption(), kGiveUpPrefix + number);
}

namespace {

// Pearson's statistic of observed counts against equal expected counts.
double chiSquare(const std::vector<int> &counts, double expected) {
    double sum = 0;
    for (int count : counts) sum += (count - expected) * (count - expected) / expected;
    return sum;
}

}  // namespace

// Over many Starts at 7 digits no number repeats a digit, and every digit is as likely in every
// position, also given the digit before it. The bounds are Pearson's chi-square at a false-alarm
// chance of one in a million for each of the 13 tests: far above what chance gives, far below
// what any bias in the draw gives.
void NewGameTest::drawIsUniform() {
    constexpr int kStarts = 20000;
    constexpr double kBoundFor9 = 46.0, kBoundFor89 = 168.0;
    GameFixture game;
    TForm1 &f = game.form();
    chooseLevel(f, 7);
    std::vector<std::vector<int>> byPosition(7, std::vector<int>(10));
    std::vector<std::vector<int>> byPair(6, std::vector<int>(100));
    for (int start = 0; start < kStarts; ++start) {
        f.btnStart->click();
        QVERIFY(playing);
        for (int i = 0; i < 7; ++i) {
            for (int j = 0; j < i; ++j) QVERIFY(answerDigits[i] != answerDigits[j]);
            ++byPosition[i][answerDigits[i]];
            if (i > 0) ++byPair[i - 1][answerDigits[i - 1] * 10 + answerDigits[i]];
        }
        f.btnKosan->click();
    }
    for (int i = 0; i < 7; ++i) {
        QVERIFY(*std::min_element(byPosition[i].begin(), byPosition[i].end()) > 0);
        const double statistic = chiSquare(byPosition[i], kStarts / 10.0);
        QVERIFY2(statistic < kBoundFor9,
                 qPrintable(QStringLiteral("position %1: %2").arg(i + 1).arg(statistic)));
    }
    for (std::vector<int> &pairs : byPair) {
        std::vector<int> possible;  // a digit never follows itself
        for (int cell = 0; cell < 100; ++cell)
            if (cell / 10 != cell % 10) possible.push_back(pairs[cell]);
        const double statistic = chiSquare(possible, kStarts / 90.0);
        QVERIFY2(statistic < kBoundFor89, qPrintable(QString::number(statistic)));
    }
}

QTEST_MAIN(NewGameTest)
#include "test_newgame.moc"
