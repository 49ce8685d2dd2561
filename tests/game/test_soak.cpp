// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Long random sessions through the real window: mouse clicks on every key, button and level
// item, and keys typed at whatever has the focus. After every event the game state must keep
// its rules, agree with an independent reference of the game, and every display cell must show
// what the state says.
//
// ZOLVENDA_SOAK_SEED=N replays a session; ZOLVENDA_SOAK_MINUTES=M plays for M minutes instead
// of the fixed number of events.
#include <QMenu>
#include <QMenuBar>
#include <QStringDecoder>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "fixture.h"
#include "game_texts.h"

namespace {

using Rng = std::mt19937_64;

// Both marathons start inside this budget, after events 80,000 and 160,000. If the second one is
// still running at event 200,000, finished() lets the session go on until it is done.
constexpr long kDefaultEvents = 200'000;
constexpr quint64 kDefaultSeed = 20240508;
// Past this many attempts the lap mark has gone through "&", code 127 and back to 0.
constexpr int kMarathonAttempts = 2'300;
// nextPlan multiplies this by the number of finished marathons plus one, so the first becomes due
// after event 80,000 and the second after 160,000.
constexpr long kEventsBetweenMarathons = 80'000;

const QString kScoreOpen = QStringLiteral("  (");

// Valid for 0 to 9 only, since the digit is added to the code of '0' without a check.
QString digitText(int digit) { return QString(QChar(u'0' + digit)); }

QString decimal(int value) { return QString::fromLatin1(QByteArray::number(value)); }

// One byte of the Japanese Windows code page (932) on its own, as that code page's table has it:
// ICU's, through Qt, on Linux; Windows' own on Windows, where Qt has no ICU.
QString decodedFromCodePage932(char byte) {
#ifdef Q_OS_WIN
    wchar_t wide[2];
    // MB_ERR_INVALID_CHARS makes a byte that is no complete character fail with length 0, which
    // becomes an empty string. The clamp keeps a negative length out of fromWCharArray, where -1
    // would mean a null-terminated array.
    const int length = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, &byte, 1, wide, 2);
    return QString::fromWCharArray(wide, std::max(length, 0));
#else
    // A new stateless decoder for each byte, so that a lead byte of a two-byte character cannot
    // wait for the next call and change what that one decodes.
    QStringDecoder decoder("windows-31j", QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(&byte, 1));
#endif
}

bool codePage932Known() {
#ifdef Q_OS_WIN
    return IsValidCodePage(932);
#else
    return QStringDecoder("windows-31j").isValid();
#endif
}

// What a caption shows for a one-byte character code of the Japanese Windows code page: the
// printable characters as themselves, everything else as nothing.
QString shownCharacter(int code) {
    // The table is built once, on the first call. Control codes such as 0 and 127 are not
    // printable and get an empty string, so a row with such a mark simply ends after the closing
    // bracket.
    static const std::vector<QString> shown = [] {
        std::vector<QString> table;
        for (int c = 0; c < 256; ++c) {
            const QString decoded = decodedFromCodePage932(static_cast<char>(c));
            table.push_back(decoded.size() == 1 && decoded[0].isPrint() ? decoded : QString());
        }
        return table;
    }();
    // The code indexes the table unchecked and must lie in 0 to 255; the modulo in lapCode sees to
    // that.
    return shown[code];
}

// The mark moves on by one code after ten attempts, starting at the space. Attempts 1 to 10 give
// 32, attempts 61 to 70 give 38 ("&"), attempts 951 to 960 give 127, and from attempt 2241 the sum
// reaches 256 and wraps to 0.
int lapCode(int attempt) { return (32 + (attempt - 1) / 10) % 256; }

QString historyRow(const QString &digits, int hits, int blows, int attempt) {
    // With digits 1234, one hit, two blows and attempt 11 this gives "1234  (1-2)!".
    return digits + kScoreOpen + decimal(hits) + u'-' + decimal(blows) + u')' +
           shownCharacter(lapCode(attempt));
}

// Ten rows are reused in turn: attempt 1 goes to row 1, attempt 10 to row 10, and attempt 11 to
// row 1 again. A plain remainder would give 0 for the multiples of ten.
int rowOf(int attempt) { return attempt % 10 == 0 ? 10 : attempt % 10; }

// A guess has been evaluated since the last Start: its digits are texts.
bool evaluated(const GameState &s) { return !s.guessTexts[0].isEmpty(); }

// ---- The reference: the game's rules, written again from scratch

enum class Op { None, Digit, Back, Go, GiveUp, Start, Level, Close };

struct Action {
    Op op = Op::None;
    int arg = 0;  // the digit or the level
};

// A plain value type, so afterEvent can copy it, apply a possible action to the copy and keep the
// copy that agrees with the window. The members from gameLevel down mean something only once
// started is set, and the checks skip them until then.
struct Reference {
    int level = 4;
    // Kept apart from level because a finished game leaves its answer and score on show while
    // another level may already be chosen.
    int gameLevel = 0;  // the level of the last Start, 0 before the first
    bool playing = false;
    bool started = false;
    // Set by Start and cleared by choosing a level outside a game, which empties the guess cells
    // although the digits stay in the state.
    bool panelsShowGuess = false;
    int answer[7] = {};
    int guess[7] = {};
    // inputPos is the 1-based place of the next digit. It runs from 1 for an empty guess to level
    // + 1 for a full one, and only the places before it count as typed.
    int inputPos = 0, tryNo = 0, hits = 0, blows = 0;
    // A copy of its own, because guess is overwritten as soon as the next attempt is typed.
    int evaluated[7] = {};
    bool anyEvaluation = false;
    QString rows[10];

