// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Whole games played with the mouse on the shown window: guess entry, scoring, the ring of
// history rows with its lap marks, wins and give-ups, and every key the game must ignore.
#include <QImage>

#include "fixture.h"
#include "game_texts.h"

using namespace Qt::StringLiterals;

namespace {

// The number expected here is that of the attempt about to be played: after one miss the tests
// look for 2. A win keeps the number of the winning guess.
QString countLine(int attempt) { return kCountPrefix + QString::number(attempt); }

// A missed guess sharing no digit with the hidden number, as its history row shows it.
QString zeroScoreRow(const QString &guess, const QString &lapMark) {
    // The two spaces before the bracket count in the comparison, and so does the mark straight
    // after it. On the first lap the mark is itself a space, so the row reads "1246  (0-0) " with
    // a trailing blank.
    return guess + u"  (0-0)"_s + lapMark;
}

// The row an attempt writes into: the ring starts over every ten attempts.
TLabel *rowOfAttempt(const TForm1 &form, int attempt) {
    // Attempts and rows both count from 1, hence the shift down before the remainder and up after
    // it: attempt 10 gives 9 % 10 + 1 = 10, attempt 11 gives 10 % 10 + 1 = 1.
    return HistoryRow(form, (attempt - 1) % 10 + 1);
}

// Grabbing renders the widget into an image, so two calls compare what is painted, which can
// differ from what text() returns.
QImage painted(QWidget *widget) { return widget->grab().toImage(); }

// Distinct 4-digit guesses made only of 1, 2, 4, 6, 8 and 9: each misses 0375 with 0-0.
QStringList missesOf0375(int count) {
    // None of these six digits occurs in 0375. They allow 6 * 5 * 4 * 3 = 360 guesses without a
    // repeat; a larger count would give a list shorter than asked for.
    const QString digits = u"124689"_s;
    QStringList guesses;
    for (QChar a : digits)
        for (QChar b : digits)
            for (QChar c : digits)
                for (QChar d : digits) {
                    // Starting the sum from a QString makes the + signs join characters into text.
                    const QString guess = QString() + a + b + c + d;
                    const bool distinct = a != b && a != c && a != d && b != c && b != d && c != d;
                    // Once count is reached the loops run on but add nothing. The guesses come in
                    // the order of the digit string: 1246, 1248, 1249, 1264 and so on.
                    if (distinct && guesses.size() < count) guesses << guess;
                }
    return guesses;
}

}  // namespace

// Qt Test calls a slot ending in _data first and then runs its test once per row, so each row
// plays on a GameFixture of its own and no row relies on the moves of another.
class GameTest : public QObject {
    Q_OBJECT

  private slots:
    void workedExample();
    void scoring_data();
    void scoring();
    void ring_data();
    void ring();
    void refusals_data();
    void refusals();
    void winningGame_data();
    void winningGame();
    void giveUp_data();
    void giveUp();
    void lapMarks_data();
    void lapMarks();
};

// With 0375 hidden, the guess 1350 has its 3 in the right place, one hit, and its 5 and 0 in wrong
// places, two blows. The script names no level, so this also checks the game at the level it
// starts with.
void GameTest::workedExample() {
    GameFixture game;
    game.show();
    const TForm1 &form = game.form();
    Player(game.form(), u"0375"_s).play(u"start 1350 go"_s);

    QCOMPARE(form.pnlHit->text(), u"1"_s);
    QCOMPARE(form.pnlBlow->text(), u"2"_s);
    QCOMPARE(form.lblData1->text(), u"1350  (1-2) "_s);
    // One attempt fills one row; the other nine must still be empty.
    for (int row = 2; row <= 10; ++row) QCOMPARE(HistoryRow(form, row)->text(), QString());
    QCOMPARE(form.lblCount->text(), countLine(2));
    QCOMPARE(form.lblKekka->text(), kStartLine);
    // A miss clears the four guess panels and sets the input position back to 1, ready for the
    // next guess.
    for (int position = 1; position <= 4; ++position)
        QCOMPARE(GuessPanel(form, position)->text(), QString());
    // Positions 5 to 7 lie beyond a four-digit number and show their own text, which sets them
    // apart from a panel waiting for a digit.
    for (int position = 5; position <= 7; ++position)
        QCOMPARE(GuessPanel(form, position)->text(), kOutOfLevel);
    QVERIFY(playing);
    QCOMPARE(tryNo, 2);
    QCOMPARE(inputPos, 1);
}

