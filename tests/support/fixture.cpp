// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "fixture.h"

#include <cstring>

namespace {

// Renders an array as one comma-joined text. Going through QVariant lets the same template serve
// the int arrays and the String arrays: 4, 0, 7 becomes "4,0,7", and an empty text leaves nothing
// between its commas.
template <class Value>
QString listed(const Value *values, int count) {
    QStringList texts;
    for (int i = 0; i < count; ++i) texts << QVariant(values[i]).toString();
    return texts.join(QLatin1Char(','));
}

}  // namespace

// ---- The game state

GameState GameState::Read() {
    // The values are matched to the fields by position, so this list has to follow the order in
    // which the struct declares them. The 0 fills playingByte until the next line copies it.
    GameState s{::digitCount, ::inputPos, ::tryNo, ::hitCount, ::blowCount, 0, {}, {}, {}, {}, {}};
    // Copies the raw byte rather than the bool, so a value other than 0 or 1 would still show up
    // in the snapshot.
    std::memcpy(&s.playingByte, &::playing, 1);
    std::copy(std::begin(::guessDigits), std::end(::guessDigits), s.guessDigits);
    std::copy(std::begin(::answerDigits), std::end(::answerDigits), s.answerDigits);
    std::copy(std::begin(::digitPool), std::end(::digitPool), s.digitPool);
    std::copy(std::begin(::guessTexts), std::end(::guessTexts), s.guessTexts);
    std::copy(std::begin(::answerTexts), std::end(::answerTexts), s.answerTexts);
    return s;
}

// The game state lives in globals that outlast a single fixture, so without this reset one test's
// digits and counters would carry over into the next.
void GameState::Zero() {
    ::digitCount = ::inputPos = ::tryNo = ::hitCount = ::blowCount = 0;
    ::playing = false;
    std::fill(std::begin(::guessDigits), std::end(::guessDigits), 0);
    std::fill(std::begin(::answerDigits), std::end(::answerDigits), 0);
    std::fill(std::begin(::digitPool), std::end(::digitPool), 0);
    std::fill(std::begin(::guessTexts), std::end(::guessTexts), String());
    std::fill(std::begin(::answerTexts), std::end(::answerTexts), String());
}

// One "name=value" line per field, in a fixed order. ReplaceLine finds a line by the name before
// the equals sign, and the lengths 7 and 10 have to match the arrays.
QStringList GameState::lines() const {
    return {QStringLiteral("digitCount=%1").arg(digitCount),
            QStringLiteral("playing=%1").arg(int(playingByte)),
            QStringLiteral("inputPos=%1").arg(inputPos),
            QStringLiteral("tryNo=%1").arg(tryNo),
            QStringLiteral("hitCount=%1").arg(hitCount),
            QStringLiteral("blowCount=%1").arg(blowCount),
            QStringLiteral("guessDigits=") + listed(guessDigits, 7),
            QStringLiteral("answerDigits=") + listed(answerDigits, 7),
            QStringLiteral("digitPool=") + listed(digitPool, 10),
            QStringLiteral("guessTexts=") + listed(guessTexts, 7),
            QStringLiteral("answerTexts=") + listed(answerTexts, 7)};
}

// ---- The display cells and the controls, by number

TPanel *GuessPanel(const TForm1 &form, int position) {
    // Positions count from 1, so position 5 reads panels[4]. Only 1 to 7 are valid; nothing checks
    // the range here.
    TPanel *const panels[] = {form.pnl1, form.pnl2, form.pnl3, form.pnl4,
                              form.pnl5, form.pnl6, form.pnl7};
    return panels[position - 1];
}

TLabel *HistoryRow(const TForm1 &form, int row) {
    TLabel *const rows[] = {form.lblData1, form.lblData2, form.lblData3, form.lblData4,
                            form.lblData5, form.lblData6, form.lblData7, form.lblData8,
                            form.lblData9, form.lblData10};
    return rows[row - 1];
}

TButton *DigitKey(const TForm1 &form, int digit) {
    TButton *const keys[] = {form.btn0, form.btn1, form.btn2, form.btn3, form.btn4,
                             form.btn5, form.btn6, form.btn7, form.btn8, form.btn9};
    return keys[digit];
}

// The level is the number of its menu item, 4 to 7, so level 4 reads items[0].
TMenuItem *LevelItem(const TForm1 &form, int level) {
    TMenuItem *const items[] = {form.L4, form.L5, form.L6, form.L7};
    return items[level - 4];
}

// The cells come in a fixed order, so two lists taken at different moments can be compared line by
// line.
QStringList DisplayCells(const TForm1 &form) {
    QStringList lines;
    const QLabel *const cells[] = {form.pnlHit, form.pnlBlow, form.lblCount, form.lblKekka,
                                   form.lblLevel};
    for (int position = 1; position <= 7; ++position) {
        const TPanel *panel = GuessPanel(form, position);
        lines << panel->objectName() + QLatin1Char('=') + panel->text();
    }
    for (const QLabel *cell : cells) lines << cell->objectName() + QLatin1Char('=') + cell->text();
    for (int row = 1; row <= 10; ++row) {
        const TLabel *label = HistoryRow(form, row);
        lines << label->objectName() + QLatin1Char('=') + label->text();
    }
    for (int level = 4; level <= 7; ++level) {
        const TMenuItem *item = LevelItem(form, level);
        lines << item->objectName() +
                     (item->isChecked() ? QStringLiteral("=checked") : QStringLiteral("="));
    }
    return lines;
}

