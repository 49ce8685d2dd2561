// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The window font on unusual machines: with no Japanese font at all, the program's own font
// draws every text, each character from its own glyph; where "ＭＳ Ｐゴシック" itself is
// installed, that font is used. Each needs a fontconfig of its own, which ctest gives it
// (ZOLVENDA_TEST_FONTS names the machine it stands for).
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include "fixture.h"
#include "game_texts.h"

using namespace Qt::StringLiterals;

namespace {

const QString kInstalledFamily = u"MS PGothic"_s;

bool standsFor(const QString &machine) {
    return qEnvironmentVariable("ZOLVENDA_TEST_FONTS") == machine;
}

QList<QWidget *> everyWidget() {
    QList<QWidget *> widgets = {Form1, AboutBox};
    widgets << Form1->findChildren<QWidget *>() << AboutBox->findChildren<QWidget *>();
    return widgets;
}

struct ShownText {
    QString text;
    QFont font;
    QString where;
};

// Every caption, title and menu text of both windows, and every text the game writes, in the
// font of the control that shows it.
QList<ShownText> shownTexts() {
    QList<ShownText> texts;
    for (QWidget *widget : everyWidget()) {
        const QString caption = widget->property("Caption").toString();
        if (!caption.isEmpty()) texts.append({caption, widget->font(), widget->objectName()});
    }
    for (QMenu *menu : Form1->findChildren<QMenu *>()) {
        texts.append({menu->title(), Form1->menuBar()->font(), menu->objectName()});
        for (QAction *item : menu->actions())
            texts.append({item->text(), menu->font(), item->objectName()});
    }
    const TForm1 &f = *Form1;
    QString digits, marks;
    for (char16_t code = u'0'; code <= u'9'; ++code) digits += QChar(code);
    for (char16_t code = 0x20; code <= 0x7E; ++code) marks += QChar(code);
    for (char16_t code = 0xFF61; code <= 0xFF9F; ++code) marks += QChar(code);
    texts.append(
        {kStartLine + kWinPrefix + kGiveUpPrefix + digits, f.lblKekka->font(), u"result"_s});
    texts.append({kCountPrefix + digits, f.lblCount->font(), u"counter"_s});
    for (const QString &level : kLevelTexts) texts.append({level, f.lblLevel->font(), u"level"_s});
    texts.append({kOutOfLevel + digits, f.pnl5->font(), u"guess"_s});
    texts.append({digits + marks, f.lblData1->font(), u"history"_s});
    return texts;
}

// The horizontal middle of the ink in each row of a mark, top row first, for each mark a glyph
// draws side by side, on a large raster of its outline.
using MarkMiddles = QList<double>;

QList<MarkMiddles> markMiddlesOf(const QRawFont &font, char16_t character) {
    const QList<quint32> glyph = font.glyphIndexesForString(QString(QChar(character)));
    const QPainterPath outline = font.pathForGlyph(glyph.value(0));
    const QRect box = outline.boundingRect().toAlignedRect();
    QImage raster(box.size(), QImage::Format_Grayscale8);
    raster.fill(Qt::white);
    QPainter painter(&raster);
    painter.translate(-box.topLeft());
    painter.fillPath(outline, Qt::black);
    painter.end();
    const auto inked = [&](int x, int y) { return qGray(raster.pixel(x, y)) < 128; };
    const auto columnInked = [&](int x) {
        for (int y = 0; y < raster.height(); ++y)
            if (inked(x, y)) return true;
        return false;
    };
    QList<MarkMiddles> marks;
    for (int left = 0; left < raster.width(); ++left) {
        int right = left;
        while (right < raster.width() && columnInked(right)) ++right;
        MarkMiddles middles;
        for (int y = 0; y < raster.height(); ++y) {
            int sum = 0, count = 0;
            for (int x = left; x < right; ++x)
                if (inked(x, y)) sum += x, ++count;
            if (count > 0) middles.append(static_cast<double>(sum) / count);
        }
        if (!middles.isEmpty()) marks.append(middles);
        left = right;
    }
    return marks;
}

// How far the middle of a row strays at most from the line joining the top and bottom middles.
double bendOf(const MarkMiddles &middles) {
    const double top = middles.first(), bottom = middles.last();
    const auto rows = static_cast<double>(middles.size() - 1);
    double bend = 0;
    for (qsizetype row = 0; row < middles.size(); ++row)
        bend = qMax(bend,
                    qAbs(middles[row] - (top + (bottom - top) * static_cast<double>(row) / rows)));
    return bend;
}

}  // namespace