void GameTest::scoring_data() {
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("guess");
    QTest::addColumn<QString>("hits");
    QTest::addColumn<QString>("blows");
    QTest::addColumn<QString>("row");

    QTest::newRow("4 digits, none in common")
        << u"L4"_s << u"0375"_s << u"1246"_s << u"0"_s << u"0"_s << u"1246  (0-0) "_s;
    QTest::newRow("4 digits, a permutation")
        << u"L4"_s << u"0375"_s << u"5037"_s << u"0"_s << u"4"_s << u"5037  (0-4) "_s;
    // The 0 and the 3 stand in place, and the 5 and the 7 have changed places. A digit counted as
    // a hit must not be counted as a blow too, or this would read 2-4.
    QTest::newRow("4 digits, hits are no blows")
        << u"L4"_s << u"0375"_s << u"0357"_s << u"2"_s << u"2"_s << u"0357  (2-2) "_s;
    QTest::newRow("4 digits, three hits")
        << u"L4"_s << u"0375"_s << u"0374"_s << u"3"_s << u"0"_s << u"0374  (3-0) "_s;
    // Seven of ten digits always share at least four with the hidden number.
    QTest::newRow("7 digits, fewest in common")
        << u"L7"_s << u"0123456"_s << u"7890123"_s << u"0"_s << u"4"_s << u"7890123  (0-4) "_s;
    // The hidden number is rotated by one place, so all seven digits are present and none is where
    // it belongs.
    QTest::newRow("7 digits, a permutation")
        << u"L7"_s << u"0123456"_s << u"6012345"_s << u"0"_s << u"7"_s << u"6012345  (0-7) "_s;
    QTest::newRow("7 digits, hits are no blows")
        << u"L7"_s << u"0123456"_s << u"0123465"_s << u"5"_s << u"2"_s << u"0123465  (5-2) "_s;
    // 0, 1, 2 and 5 are in place, 6 and 4 have changed places, and 9 is not in the hidden number:
    // four hits, two blows.
    QTest::newRow("7 digits, mixed")
        << u"L7"_s << u"0123456"_s << u"0129654"_s << u"4"_s << u"2"_s << u"0129654  (4-2) "_s;
}

void GameTest::scoring() {
    QFETCH(QString, level);
    QFETCH(QString, hidden);
    QFETCH(QString, guess);
    GameFixture game;
    game.show();
    const TForm1 &form = game.form();
    // The level step comes before Start, so the game begins with as many digits as the row's
    // hidden number has.
    Player(game.form(), hidden).play(level + u" start "_s + guess + u" go"_s);

    QTEST(form.pnlHit->text(), "hits");
    QTEST(form.pnlBlow->text(), "blows");
    QTEST(form.lblData1->text(), "row");
    // No row of the table is a win, so the start line must still stand and the game must go on.
    QCOMPARE(form.lblKekka->text(), kStartLine);
    QVERIFY(playing);
}

// Ten attempts fill the ring without wrapping. Eleven and twelve show that the wrap overwrites one
// row at a time, and twenty-one brings in the third mark.
void GameTest::ring_data() {
    QTest::addColumn<int>("attempts");
    QTest::newRow("10: the last row") << 10;
    QTest::newRow("11: row 1 again") << 11;
    QTest::newRow("12: row 2 again") << 12;
    QTest::newRow("21: row 1 a third time") << 21;
}