    void apply(const Action &action, const std::vector<int> &draw) {
        switch (action.op) {
            case Op::Digit:
                return digit(action.arg);
            case Op::Back:
                return back();
            case Op::Go:
                return go();
            case Op::GiveUp:
                playing = false;
                return;
            case Op::Start:
                return start(draw);
            case Op::Level:
                return chooseLevel(action.arg);
            case Op::None:
            case Op::Close:
                return;
        }
    }

    void chooseLevel(int n) {
        // Ignored during a game, so level and gameLevel stay equal from Start until the game ends.
        // The digit loops below rely on that.
        if (playing) return;
        level = n;
        panelsShowGuess = false;
    }

    void start(const std::vector<int> &draw) {
        if (playing) return;
        std::set<int> taken;
        int filled = 0;
        // Takes the drawn values in order and skips repeats. At level 4 a draw of 3, 3, 8, 0, 3, 5
        // gives the number 3805. The draw must hold at least level different values; scriptDraw
        // ensures it by ending with all ten digits.
        for (int value : draw) {
            if (filled == level) break;
            if (taken.insert(value).second) answer[filled++] = value;
        }
        playing = started = panelsShowGuess = true;
        gameLevel = level;
        inputPos = tryNo = 1;
        // The hits and blows of the previous game are left as they are; clearing this flag is what
        // keeps checkAgainstReference from comparing them.
        anyEvaluation = false;
        for (QString &row : rows) row.clear();
    }

    void digit(int d) {
        if (!playing || inputPos > level) return;
        // Looks only at places before inputPos, so a digit taken away with Back can be typed
        // again. After 1, 2 and Back, the 2 is still stored in guess[1] but no longer blocks a new
        // 2.
        for (int p = 0; p < inputPos - 1; ++p)
            if (guess[p] == d) return;
        guess[inputPos++ - 1] = d;
    }

    void back() {
        if (playing && inputPos > 1) --inputPos;
    }

    void go() {
        // Accepts a full guess only: at level 4 inputPos must be 5. Anything shorter leaves the
        // whole state unchanged.
        if (!playing || inputPos != level + 1) return;
        hits = blows = 0;
        // Both numbers have distinct digits, so each guessed digit matches at most one answer
        // digit and is counted at most once. For answer 1234 and guess 1325, the 1 is a hit, 3 and
        // 2 are blows and 5 counts for nothing: 1-2.
        for (int p = 0; p < level; ++p)
            for (int q = 0; q < level; ++q)
                if (guess[p] == answer[q]) ++(p == q ? hits : blows);
        std::copy(guess, guess + 7, evaluated);
        anyEvaluation = true;
        // A win returns before a history row is written and before tryNo and inputPos change, so
        // tryNo stays at the number of the winning attempt.
        if (hits == level) {
            playing = false;
            return;
        }
        // The row and its lap mark belong to the attempt just made, so this has to come before
        // tryNo is raised.
        rows[rowOf(tryNo) - 1] = historyRow(guessDigitsText(), hits, blows, tryNo);
        ++tryNo;
        inputPos = 1;
    }

    QString guessDigitsText() const {
        QString text;
        for (int p = 0; p < level; ++p) text += digitText(guess[p]);
        return text;
    }
};

// ---- Checks; each returns what is wrong, or nothing

class Failures {
  public:
    // The message is only put together for a failure: the checks run after every event.
    template <class Message>
    void expect(bool ok, Message message) {
        // Keeps the first failure only. Later ones are often consequences of it, so the order of
        // the checks decides which message is reported.
        if (!ok && first_.isEmpty()) first_ = message();
    }
    void expectText(const QString &shown, const QString &wanted, const char *cell) {
        expect(shown == wanted, [&] {
            return QStringLiteral("%1 shows \"%2\", expected \"%3\"")
                .arg(QLatin1String(cell), shown, wanted);
        });
    }
    const QString &first() const { return first_; }

  private:
    QString first_;
};

// A count of 0 passes, which is the case of an empty guess with inputPos at 1.
bool distinctDigits(const int *cells, int count) {
    std::set<int> seen;
    for (int i = 0; i < count; ++i)
        if (cells[i] < 0 || cells[i] > 9 || !seen.insert(cells[i]).second) return false;
    return true;
}