QStringList Snapshot(const TForm1 &form) { return DisplayCells(form) + GameState::Read().lines(); }

// Matching the name together with its equals sign keeps "lblData1" from also hitting "lblData10=".
// A name that matches no line leaves the list unchanged.
void ReplaceLine(QStringList &lines, const QString &name, const QString &value) {
    for (QString &line : lines)
        if (line.startsWith(name + QLatin1Char('='))) line = name + QLatin1Char('=') + value;
}

// ---- Playing

Player::Player(TForm1 &form, QString hidden) : form_(form), hidden_(std::move(hidden)) {}

// Runs the steps from left to right; "start 12 go" presses Start, the keys 1 and 2, then GO. Extra
// spaces are ignored.
void Player::play(const QString &steps) const {
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) take_(step);
}

// The named steps are tried first, and whatever is left is taken as a run of digit keys.
void Player::take_(const QString &step) const {
    if (step == QLatin1String("start")) {
        // Start draws one Random(10) per position, and the value r stands for the digit r.
        std::vector<int> draw;
        for (const QChar digit : hidden_) draw.push_back(digit.digitValue());
        // The draws must be scripted before the click that uses them. A hidden text of "4071"
        // gives 4, 0, 7, 1.
        vcl::testing::scriptRandom(draw);
        click(form_.btnStart);
    } else if (step == QLatin1String("go")) {
        click(form_.btnGO);
    } else if (step == QLatin1String("back")) {
        click(form_.btnModoru);
    } else if (step == QLatin1String("kosan")) {
        click(form_.btnKosan);
    } else if (step.startsWith(QLatin1String("click:"))) {
        vcl::testing::click(form_.findChild<QWidget *>(step.mid(6)));
    } else if (step.startsWith(QLatin1String("key:"))) {
        vcl::testing::type(step.mid(4));
    } else if (step.size() == 2 && step[0] == QLatin1Char('L')) {
        LevelItem(form_, step[1].digitValue())->trigger();
    } else {
        for (const QChar digit : step) {
            // On failure this returns from take_ before a non-digit, whose digitValue is -1, can
            // index the key array. The loop in play still goes on to the next step.
            QVERIFY2(digit.isDigit(), qPrintable(QStringLiteral("not a step: ") + step));
            click(DigitKey(form_, digit.digitValue()));
        }
    }
}

// Only buttons that exist now are logged. The connections are tied to the buttons, not to this
// log, so the log has to outlive their last click.
PressLog::PressLog(const TForm1 &form) {
    for (auto *button : form.findChildren<TButton *>())
        QObject::connect(button, &TButton::OnClick, button,
                         [this, button] { names << button->objectName(); });
}

// ---- A fresh game

bool ModalWatchdog::eventFilter(QObject *watched, QEvent *event) {
    auto *form = qobject_cast<TForm *>(watched);
    if (event->type() == QEvent::Show && form && form->isModal()) watch_(form);
    // False passes the event on, so the form still handles its own Show.
    return false;
}

void ModalWatchdog::watch_(TForm *form) {
    // Numbers each showing so that an old timer can tell it is outdated: if a form closes and
    // reopens, the first timer holds 1 while showings_ is 2, and it does nothing. With the form as
    // context, the timer is also dropped when the form is destroyed.
    const int showing = ++showings_;
    QTimer::singleShot(kLimitMs, form, [this, form, showing] {
        if (showing != showings_ || !form->isVisible() || !form->isModal()) return;
        QTest::qFail("a form was still shown modally after ten seconds", __FILE__, __LINE__);
        // A nonzero ModalResult ends the modal loop, so the run can continue after the recorded
        // failure.
        form->ModalResult = -1;
    });
}

// The platform is set up before the application object exists, because Qt chooses its platform
// while constructing it. State and random draws are reset before the forms are created, so their
// creation code already sees a clean start.
GameFixture::GameFixture() {
    vcl::testing::quietOffscreenPlatform();
    GameState::Zero();
    vcl::testing::scriptRandom({});
    // Qt keeps referring to argc and argv for as long as the application lives, so they need
    // static storage rather than the constructor's stack.
    static int argc = 1;
    static char name[] = "zolvenda";
    static char *argv[] = {name, nullptr};
    app_ = std::make_unique<TApplication>(argc, argv);
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->CreateForm(AboutBox);
    watchdog_ = std::make_unique<ModalWatchdog>();
}

// The watchdog goes first, while the application still exists. Clearing the global form pointers
// keeps later code from reaching this fixture's forms.
GameFixture::~GameFixture() {
    watchdog_.reset();
    app_.reset();
    Form1 = nullptr;
    AboutBox = nullptr;
}

// A failed wait returns only from this helper; the calling test continues with the failure
// recorded.
void GameFixture::show() const {
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}