void GameTest::ring() {
    QFETCH(int, attempts);
    GameFixture game;
    game.show();
    const TForm1 &form = game.form();
    const Player player(game.form(), u"0375"_s);
    player.play(u"start"_s);
    // The guesses all differ, so the text of a row tells which attempt wrote it.
    const QStringList guesses = missesOf0375(attempts);
    for (const QString &guess : guesses) player.play(guess + u" go"_s);

    // Each row holds the latest attempt that fell on it; one mark per ten attempts.
    const QString lapMarks[] = {u" "_s, u"!"_s, u"\""_s};
    // Index 0 stays unused so that the index is the row number.
    QString expected[11];
    // Going up through the attempts lets a later one overwrite an earlier one, as the ring does.
    // After 21 attempts row 1 expects attempt 21 with the third mark, and rows 2 to 10 expect
    // attempts 12 to 20 with "!". The three marks reach as far as attempt 30.
    for (int attempt = 1; attempt <= attempts; ++attempt)
        expected[(attempt - 1) % 10 + 1] =
            zeroScoreRow(guesses[attempt - 1], lapMarks[(attempt - 1) / 10]);
    for (int row = 1; row <= 10; ++row) QCOMPARE(HistoryRow(form, row)->text(), expected[row]);
    QCOMPARE(form.lblCount->text(), countLine(attempts + 1));
    QCOMPARE(tryNo, attempts + 1);
    for (int position = 1; position <= 4; ++position)
        QCOMPARE(GuessPanel(form, position)->text(), QString());
}

// The column "before" is a script that brings the game to the state in question, and "refused" is
// the one step that must change nothing there. "inProgress" states whether a game should be
// running at that point.
void GameTest::refusals_data() {
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("inProgress");
    QTest::addColumn<QString>("refused");

    const QString h4 = u"0375"_s, h5 = u"01234"_s, h7 = u"0891234"_s;
    const QString won = u"start 0375 go"_s, gaveUp = u"start 12 kosan"_s;
    QTest::newRow("no game yet: digit") << h4 << QString() << false << u"1"_s;
    QTest::newRow("no game yet: back") << h4 << QString() << false << u"back"_s;
    QTest::newRow("no game yet: GO") << h4 << QString() << false << u"go"_s;
    QTest::newRow("no game yet: give-up") << h4 << QString() << false << u"kosan"_s;
    QTest::newRow("after a win: digit") << h4 << won << false << u"1"_s;
    QTest::newRow("after a win: back") << h4 << won << false << u"back"_s;
    // The winning guess still fills its four panels, so GO is refused here because the game is
    // over and not because digits are missing.
    QTest::newRow("after a win: GO") << h4 << won << false << u"go"_s;
    QTest::newRow("after a win: give-up") << h4 << won << false << u"kosan"_s;
    QTest::newRow("after a give-up: digit") << h4 << gaveUp << false << u"3"_s;
    QTest::newRow("after a give-up: back") << h4 << gaveUp << false << u"back"_s;
    // The guess is complete before the give-up, for the same reason: an incomplete one would be
    // refused even in a running game.
    QTest::newRow("after a give-up: GO") << h4 << u"start 1234 kosan"_s << false << u"go"_s;
    QTest::newRow("second give-up") << h4 << u"start kosan"_s << false << u"kosan"_s;
    QTest::newRow("repeated digit") << h4 << u"start 7"_s << true << u"7"_s;
    QTest::newRow("repeated first digit") << h4 << u"start 123"_s << true << u"1"_s;
    QTest::newRow("repeated 0") << h4 << u"start 0"_s << true << u"0"_s;
    // 5 is not among the digits entered, so the refusal comes from the full guess and not from a
    // repeat. The rows for 5 and 7 digits pick their extra digit the same way.
    QTest::newRow("complete guess") << h4 << u"start 1234"_s << true << u"5"_s;
    QTest::newRow("complete guess at 5 digits") << h5 << u"L5 start 12345"_s << true << u"6"_s;
    QTest::newRow("complete guess at 7 digits") << h7 << u"L7 start 1234567"_s << true << u"8"_s;
    QTest::newRow("back at position 1") << h4 << u"start"_s << true << u"back"_s;
    QTest::newRow("back at position 1 after a miss")
        << h4 << u"start 1246 go"_s << true << u"back"_s;
    // Two steps back empty the guess; the third has nothing left to remove.
    QTest::newRow("back past the first digit")
        << h4 << u"start 12 back back"_s << true << u"back"_s;
    QTest::newRow("GO on no digit") << h4 << u"start"_s << true << u"go"_s;
    QTest::newRow("GO incomplete") << h4 << u"start 135"_s << true << u"go"_s;
    // The guess was complete once, but back leaves 135, so GO has to go by the digits entered now.
    QTest::newRow("GO on a guess shortened by back")
        << h4 << u"start 1350 back"_s << true << u"go"_s;
    QTest::newRow("GO incomplete at 7 digits") << h7 << u"L7 start 123456"_s << true << u"go"_s;
}