// Rules that follow from the states before and after one event, without knowing which action took
// place. gameLevel is the level of the game whose texts are in the state, or 0 before the first
// Start.
void checkInvariants(const GameState &before, const GameState &s, int gameLevel, Failures &f) {
    f.expect(s.digitCount >= 4 && s.digitCount <= 7,
             [&] { return QStringLiteral("digitCount %1").arg(s.digitCount); });
    f.expect(s.playingByte <= 1,
             [&] { return QStringLiteral("playing byte %1").arg(s.playingByte); });
    if (before.playing() && s.playing())
        f.expect(s.digitCount == before.digitCount,
                 [&] { return QStringLiteral("level changed during a game"); });
    if (s.playing()) {
        f.expect(distinctDigits(s.answerDigits, s.digitCount),
                 [&] { return QStringLiteral("hidden number not distinct"); });
        f.expect(s.inputPos >= 1 && s.inputPos <= s.digitCount + 1,
                 [&] { return QStringLiteral("inputPos %1").arg(s.inputPos); });
        f.expect(distinctDigits(s.guessDigits, s.inputPos - 1),
                 [&] { return QStringLiteral("guess not distinct"); });
        f.expect(s.tryNo >= 1, [&] { return QStringLiteral("tryNo %1").arg(s.tryNo); });
        // A miss raises the attempt by one, a Start sets it back to 1, and other input leaves it
        // alone.
        f.expect(s.tryNo == before.tryNo || s.tryNo == before.tryNo + 1 || s.tryNo == 1, [&] {
            return QStringLiteral("tryNo jumped from %1 to %2").arg(before.tryNo).arg(s.tryNo);
        });
    }
    if (!before.playing() && !s.playing()) {
        // Outside a game neither digits, Back nor Go may have an effect. A Start is not caught
        // here, because playing is then set in the state after the event.
        bool kept = s.inputPos == before.inputPos && s.tryNo == before.tryNo &&
                    s.hitCount == before.hitCount && s.blowCount == before.blowCount;
        for (int i = 0; i < 7; ++i) kept = kept && s.guessDigits[i] == before.guessDigits[i];
        f.expect(kept, [&] { return QStringLiteral("state changed outside a game"); });
    }
    if (gameLevel == 0) return;
    for (int i = 0; i < 7; ++i) {
        // The answer texts are compared during the game too, not just once the result line shows
        // them. Places beyond the game's level must be empty.
        f.expect(
            s.answerTexts[i] == (i < gameLevel ? digitText(s.answerDigits[i]) : QString()), [&] {
                return QStringLiteral("answerTexts[%1] is \"%2\"").arg(i).arg(s.answerTexts[i]);
            });
        if (i >= gameLevel)
            f.expect(s.guessTexts[i].isEmpty(),
                     [&] { return QStringLiteral("guessTexts[%1] set").arg(i); });
        else
            f.expect(s.guessTexts[i].isEmpty() == !evaluated(s), [&] {
                return QStringLiteral("guessTexts[%1] is \"%2\"").arg(i).arg(s.guessTexts[i]);
            });
    }
    if (evaluated(s)) {
        f.expect(s.hitCount >= 0 && s.blowCount >= 0 && s.hitCount + s.blowCount <= gameLevel,
                 [&] { return QStringLiteral("score %1-%2").arg(s.hitCount).arg(s.blowCount); });
    }
}

void checkAgainstReference(const GameState &s, const Reference &r, Failures &f) {
    f.expect(s.digitCount == r.level, [&] {
        return QStringLiteral("digitCount %1, expected %2").arg(s.digitCount).arg(r.level);
    });
    f.expect(s.playing() == r.playing,
             [&] { return QStringLiteral("playing is %1").arg(s.playing()); });
    // Before the first Start the reference knows nothing about the remaining members, so only the
    // level and the playing flag are compared.
    if (!r.started) return;
    f.expect(s.inputPos == r.inputPos, [&] {
        return QStringLiteral("inputPos %1, expected %2").arg(s.inputPos).arg(r.inputPos);
    });
    f.expect(s.tryNo == r.tryNo,
             [&] { return QStringLiteral("tryNo %1, expected %2").arg(s.tryNo).arg(r.tryNo); });
    for (int p = 0; p < r.gameLevel; ++p)
        f.expect(s.answerDigits[p] == r.answer[p],
                 [&] { return QStringLiteral("hidden digit %1 differs").arg(p + 1); });
    // Digits from inputPos on are leftovers of earlier input, which the state and the reference
    // need not share.
    for (int p = 0; p < r.inputPos - 1; ++p)
        f.expect(s.guessDigits[p] == r.guess[p],
                 [&] { return QStringLiteral("guess digit %1 differs").arg(p + 1); });
    // Without an evaluation in this game, the hits and blows of the reference may still be those
    // of the game before.
    if (!r.anyEvaluation) return;
    f.expect(s.hitCount == r.hits && s.blowCount == r.blows, [&] {
        return QStringLiteral("score %1-%2, expected %3-%4")
            .arg(s.hitCount)
            .arg(s.blowCount)
            .arg(r.hits)
            .arg(r.blows);
    });
    for (int p = 0; p < r.gameLevel; ++p)
        f.expect(s.guessTexts[p] == digitText(r.evaluated[p]), [&] {
            return QStringLiteral("guessTexts[%1] is not the last evaluated guess").arg(p);
        });
}

QString joinedDigits(const QString (&texts)[7]) {
    QString line;
    for (const QString &text : texts) line += text;
    return line;
}

