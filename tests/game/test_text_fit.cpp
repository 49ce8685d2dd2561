// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Every text the windows can ever show lies wholly inside its control, in the font the windows
// really get: the headings, every history row at every level with the widest digits, score and
// lap mark, the result lines, the counter of a long game, the level texts, the keys and
// buttons, and the About box. Each text is drawn as its control draws it, unclipped, and its
// ink, faint antialiasing included, must stay inside the box the control draws it in.
#include <QFontInfo>
#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>
#include <functional>

#include "fixture.h"
#include "game_texts.h"

using namespace Qt::StringLiterals;

namespace {

// The close button's glyph stands this far to the left of its caption.
constexpr int kGlyphGap = 4;
// The longest counter checked: 99,999 attempts take at least 500,000 key presses, more than a
// day of play without a pause.
constexpr int kMostCounterDigits = 5;

// Where and how a control draws its text.
struct Placement {
    QRect box;  // in the control's coordinates
    int flags;
};

int bevelCount(const TPanel *panel) {
    return (panel->bevelOuter() != TPanel::bvNone) + (panel->bevelInner() != TPanel::bvNone);
}

// What the style leaves a push button for its text; beside a glyph, the part right of it.
QRect buttonTextBox(const QPushButton *button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    QRect box = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    if (!button->icon().isNull()) box.setLeft(box.left() + button->iconSize().width() + kGlyphGap);
    return box;
}

Placement placementOf(const QWidget *control) {
    if (const auto *label = qobject_cast<const TLabel *>(control))
        return {label->rect(), int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextShowMnemonic |
                                   (label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine)};
    if (const auto *panel = qobject_cast<const TPanel *>(control)) {
        const int bevels = bevelCount(panel);
        return {panel->rect().adjusted(bevels, bevels, -bevels, -bevels),
                Qt::AlignCenter | Qt::TextSingleLine};
    }
    const auto *button = qobject_cast<const QPushButton *>(control);
    return {buttonTextBox(button), Qt::AlignCenter | Qt::TextShowMnemonic};
}

// The pixels that a text, drawn unclipped into `box`, paints: any that is not the background.
// Ink strays from the text's layout by less than a character height.
QRect drawnInk(const QFont &font, const QRect &box, int flags, const QString &text) {
    const int stray = font.pixelSize();
    const QRect layout = QFontMetrics(font).boundingRect(box, flags, text);
    const QRect area = box.united(layout).adjusted(-stray, -stray, stray, stray);
    QImage canvas(area.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(box.translated(-area.topLeft()), flags | Qt::TextDontClip, text);
    }
    int left = canvas.width(), right = -1, top = canvas.height(), bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (line[x] == 0xFFFFFFFF) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(area.topLeft());
}

// The ten history rows share a font and a width: each text is drawn once.
QRect inkOf(const QFont &font, const QRect &box, int flags, const QString &text) {
    static QHash<QString, QRect> drawn;
    const QString key = u"%1|%2,%3,%4,%5|%6|"_s.arg(font.key())
                            .arg(box.x())
                            .arg(box.y())
                            .arg(box.width())
                            .arg(box.height())
                            .arg(flags) +
                        text;
    if (!drawn.contains(key)) drawn.insert(key, drawnInk(font, box, flags, text));
    return drawn.value(key);
}

struct Case {
    const QWidget *control;
    QString text;
};

// "" when the text fits, else what sticks out of the box, and where.
QString misfit(const Case &c) {
    const Placement placement = placementOf(c.control);
    const QFont font = c.control->font();
    const QRect ink = inkOf(font, placement.box, placement.flags, c.text);
    QStringList sides;
    const auto side = [&](int beyond, const char *name) {
        if (beyond > 0) sides << u"%1 px %2"_s.arg(beyond).arg(QLatin1String(name));
    };
    if (!ink.isNull()) {
        side(placement.box.left() - ink.left(), "left");
        side(ink.right() - placement.box.right(), "right");
        side(placement.box.top() - ink.top(), "above");
        side(ink.bottom() - placement.box.bottom(), "below");
    }
    // A label that sizes itself to its text must also stay inside what holds it.
    const auto *label = qobject_cast<const TLabel *>(c.control);
    const auto *holder = label ? qobject_cast<const TPanel *>(label->parentWidget()) : nullptr;
    if (label && label->autoSize() && holder) {
        const int bevels = bevelCount(holder);
        const QRect inside = holder->rect().adjusted(bevels, bevels, -bevels, -bevels);
        if (!inside.contains(label->geometry()))
            sides << u"the label, %1 px wide, leaves its panel"_s.arg(label->width());
    }
    if (sides.isEmpty()) return {};
    return u"%1: \"%2\" in %3 %4 px is cut in its %5x%6 box: ink %7 (advance %8 px)"_s
        .arg(c.control->objectName().isEmpty() ? u"title"_s : c.control->objectName(), c.text,
             QFontInfo(font).family())
        .arg(font.pixelSize())
        .arg(placement.box.width())
        .arg(placement.box.height())
        .arg(sides.join(u", "_s))
        .arg(QFontMetrics(font).horizontalAdvance(c.text));
}

// ---- the worst texts, chosen by the font's own widths

QString digit(int d) { return QString::number(d); }

// The ten digits, the widest in `font` first.
QList<int> digitsWidestFirst(const QFont &font) {
    const QFontMetrics metrics(font);
    QList<int> digits = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::stable_sort(digits.begin(), digits.end(), [&](int a, int b) {
        return metrics.horizontalAdvance(digit(a)) > metrics.horizontalAdvance(digit(b));
    });
    return digits;
}

// `count` distinct digits as wide as they come, with `lead` first or `last` last (-1: any).
QString widestDistinct(const QFont &font, int count, int lead = -1, int last = -1) {
    QString text = lead >= 0 ? digit(lead) : QString();
    for (int d : digitsWidestFirst(font)) {
        if (text.size() + (last >= 0) >= count) break;
        if (d != lead && d != last) text += digit(d);
    }
    return last >= 0 ? text + digit(last) : text;
}

// Every lap mark a row can end in: none, printable ASCII, the half-width katakana.
QStringList lapMarks() {
    QStringList marks = {QString()};
    for (char16_t code = 0x20; code <= 0x7E; ++code) marks << QString(QChar(code));
    for (char16_t code = 0xFF61; code <= 0xFF9F; ++code) marks << QString(QChar(code));
    return marks;
}

// The widest score a missed guess can get at `level` digits. All but one digit in place
// leaves no blow: the last digit is none of the others.
QString widestScore(const QFont &font, int level) {
    const QFontMetrics metrics(font);
    QString widest;
    for (int hits = 0; hits < level; ++hits)
        for (int blows = 0; hits + blows <= level; ++blows) {
            if (hits == level - 1 && blows == 1) continue;
            const QString score = u"  (%1-%2)"_s.arg(hits).arg(blows);
            if (metrics.horizontalAdvance(score) > metrics.horizontalAdvance(widest))
                widest = score;
        }
    return widest;
}

QList<TLabel *> historyLabels(const TForm1 &f) {
    return {f.lblData1, f.lblData2, f.lblData3, f.lblData4, f.lblData5,
            f.lblData6, f.lblData7, f.lblData8, f.lblData9, f.lblData10};
}

// Each digit once in front, for the left edge; the widest guess with every mark, for the right.
QList<Case> historyRows(const TForm1 &f, int level) {
    QList<Case> cases;
    for (const TLabel *row : historyLabels(f)) {
        const QString score = widestScore(row->font(), level);
        for (int lead = 0; lead <= 9; ++lead)
            cases.append({row, widestDistinct(row->font(), level, lead) + score});
        for (const QString &mark : lapMarks())
            cases.append({row, widestDistinct(row->font(), level) + score + mark});
    }
    return cases;
}

// The hidden number ends in each digit in turn, after the widest others.
QList<Case> resultLines(const TForm1 &f) {
    QList<Case> cases = {{f.lblKekka, kStartLine}};
    for (int level = 4; level <= 7; ++level)
        for (const QString &prefix : {kWinPrefix, kGiveUpPrefix})
            for (int last = 0; last <= 9; ++last)
                cases.append(
                    {f.lblKekka, prefix + widestDistinct(f.lblKekka->font(), level, -1, last)});
    return cases;
}

QList<Case> counter(const TForm1 &f) {
    const QList<int> widest = digitsWidestFirst(f.lblCount->font());
    const int widestLead = widest.first() != 0 ? widest.first() : widest.at(1);
    QList<Case> cases;
    for (int digits = 1; digits <= kMostCounterDigits; ++digits)
        for (int last = digits == 1 ? 1 : 0; last <= 9; ++last) {
            QString number = digits == 1 ? QString() : digit(widestLead);
            while (number.size() < digits - 1) number += digit(widest.first());
            cases.append({f.lblCount, kCountPrefix + number + digit(last)});
        }
    return cases;
}

QList<Case> ownCaptions(const QList<const QWidget *> &controls) {
    QList<Case> cases;
    for (const QWidget *control : controls)
        cases.append({control, control->property("Caption").toString()});
    return cases;
}

QList<Case> headings(const TForm1 &f) { return ownCaptions({f.Label1, f.Label2, f.Label3}); }

QList<Case> levelTexts(const TForm1 &f) {
    QList<Case> cases;
    for (const QString &text : kLevelTexts) cases.append({f.lblLevel, text});
    return cases;
}

QList<Case> guessAndScorePanels(const TForm1 &f) {
    QList<Case> cases;
    for (const TPanel *panel : {f.pnl1, f.pnl2, f.pnl3, f.pnl4, f.pnl5, f.pnl6, f.pnl7}) {
        cases.append({panel, kOutOfLevel});
        for (int d = 0; d <= 9; ++d) cases.append({panel, digit(d)});
    }
    for (const TPanel *panel : {f.pnlHit, f.pnlBlow})
        for (int score = 0; score <= 7; ++score) cases.append({panel, digit(score)});
    return cases;
}

QList<Case> buttons(const TForm1 &f) {
    return ownCaptions({f.btn1, f.btn2, f.btn3, f.btn4, f.btn5, f.btn6, f.btn7, f.btn8, f.btn9,
                        f.btn0, f.btnModoru, f.btnKosan, f.btnStart, f.btnGO, f.BitBtn1});
}

QList<Case> aboutBox(const TForm1 &) {
    QList<const QWidget *> controls;
    for (const QWidget *label : AboutBox->Panel1->findChildren<TLabel *>()) controls << label;
    controls << AboutBox->OKButton;
    return ownCaptions(controls);
}

struct Group {
    const char *name;
    std::function<QList<Case>(const TForm1 &)> cases;
};

const Group kGroups[] = {
    {"headings", headings},
    {"history rows, level 4", [](const TForm1 &f) { return historyRows(f, 4); }},
    {"history rows, level 5", [](const TForm1 &f) { return historyRows(f, 5); }},
    {"history rows, level 6", [](const TForm1 &f) { return historyRows(f, 6); }},
    {"history rows, level 7", [](const TForm1 &f) { return historyRows(f, 7); }},
    {"result lines", resultLines},
    {"counter", counter},
    {"level texts", levelTexts},
    {"guess and score panels", guessAndScorePanels},
    {"keys and buttons", buttons},
    {"About box", aboutBox},
};

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

  private slots:
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();
};

void TextFitTest::everyTextFitsItsControl_data() {
    QTest::addColumn<int>("group");
    for (int i = 0; i < int(std::size(kGroups)); ++i) QTest::newRow(kGroups[i].name) << i;
}

void TextFitTest::everyTextFitsItsControl() {
    QFETCH(int, group);
    GameFixture game;
    game.show();
    AboutBox->ensurePolished();
    const QList<Case> cases = kGroups[group].cases(game.form());
    QVERIFY(!cases.isEmpty());
    QStringList misfits;
    for (const Case &c : cases)
        if (const QString problem = misfit(c); !problem.isEmpty()) misfits << problem;
    QVERIFY2(misfits.isEmpty(),
             qPrintable(u"%1 of %2 texts do not fit:\n"_s.arg(misfits.size()).arg(cases.size()) +
                        misfits.mid(0, 8).join(u'\n')));
}

QTEST_MAIN(TextFitTest)
#include "test_text_fit.moc"