void GameTest::refusals() {
    QFETCH(QString, hidden);
    QFETCH(QString, before);
    QFETCH(bool, inProgress);
    QFETCH(QString, refused);
    GameFixture game;
    game.show();
    const Player player(game.form(), hidden);
    player.play(before);
    // Checks that the script really reached the intended state; a refusal seen in some other state
    // would prove nothing.
    QCOMPARE(playing, inProgress);
    const QStringList unchanged = Snapshot(game.form());

    player.play(refused);
    QCOMPARE(Snapshot(game.form()), unchanged);
}

// The misses are separated by spaces and played in order before the hidden number itself; an empty
// string means a win at the first attempt.
void GameTest::winningGame_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("misses");

    QTest::newRow("4 digits, first attempt") << 4 << u"0375"_s << QString();
    QTest::newRow("7 digits, first attempt") << 7 << u"0891234"_s << QString();
    QTest::newRow("4 digits") << 4 << u"0375"_s << u"1350 5037 0357"_s;
    QTest::newRow("5 digits") << 5 << u"92061"_s << u"12345 90612 92016"_s;
    QTest::newRow("6 digits") << 6 << u"071543"_s << u"123456 701543 071534 071542"_s;
    QTest::newRow("7 digits") << 7 << u"0891234"_s << u"1234567 8091234 0891243"_s;
}

void GameTest::winningGame() {
    QFETCH(int, level);
    QFETCH(QString, hidden);
    QFETCH(QString, misses);
    GameFixture game;
    game.show();
    const TForm1 &form = game.form();
    const Player player(game.form(), hidden);
    player.play(u"L"_s + QString::number(level) + u" start"_s);
    // Without SkipEmptyParts an empty string would split into one empty entry, and the
    // first-attempt rows would count a miss that was never played.
    const QStringList guesses = misses.split(u' ', Qt::SkipEmptyParts);
    for (const QString &guess : guesses) player.play(guess + u" go"_s);
    // The rows are read before the winning guess, because a win must leave them alone: it writes
    // no history row.
    QStringList rows;
    for (int row = 1; row <= 10; ++row) rows << HistoryRow(form, row)->text();

    player.play(hidden + u" go"_s);

    QCOMPARE(form.lblKekka->text(), kWinPrefix + hidden);
    QCOMPARE(form.pnlHit->text(), QString::number(level));
    QCOMPARE(form.pnlBlow->text(), u"0"_s);
    for (int position = 1; position <= level; ++position)
        QCOMPARE(GuessPanel(form, position)->text(), hidden.mid(position - 1, 1));
    // At seven digits this loop has nothing to do.
    for (int position = level + 1; position <= 7; ++position)
        QCOMPARE(GuessPanel(form, position)->text(), kOutOfLevel);
    // The winning attempt does not move the count on: after three misses it stays at 4.
    QCOMPARE(form.lblCount->text(), countLine(guesses.size() + 1));
    for (int row = 1; row <= 10; ++row) {
        QCOMPARE(HistoryRow(form, row)->text(), rows[row - 1]);
        QCOMPARE(HistoryRow(form, row)->text().isEmpty(), row > guesses.size());
    }
    // The level texts start at four digits, so level 4 is index 0.
    QCOMPARE(form.lblLevel->text(), kLevelTexts[level - 4]);
    for (int item = 4; item <= 7; ++item)
        QCOMPARE(LevelItem(form, item)->isChecked(), item == level);
    QVERIFY(!playing);
    QCOMPARE(tryNo, guesses.size() + 1);
}

void GameTest::giveUp_data() {
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("steps");

    QTest::newRow("right after Start, 4 digits") << u"0375"_s << u"start"_s;
    QTest::newRow("right after Start, 5 digits") << u"04719"_s << u"L5 start"_s;
    QTest::newRow("right after Start, 7 digits") << u"0891234"_s << u"L7 start"_s;
    // Here the give-up finds a score, a history row and the two digits 9 and 6 already entered.
    QTest::newRow("mid-guess after a miss") << u"0375"_s << u"start 1350 go 96"_s;
}