// Derives each caption from the state that has just been compared with the reference. The
// reference adds what the state does not tell: whether a game was ever started, whether the cells
// show the guess, and the rows.
void checkDisplay(const TForm1 &form, const GameState &s, const Reference &r, Failures &f) {
    for (int p = 1; p <= 7; ++p) {
        QString wanted = kOutOfLevel;
        // Uses the chosen level, not that of the last game: after a 7-digit game, choosing level 4
        // puts cells 5 to 7 out of the level and empties the first four. Within the level, only
        // typed places show a digit.
        if (p <= s.digitCount)
            wanted =
                r.panelsShowGuess && p < s.inputPos ? digitText(s.guessDigits[p - 1]) : QString();
        f.expectText(GuessPanel(form, p)->caption(), wanted, "a guess panel");
    }
    f.expectText(form.lblLevel->caption(), kLevelTexts[s.digitCount - 4], "lblLevel");
    for (int level = 4; level <= 7; ++level)
        f.expect(LevelItem(form, level)->isChecked() == (level == s.digitCount),
                 [&] { return QStringLiteral("check mark of the %1-digit item").arg(level); });

    const bool scored = r.started && evaluated(s);
    f.expectText(form.pnlHit->caption(), scored ? decimal(s.hitCount) : QString(), "pnlHit");
    f.expectText(form.pnlBlow->caption(), scored ? decimal(s.blowCount) : QString(), "pnlBlow");
    f.expectText(form.lblCount->caption(), r.started ? kCountPrefix + decimal(s.tryNo) : QString(),
                 "lblCount");
    // Stays empty until the first Start. After that it is the start line during a game, and the
    // win or give-up prefix with the hidden number once the game is over.
    QString result;
    if (r.started && s.playing())
        result = kStartLine;
    else if (r.started)
        result = (scored && s.hitCount == r.gameLevel ? kWinPrefix : kGiveUpPrefix) +
                 joinedDigits(s.answerTexts);
    f.expectText(form.lblKekka->caption(), result, "lblKekka");

    // A miss raises tryNo, so its row is that of tryNo - 1. This builds the row from the window's
    // own state, while the loop below compares all ten rows with those the reference has
    // collected.
    const bool lastEvaluationMissed = scored && s.tryNo > 1 && s.hitCount < r.gameLevel;
    if (lastEvaluationMissed)
        f.expectText(HistoryRow(form, rowOf(s.tryNo - 1))->caption(),
                     historyRow(joinedDigits(s.guessTexts), s.hitCount, s.blowCount, s.tryNo - 1),
                     "the row of the last miss");
    for (int row = 0; row < 10; ++row)
        f.expectText(HistoryRow(form, row + 1)->caption(), r.rows[row], "a history row");
}

// ---- Events

enum class Kind { Button, LevelItem, MenuDismissed, Key, Spot, CloseButton, ExitItem };

struct Event {
    Kind kind;
    int index = 0;  // button index, level, key index or spot index
};

struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *name;
};