class WindowFontTest : public QObject {
    Q_OBJECT

  private slots:
    void ownFontWithoutJapaneseFonts();
    void installedWindowFontWins();
    void quotationMarksStandStraight_data();
    void quotationMarksStandStraight();
};

void WindowFontTest::ownFontWithoutJapaneseFonts() {
    if (!standsFor(u"none"_s)) QSKIP("needs ctest's fontconfig without Japanese fonts");
    GameFixture game;
    game.show();
    // No font of the machine's own can draw the level texts.
    for (const QString &family : QFontDatabase::families()) {
        const QRawFont font = QRawFont::fromFont(QFont(family));
        if (!font.familyName().compare(kOwnFontFamily, Qt::CaseInsensitive)) continue;
        for (const char32_t character : kLevelTexts[0].toUcs4())
            QVERIFY2(!font.supportsCharacter(character), qPrintable(family));
    }
    for (QWidget *widget : everyWidget())
        QVERIFY2(
            QFontInfo(widget->font()).family() == kOwnFontFamily,
            qPrintable(widget->objectName() + u" gets "_s + QFontInfo(widget->font()).family()));
    for (const ShownText &shown : shownTexts()) {
        // The font the text is drawn in first; no other may lend it a glyph.
        const QRawFont drawnIn = QRawFont::fromFont(shown.font);
        QVERIFY2(!drawnIn.familyName().compare(kOwnFontFamily, Qt::CaseInsensitive),
                 qPrintable(shown.where + u" is drawn in "_s + drawnIn.familyName()));
        for (const char32_t character : shown.text.toUcs4()) {
            if (character == u'&') continue;  // the underline prefix, never drawn
            QVERIFY2(drawnIn.supportsCharacter(character),
                     qPrintable(u"U+%1 of \"%2\" (%3)"_s.arg(character, 4, 16, QLatin1Char('0'))
                                    .arg(shown.text, shown.where)));
        }
    }
}

void WindowFontTest::installedWindowFontWins() {
    if (!standsFor(u"installed"_s))
        QSKIP("needs ctest's fontconfig with the window font installed");
    GameFixture game;
    game.show();
    QVERIFY(QFontDatabase::families().contains(kInstalledFamily));
    QVERIFY(QFontDatabase::families().contains(kOwnFontFamily));
    for (QWidget *widget : everyWidget())
        QVERIFY2(
            QFontInfo(widget->font()).family() == kInstalledFamily,
            qPrintable(widget->objectName() + u" gets "_s + QFontInfo(widget->font()).family()));
}

void WindowFontTest::quotationMarksStandStraight_data() {
    QTest::addColumn<char16_t>("character");
    QTest::addColumn<int>("marks");
    QTest::newRow("quotation mark, the lap mark of attempts 21-30") << char16_t(u'"') << 2;
    QTest::newRow("apostrophe, the lap mark of attempts 71-80") << char16_t(u'\'') << 1;
}

// "ＭＳ Ｐゴシック" draws both as upright wedges, not curled like ” and ’: the middle of each mark
// runs down in a straight line, leaning a little at most.
void WindowFontTest::quotationMarksStandStraight() {
    if (!standsFor(u"none"_s)) QSKIP("needs ctest's fontconfig without Japanese fonts");
    QFETCH(char16_t, character);
    QFETCH(int, marks);
    GameFixture game;
    QFont history = Form1->lblData1->font();
    history.setPixelSize(400);
    const QRawFont font = QRawFont::fromFont(history);
    QVERIFY(!font.familyName().compare(kOwnFontFamily, Qt::CaseInsensitive));
    const QList<MarkMiddles> drawn = markMiddlesOf(font, character);
    QCOMPARE(drawn.size(), marks);
    for (const MarkMiddles &middles : drawn) {
        const auto height = static_cast<double>(middles.size());
        const double lean = middles.last() - middles.first();
        QVERIFY2(bendOf(middles) < height / 50 && qAbs(lean) < height / 10,
                 qPrintable(u"%1 px high, bent by %2 px, leaning by %3 px"_s.arg(height)
                                .arg(bendOf(middles))
                                .arg(lean)));
    }
}

QTEST_MAIN(WindowFontTest)
#include "test_window_font.moc"
