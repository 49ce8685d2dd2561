// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The close button as painted, at the screen scale its environment sets (run at 1 and at 2):
// the doorway glyph whole and enlarged by whole pixels, 4 pixels between it and the first
// stroke of the caption, and the pair centred on the button.
#include <QPushButton>

#include <optional>

#include "fixture.h"

namespace {

// The glyph's colours that the button's face and the caption never show.
const QList<QRgb> kGlyphOnlyColours = {0xFF000080, 0xFFFF00FF, 0xFF800080,
                                       0xFF00FFFF, 0xFF00FF00, 0xFF008000};

struct Painted {
    QImage image;
    int scale;
    QRect glyph;  // the glyph's 18 x 18 cell, in device pixels
    int inkLeft = -1, inkRight = -1;
};

// Where the glyph's own colours are: its left column is navy, its second row lime.
std::optional<QRect> glyphCell(const QImage &image, int scale) {
    int left = image.width(), top = image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (kGlyphOnlyColours.contains(image.pixel(x, y))) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
    if (left == image.width()) return std::nullopt;
    return QRect(left, top - scale, 18 * scale, 18 * scale);
}

// The caption's strokes: whatever differs from the face beside the glyph on the same row (the
// face is shaded from top to bottom only), right of the glyph and as far in as left of it.
void findCaption(Painted &painted) {
    const int faceColumn = painted.glyph.left() - 2 * painted.scale;
    const int last = painted.image.width() - 1 - faceColumn;
    for (int y = painted.glyph.top(); y <= painted.glyph.bottom(); ++y) {
        const QRgb face = painted.image.pixel(faceColumn, y);
        for (int x = painted.glyph.right() + 1; x < last; ++x) {
            if (painted.image.pixel(x, y) == face) continue;
            if (painted.inkLeft < 0 || x < painted.inkLeft) painted.inkLeft = x;
            painted.inkRight = std::max(painted.inkRight, x);
        }
    }
}

Painted paint(QPushButton *button) {
    Painted painted;
    painted.image = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    painted.scale = qRound(painted.image.devicePixelRatio());
    const std::optional<QRect> cell = glyphCell(painted.image, painted.scale);
    if (cell) {
        painted.glyph = *cell;
        findCaption(painted);
    }
    return painted;
}

}  // namespace

class CloseGlyphTest : public QObject {
    Q_OBJECT

  private slots:
    void glyphAndCaptionAsDesigned_data();
    void glyphAndCaptionAsDesigned();
};

void CloseGlyphTest::glyphAndCaptionAsDesigned_data() {
    QTest::addColumn<bool>("focused");
    QTest::newRow("as the window opens") << false;
    QTest::newRow("focused, with the default frame") << true;
}

void CloseGlyphTest::glyphAndCaptionAsDesigned() {
    QFETCH(bool, focused);
    GameFixture game;
    game.show();
    QPushButton *button = game.form().BitBtn1;
    if (focused) {
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->isDefault());
    }
    const Painted painted = paint(button);
    const int scale = painted.scale;
    QCOMPARE(scale, qRound(game.form().devicePixelRatioF()));
    QVERIFY2(!painted.glyph.isNull(), "no glyph on the close button");

    // Every pixel of the picture becomes a block of scale x scale pixels of exactly its colour.
    const QImage art =
        QImage(QStringLiteral(":/resources/bbclose.xpm")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(art.size(), QSize(18, 18));
    for (int y = 0; y < 18 * scale; ++y)
        for (int x = 0; x < 18 * scale; ++x) {
            const QRgb want = art.pixel(x / scale, y / scale);
            if (qAlpha(want) < 255) continue;
            QVERIFY2(painted.image.pixel(painted.glyph.topLeft() + QPoint(x, y)) == want,
                     qPrintable(QStringLiteral("glyph pixel %1,%2").arg(x).arg(y)));
        }

    QVERIFY2(painted.inkLeft >= 0, "no caption beside the glyph");
    QCOMPARE(painted.inkLeft - painted.glyph.right() - 1, 4 * scale);
    const int leftMargin = painted.glyph.left();
    const int rightMargin = painted.image.width() - 1 - painted.inkRight;
    QVERIFY2(std::abs(leftMargin - rightMargin) <= 1,
             qPrintable(QStringLiteral("%1 px left of the pair, %2 px right of it")
                            .arg(leftMargin)
                            .arg(rightMargin)));
}

QTEST_MAIN(CloseGlyphTest)
#include "test_close_glyph.moc"