// Events refer to these keys by index and pick from the size of the list, so adding, removing or
// moving an entry changes what a given seed plays.
std::vector<KeyStroke> soakKeys() {
    std::vector<KeyStroke> keys = {
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_Return, Qt::NoModifier, "Return"},
        {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},
        {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    };
    static const char *const digitNames[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int d = 0; d < 10; ++d)
        keys.push_back({Qt::Key(Qt::Key_0 + d), Qt::NoModifier, digitNames[d]});
    // Every letter but C, which is the close button's key.
    static const char *const letterNames[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                              "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                              "S", "T", "U", "V", "W", "X", "Y", "Z"};
    for (int l = 0; l < 26; ++l) {
        if (l == 'C' - 'A') continue;
        keys.push_back({Qt::Key(Qt::Key_A + l), Qt::NoModifier, letterNames[l]});
        keys.push_back({Qt::Key(Qt::Key_A + l), Qt::ShiftModifier, letterNames[l]});
    }
    return keys;
}

const std::vector<KeyStroke> &keys() {
    static const std::vector<KeyStroke> all = soakKeys();
    return all;
}

// The fourteen game buttons, each with what it does in the game.
struct GameButton {
    // The same table tells perform where to click and candidates which action belongs to the
    // button with the focus.
    TButton *TForm1::*member;
    const char *name;
    Action action;
};

const GameButton kButtons[] = {
    {&TForm1::btn1, "btn1", {Op::Digit, 1}},       {&TForm1::btn2, "btn2", {Op::Digit, 2}},
    {&TForm1::btn3, "btn3", {Op::Digit, 3}},       {&TForm1::btn4, "btn4", {Op::Digit, 4}},
    {&TForm1::btn5, "btn5", {Op::Digit, 5}},       {&TForm1::btn6, "btn6", {Op::Digit, 6}},
    {&TForm1::btn7, "btn7", {Op::Digit, 7}},       {&TForm1::btn8, "btn8", {Op::Digit, 8}},
    {&TForm1::btn9, "btn9", {Op::Digit, 9}},       {&TForm1::btn0, "btn0", {Op::Digit, 0}},
    {&TForm1::btnModoru, "btnModoru", {Op::Back}}, {&TForm1::btnGO, "btnGO", {Op::Go}},
    {&TForm1::btnKosan, "btnKosan", {Op::GiveUp}}, {&TForm1::btnStart, "btnStart", {Op::Start}},
};
constexpr int kButtonCount = int(std::size(kButtons));
// These are positions in kButtons and must follow its order. noiseEvent also counts on the digits
// and Back filling the first eleven places.
constexpr int kBack = 10, kGo = 11, kGiveUp = 12, kStart = 13;
// The table runs from 1 to 9 and then 0, so digit 7 is at index 6 and digit 0 at index 9.
int digitButton(int d) { return d == 0 ? 9 : d - 1; }

// Cells where a click must change nothing. The events draw an index with pick(14), so that number
// has to follow the length of this list.
std::vector<QWidget *> spots(const TForm1 &f) {
    return {f.pnl1,     f.pnl4,     f.pnl7,     f.pnlHit,   f.pnlBlow,   f.Panel3, f.Panel4,
            f.lblKekka, f.lblCount, f.lblLevel, f.lblData1, f.lblData10, f.Label1, f.Label3};
}

QString describe(const Event &e) {
    switch (e.kind) {
        case Kind::Button:
            return QStringLiteral("click %1").arg(QLatin1String(kButtons[e.index].name));
        case Kind::LevelItem:
            return QStringLiteral("menu level %1").arg(e.index);
        case Kind::MenuDismissed:
            return e.index == 0 ? QStringLiteral("menu opened, Escape, Escape")
                                : QStringLiteral("menu opened, click beside it");
        case Kind::Key:
            return QStringLiteral("key %1%2")
                .arg(QLatin1String(keys()[e.index].modifiers & Qt::ShiftModifier ? "Shift+" : ""))
                .arg(QLatin1String(keys()[e.index].name));
        case Kind::Spot:
            return QStringLiteral("click display cell %1").arg(e.index);
        case Kind::CloseButton:
            return QStringLiteral("click BitBtn1");
        case Kind::ExitItem:
            return QStringLiteral("menu exit");
    }
    return {};
}

// ---- The session

class Session {
  public:
    Session(quint64 seed, long events, std::chrono::minutes minutes)
        : rng_(seed), seed_(seed), eventBudget_(events), minutes_(minutes) {}

    void run();

  private:
    // What the session is up to for a while. Chaos sends random input for chaosEvents events; the
    // other types play one game at the given level, with misses wrong guesses first, and then win
    // or give up.
    struct Plan {
        enum Type { Chaos, Win, GiveUp, Marathon } type = Chaos;
        int level = 4;
        int misses = 0;
        long chaosEvents = 0;
        // Set when the plan clicks Start. It tells a game still to be started from one already
        // over, and a game of this plan from one left running earlier.
        bool begun = false;
        // The attempt that target was chosen for. Attempts start at 1, so the initial 0 makes the
        // first one choose a target.
        int targetAttempt = 0;
        int target[7] = {};
    };

    bool finished() const;
    void openGame();
    void nextPlan();
    Event nextEvent();
    Event chaosEvent();
    Event noiseEvent();
    Event directedEvent();
    void chooseTarget();
    std::vector<Action> candidates(const Event &e) const;
    void perform(const Event &e);
    void clickWidget(QWidget *widget);
    bool openMenu(QMenu *menu, QWidget *from, QAction *entry);
    void chooseMenuEntry(QMenu *menu, QAction *entry);
    std::vector<int> scriptDraw();
    bool afterEvent(const Event &e, const GameState &before, const std::vector<int> &draw,
                    const std::vector<Action> &expected);
    void fail(const QString &why);
    // Gives 0 to n - 1, so n must be at least 1. The standard leaves the algorithm of the
    // distributions open, so a seed may play a different session with another standard library.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    // The one source for plans, events, targets and hidden numbers. An extra or missing call
    // anywhere shifts everything drawn after it and changes what a seed replays.
    Rng rng_;
    quint64 seed_;
    long eventBudget_;
    std::chrono::minutes minutes_;
    std::chrono::steady_clock::time_point startedAt_ = std::chrono::steady_clock::now();
    std::unique_ptr<GameFixture> game_;
    Reference reference_;
    Plan plan_;
    std::deque<QString> recent_;
    long eventNo_ = 0;
    bool failed_ = false;
    int marathonsDone_ = 0;
    int longestGame_ = 0;
    int closes_ = 0;
    std::set<int> levelsWon_, levelsGivenUp_;

    TForm1 &form() const { return game_->form(); }
};

bool Session::finished() const {
    // Required in both modes, so a short time or a spent budget does not end the session before
    // two marathons are done.
    const bool enoughAttempts = marathonsDone_ >= 2;
    if (minutes_.count() > 0)
        return enoughAttempts && std::chrono::steady_clock::now() - startedAt_ >= minutes_;
    return enoughAttempts && eventNo_ >= eventBudget_;
}

void Session::openGame() {
    // The old fixture is destroyed before the new one is built; a plain assignment would build the
    // new one while the old still exists.
    game_.reset();
    game_ = std::make_unique<GameFixture>();
    game_->show();
    form().activateWindow();
    // A failure here leaves only openGame, and run() notices it through QTest::currentTestFailed
    // after the next event.
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    reference_ = Reference{};
}

void Session::run() {
    openGame();
    nextPlan();
    while (!failed_ && !finished()) {
        const Event e = nextEvent();
        const GameState before = GameState::Read();
        // Has to come before perform, because the meaning of Enter and Space depends on the widget
        // that has the focus before the key arrives.
        const std::vector<Action> expected = candidates(e);
        // Done for each event, not just for a click on Start, since a key may press Start as well
        // and the reference needs the same numbers.
        const std::vector<int> draw = scriptDraw();
        perform(e);
        vcl::testing::scriptRandom({});
        if (!afterEvent(e, before, draw, expected) || QTest::currentTestFailed()) return;
        if (++eventNo_ % 64 == 0) QCoreApplication::processEvents();
    }
    if (failed_) return;
    qInfo("soak: %ld events, seed %llu, longest game %d attempts, %d closes", eventNo_,
          static_cast<unsigned long long>(seed_), longestGame_, closes_);
    for (int level = 4; level <= 7; ++level) {
        // The sets are filled by any finished game, planned or random, so these checks show that
        // the session reached both endings at each of the four levels.
        QVERIFY2(levelsWon_.count(level), qPrintable(QStringLiteral("no win at %1").arg(level)));
        QVERIFY2(levelsGivenUp_.count(level),
                 qPrintable(QStringLiteral("no give-up at %1").arg(level)));
    }
    // So the lap mark has gone through "&", code 127 and 0.
    QVERIFY(longestGame_ > kMarathonAttempts);
}

// The hidden number of a Start comes from the session's own generator: random values, some
// of them repeats, then every digit once so the draw always ends inside the script.
std::vector<int> Session::scriptDraw() {
    std::vector<int> draw;
    // Between 0 and 11 random values come first, so some draws have repeats to skip while others
    // begin directly with the shuffled digits.
    const int randomPart = pick(12);
    std::vector<int> tail = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    draw.reserve(randomPart + tail.size());
    for (int i = 0; i < randomPart; ++i) draw.push_back(pick(10));
    std::shuffle(tail.begin(), tail.end(), rng_);
    draw.insert(draw.end(), tail.begin(), tail.end());
    vcl::testing::scriptRandom(draw);
    return draw;
}

void Session::nextPlan() {
    plan_ = Plan{};
    const int roll = pick(100);
    plan_.level = 4 + pick(4);
    // Checked only when a new plan is due, so a marathon begins at the first change of plan past
    // the threshold. The roll decides otherwise: 55 in 100 chaos, 25 a win, 20 a give-up.
    if (eventNo_ > kEventsBetweenMarathons * (marathonsDone_ + 1)) {
        static const int kMarathonLevels[] = {4, 7, 5, 6};
        plan_.type = Plan::Marathon;
        plan_.level = kMarathonLevels[marathonsDone_ % 4];
        // Between 2,320 and 2,419 misses, so the win comes at attempt 2,321 or later, past the
        // mark that afterEvent and the final check ask for.
        plan_.misses = kMarathonAttempts + 20 + pick(100);
    } else if (roll < 55) {
        plan_.type = Plan::Chaos;
        plan_.chaosEvents = 200 + pick(3000);
    } else if (roll < 80) {
        plan_.type = Plan::Win;
        plan_.misses = pick(40);
    } else {
        plan_.type = Plan::GiveUp;
        plan_.misses = pick(40);
    }
}

Event Session::nextEvent() {
    if (plan_.type == Plan::Chaos) {
        // When the chaos runs out, the event for this turn comes from directedEvent, whatever type
        // the new plan has.
        if (plan_.chaosEvents-- <= 0)
            nextPlan();
        else
            return chaosEvent();
    }
    return directedEvent();
}

// Everything the window takes, the rarer ones less often.
Event Session::chaosEvent() {
    // Out of 10,000 rolls, one closes the window by button and one by menu, 148 choose a level, 30
    // open and dismiss the menu, 520 click a display cell, 5,800 are keys and 3,500 are button
    // clicks.
    const int roll = pick(10'000);
    if (roll < 1) return {Kind::CloseButton};
    if (roll < 2) return {Kind::ExitItem};
    if (roll < 150) return {Kind::LevelItem, 4 + pick(4)};
    if (roll < 180) return {Kind::MenuDismissed, pick(2)};
    if (roll < 700) return {Kind::Spot, pick(14)};
    if (roll < 6500) return {Kind::Key, pick(int(keys().size()))};
    return {Kind::Button, pick(kButtonCount)};
}

// Harmless extra input mixed into a directed game: it may change the guess being composed,
// but never ends the game or leaves the window.
Event Session::noiseEvent() {
    const int roll = pick(100);
    if (roll < 30) return {Kind::Button, pick(11)};  // digit keys and Back
    // Noise is sent only while a game is running, when Start and the level items must have no
    // effect.
    if (roll < 36) return {Kind::Button, kStart};
    if (roll < 40) return {Kind::LevelItem, 4 + pick(4)};
    if (roll < 45) return {Kind::Spot, pick(14)};
    for (;;) {
        const int k = pick(int(keys().size()));
        const Qt::Key key = keys()[k].key;
        // Enter and Space press the focused button, which could be Go, give up or close, so
        // another key is drawn instead.
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)
            return {Kind::Key, k};
    }
}

void Session::chooseTarget() {
    const GameState s = GameState::Read();
    plan_.targetAttempt = s.tryNo;
    // With misses at 3, attempts 1 to 3 get a wrong target and attempt 4 the hidden number. A
    // give-up plan never aims at the hidden number.
    const bool winNow = plan_.type != Plan::GiveUp && s.tryNo > plan_.misses;
    if (winNow) {
        std::copy(s.answerDigits, s.answerDigits + 7, plan_.target);
        return;
    }
    std::vector<int> digits = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Any ten shuffled digits give a guess without repeats. They are shuffled again only if the
    // leading ones happen to be the hidden number, which would end the game too early.
    do {
        std::shuffle(digits.begin(), digits.end(), rng_);
    } while (std::equal(digits.begin(), digits.begin() + s.digitCount, s.answerDigits));
    std::copy(digits.begin(), digits.begin() + 7, plan_.target);
}

// Plays the plan's game by the shortest way, with some noise in between.
Event Session::directedEvent() {
    // Each call decides on one event from the current state alone, so noise that changed the guess
    // needs no bookkeeping.
    const GameState s = GameState::Read();
    if (!s.playing()) {
        // The planned game is over. nextPlan clears begun, so the nested nextEvent returns an
        // event instead of coming back here.
        if (plan_.begun) {
            nextPlan();
            return nextEvent();
        }
        if (s.digitCount != plan_.level) return {Kind::LevelItem, plan_.level};
        plan_.begun = true;
        return {Kind::Button, kStart};
    }
    if (!plan_.begun) return {Kind::Button, kGiveUp};  // a game left over from chaos
    const double noise = plan_.type == Plan::Marathon ? 0.15 : 0.35;
    if (chance(noise)) return noiseEvent();
    if (plan_.type == Plan::GiveUp && s.tryNo > plan_.misses) return {Kind::Button, kGiveUp};
    // tryNo changes only after a miss, so the target stays the same while the noise disturbs the
    // guess.
    if (plan_.targetAttempt != s.tryNo) chooseTarget();
    // Steps back until the typed part is a beginning of the target. With target 5182 and 58 typed,
    // the 8 is wrong, so Back comes first and the 1 follows.
    for (int p = 0; p < s.inputPos - 1; ++p)
        if (s.guessDigits[p] != plan_.target[p]) return {Kind::Button, kBack};
    if (s.inputPos <= s.digitCount)
        return {Kind::Button, digitButton(plan_.target[s.inputPos - 1])};
    return {Kind::Button, kGo};
}

// What the event may do to the game. Keys pressing the focused button may or may not be
// taken by the platform layer, so Enter allows both.
std::vector<Action> Session::candidates(const Event &e) const {
    switch (e.kind) {
        case Kind::Button:
            return {kButtons[e.index].action};
        case Kind::LevelItem:
            return {{Op::Level, e.index}};
        case Kind::CloseButton:
        case Kind::ExitItem:
            return {{Op::Close}};
        case Kind::MenuDismissed:
        case Kind::Spot:
            return {{Op::None}};
        case Kind::Key:
            break;
    }
    const Qt::Key key = keys()[e.index].key;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!enter && key != Qt::Key_Space) return {{Op::None}};
    QWidget *focus = QApplication::focusWidget();
    // Either outcome is accepted here; afterEvent sees from the window's visibility which one
    // happened.
    if (focus == form().BitBtn1) return {{Op::None}, {Op::Close}};
    for (const GameButton &button : kButtons)
        if (focus == form().*button.member)
            return enter ? std::vector<Action>{{Op::None}, button.action}
                         : std::vector<Action>{button.action};
    // With the focus on none of the buttons, Enter may still start a game, while Space must do
    // nothing.
    return enter ? std::vector<Action>{{Op::None}, {Op::Start}} : std::vector<Action>{{Op::None}};
}