// A give-up writes the result line and ends the game; every other cell keeps what it showed.
void GameTest::giveUp() {
    QFETCH(QString, hidden);
    QFETCH(QString, steps);
    GameFixture game;
    game.show();
    const Player player(game.form(), hidden);
    player.play(steps);
    // The expected state is the one just before the give-up with two lines replaced, so a change
    // in any other line fails the comparison.
    QStringList expected = Snapshot(game.form());
    ReplaceLine(expected, u"lblKekka"_s, kGiveUpPrefix + hidden);
    ReplaceLine(expected, u"playing"_s, u"0"_s);

    player.play(u"kosan"_s);
    QCOMPARE(Snapshot(game.form()), expected);
}

// "mark" is what the row's text must end in, and "shown" is what must be seen on screen. The
// mark's code is 32 plus the number of full laps, cut to one byte: attempt 60 gives 32 + 59 / 10 =
// 37, which is "%".
void GameTest::lapMarks_data() {
    QTest::addColumn<int>("attempt");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("shown");

    const QString none;
    QTest::newRow("10: space") << 10 << u" "_s << u" "_s;
    QTest::newRow("11: !") << 11 << u"!"_s << u"!"_s;
    QTest::newRow("60: %") << 60 << u"%"_s << u"%"_s;
    // "&" underlines the character after it, and there is none.
    QTest::newRow("61: &") << 61 << u"&"_s << none;
    QTest::newRow("70: &") << 70 << u"&"_s << none;
    QTest::newRow("71: '") << 71 << u"'"_s << u"'"_s;
    QTest::newRow("941: ~") << 941 << u"~"_s << u"~"_s;
    QTest::newRow("950: ~") << 950 << u"~"_s << u"~"_s;
    // 32 + 950 / 10 = 127. For this code, for 9F and for A0 the row's text ends right after the
    // bracket.
    QTest::newRow("951: code 127") << 951 << none << none;
    QTest::newRow("1280: lead byte 9F") << 1280 << none << none;
    QTest::newRow("1281: code A0") << 1281 << none << none;
    // Codes A1 to DF stand for the half-width katakana U+FF61 to U+FF9F in the same order: 32 +
    // 1290 / 10 = 161 is A1, and 32 + 1919 / 10 = 223 is DF.
    const QString firstKatakana(QChar(0xFF61)), lastKatakana(QChar(0xFF9F));
    QTest::newRow("1291: code A1") << 1291 << firstKatakana << firstKatakana;
    QTest::newRow("1920: code DF") << 1920 << lastKatakana << lastKatakana;
    QTest::newRow("1921: lead byte E0") << 1921 << none << none;
    QTest::newRow("2240: code FF") << 2240 << none << none;
    // 32 + 2240 / 10 = 256, which wraps to 0 in one byte. Attempt 2561 gives 288, which wraps to
    // 32, the space the cycle began with.
    QTest::newRow("2241: code 0") << 2241 << none << none;
    QTest::newRow("2561: space again") << 2561 << u" "_s << u" "_s;
}

void GameTest::lapMarks() {
    QFETCH(int, attempt);
    QFETCH(QString, mark);
    QFETCH(QString, shown);
    GameFixture game;
    game.show();
    const TForm1 &form = game.form();
    const Player player(game.form(), u"0375"_s);
    player.play(u"start"_s);
    // This has to stand before the guess, since the row, its mark and the count checked below all
    // follow from this number.
    tryNo = attempt;  // where a long game of misses would have got to by now

    player.play(u"1246 go"_s);

    TLabel *const row = rowOfAttempt(form, attempt);
    QCOMPARE(row->text(), zeroScoreRow(u"1246"_s, mark));
    QCOMPARE(form.lblCount->text(), countLine(attempt + 1));
    // Where both are the same, the text comparison has said enough. The two "&" rows go on to
    // compare pixels.
    if (shown == mark) return;
    // Painted before the caption is replaced; the same label then shows the text without its mark,
    // so font, size and place are equal in both images.
    const QImage onScreen = painted(row);
    row->setCaption(zeroScoreRow(u"1246"_s, shown));
    QCOMPARE(onScreen, painted(row));
    // The row is wide enough that any mark painted there would show.
    row->setCaption(zeroScoreRow(u"1246"_s, u"!"_s));
    QVERIFY(onScreen != painted(row));
}

QTEST_MAIN(GameTest)
#include "test_game.moc"