void Session::clickWidget(QWidget *widget) {
    // Sent to the window at the widget's place rather than to the widget itself, so the window has
    // to find the target as it does for a real click.
    QTest::mouseClick(form().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(&form(), widget->rect().center()));
}

// Opens `menu` by clicking its entry in `from` (the menu bar or the parent menu).
bool Session::openMenu(QMenu *menu, QWidget *from, QAction *entry) {
    QRect place;
    if (auto *bar = qobject_cast<QMenuBar *>(from))
        place = bar->actionGeometry(entry);
    else
        place = static_cast<QMenu *>(from)->actionGeometry(entry);
    QTest::mouseClick(from->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      from->mapTo(from->window(), place.center()));
    // Waits up to a second for the menu. On false the caller leaves out the remaining clicks.
    return QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000);
}

void Session::chooseMenuEntry(QMenu *menu, QAction *entry) {
    // The menu is a window of its own, so its entry's geometry needs no mapping.
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      menu->actionGeometry(entry).center());
}

void Session::perform(const Event &e) {
    TForm1 &f = form();
    switch (e.kind) {
        case Kind::Button:
            return clickWidget(f.*kButtons[e.index].member);
        case Kind::Spot:
            return clickWidget(spots(f)[e.index]);
        case Kind::CloseButton:
            return clickWidget(f.BitBtn1);
        case Kind::Key:
            return QTest::keyClick(f.windowHandle(), keys()[e.index].key,
                                   keys()[e.index].modifiers);
        case Kind::LevelItem:
            // The level items sit in a submenu, so both menus must be open, one after the other,
            // before the item can be clicked.
            if (openMenu(f.File1, f.MainMenu1, f.File1->menuAction()) &&
                openMenu(f.N1, f.File1, f.N1->menuAction()))
                chooseMenuEntry(f.N1, LevelItem(f, e.index));
            return;
        case Kind::ExitItem:
            if (openMenu(f.File1, f.MainMenu1, f.File1->menuAction()))
                chooseMenuEntry(f.File1, f.Exit1);
            return;
        case Kind::MenuDismissed:
            if (!openMenu(f.File1, f.MainMenu1, f.File1->menuAction())) return;
            if (e.index == 0) {
                // The first Escape closes the menu and leaves the menu bar selected, the second
                // gives the keys back to the window.
                QTest::keyClick(f.File1->windowHandle(), Qt::Key_Escape);
                QTest::keyClick(f.windowHandle(), Qt::Key_Escape);
            } else {
                clickWidget(f.lblKekka);
            }
            return;
    }
}

bool Session::afterEvent(const Event &e, const GameState &before, const std::vector<int> &draw,
                         const std::vector<Action> &expected) {
    recent_.push_back(describe(e));
    if (recent_.size() > 30) recent_.pop_front();
    const GameState s = GameState::Read();
    const bool mayClose = std::any_of(expected.begin(), expected.end(),
                                      [](const Action &a) { return a.op == Op::Close; });
    // A closed window is handled first: the event must allow closing and the state must be the
    // same as before. Then a new window, a fresh reference and a new plan take over, as the old
    // ones describe a game that is gone.
    if (!form().isVisible()) {
        if (!mayClose)
            fail(QStringLiteral("the window closed"));
        else if (!(before == s))
            fail(QStringLiteral("closing changed the game state"));
        if (failed_) return false;
        ++closes_;
        openGame();
        nextPlan();
        return true;
    }
    // An open popup would take the input of the next event, and its clicks and keys would no
    // longer reach the window.
    if (QApplication::activePopupWidget()) {
        fail(QStringLiteral("a menu stayed open"));
        return false;
    }
    Failures why;
    // reference_ still describes the time before the event. If the event was a Start, its
    // gameLevel is out of date, so the level in the state is used during a game.
    checkInvariants(before, s, s.playing() ? s.digitCount : reference_.gameLevel, why);
    std::optional<Reference> matched;
    QString mismatch;
    // Tries each allowed action on a copy of the reference and keeps the first that agrees with
    // the state. If Enter was not taken, None matches; if it pressed a button, that button's
    // action does.
    for (const Action &action : expected) {
        if (action.op == Op::Close) continue;
        Reference next = reference_;
        next.apply(action, draw);
        Failures f;
        checkAgainstReference(s, next, f);
        if (f.first().isEmpty()) {
            matched = next;
            break;
        }
        if (mismatch.isEmpty()) mismatch = f.first();
    }
    why.expect(matched.has_value(), [&] { return mismatch; });
    if (matched) {
        // The agreed copy becomes the starting point for the next event, and checkDisplay needs it
        // because it reads the rows and flags after the event.
        reference_ = *matched;
        checkDisplay(form(), s, reference_, why);
    }
    if (!why.first().isEmpty()) {
        fail(why.first());
        return false;
    }
    if (before.playing() && !s.playing()) {
        longestGame_ = std::max(longestGame_, s.tryNo);
        (evaluated(s) && s.hitCount == s.digitCount ? levelsWon_ : levelsGivenUp_)
            .insert(s.digitCount);
        if (plan_.type == Plan::Marathon && s.tryNo > kMarathonAttempts) ++marathonsDone_;
    }
    return true;
}

void Session::fail(const QString &why) {
    // QFAIL returns from this function only, so this flag is what makes afterEvent and run() stop.
    failed_ = true;
    QString report =
        QStringLiteral("soak failed at event %1: %2\nlast events:\n").arg(eventNo_).arg(why);
    for (const QString &line : recent_) report += QStringLiteral("  ") + line + u'\n';
    report += QStringLiteral("replay with ZOLVENDA_SOAK_SEED=%1").arg(seed_);
    if (minutes_.count() > 0)
        report += QStringLiteral(" ZOLVENDA_SOAK_MINUTES=%1").arg(minutes_.count());
    QFAIL(qPrintable(report));
}

// Qt's offscreen platform cannot raise or grab for a popup menu, and says so at every one.
QtMessageHandler qtTestHandler = nullptr;
void dropOffscreenPopupNotes(QtMsgType type, const QMessageLogContext &context,
                             const QString &text) {
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    // Passes on everything else, so other warnings and the test's own output still appear.
    qtTestHandler(type, context, text);
}

quint64 seedFromEnvironment(bool timed) {
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("ZOLVENDA_SOAK_SEED").toULongLong(&ok);
    // A value that is not set or not a number falls through: an ordinary run then uses the fixed
    // seed and plays the same session each time, while a timed run takes a new seed from the
    // clock.
    if (ok) return seed;
    if (!timed) return kDefaultSeed;
    return quint64(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

  private slots:
    void randomSessionKeepsTheRules();
};

void SoakTest::randomSessionKeepsTheRules() {
    // Without this code page the expected lap marks could not be worked out, so the test stops
    // before playing.
    QVERIFY(codePage932Known());
    qtTestHandler = qInstallMessageHandler(dropOffscreenPopupNotes);
    // Gives 0 when the variable is unset or no number, which selects the fixed number of events.
    const int minutes = qEnvironmentVariableIntValue("ZOLVENDA_SOAK_MINUTES");
    const quint64 seed = seedFromEnvironment(minutes > 0);
    // Logged before the session begins, so the seed is known even if the program crashes or hangs
    // and fail() never gets to report it.
    qInfo("soak seed %llu (replay with ZOLVENDA_SOAK_SEED=%llu)",
          static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
    Session(seed, kDefaultEvents, std::chrono::minutes(minutes)).run();
}

QTEST_MAIN(SoakTest)
#include "test_soak.moc"
