// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The window at a fractional screen scale (1.5, set by the test's environment): edges drawn at
// one logical pixel keep their full width next to the controls that stand beside them.
#include "fixture.h"

class FractionalScaleTest : public QObject {
    Q_OBJECT

  private slots:
    void panelEdgesStayWhole_data();
    void panelEdgesStayWhole();
};

void FractionalScaleTest::panelEdgesStayWhole_data() {
    QTest::addColumn<QString>("panel");
    QTest::newRow("history panel beside its rows") << QStringLiteral("Panel4");
    QTest::newRow("guess row beside its panels") << QStringLiteral("Panel3");
}

// The shadow along the right edge of a panel is as wide from top to bottom (its corners aside):
// where the rows or guess panels inside end right against the edge, as between them.
void FractionalScaleTest::panelEdgesStayWhole() {
    QFETCH(QString, panel);
    GameFixture game;
    game.show();
    QCOMPARE(game.form().devicePixelRatioF(), 1.5);
    auto *box = game.form().findChild<TPanel *>(panel);
    QVERIFY(box);
    const QImage image = game.form().grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const QRect logical(box->mapTo(&game.form(), QPoint(0, 0)), box->size());
    const QRgb shadow = box->palette().color(QPalette::Dark).rgb();
    const int edge = qFloor((logical.right() + 0.5) * scale);
    for (int y = qCeil((logical.top() + 2) * scale); y < qFloor((logical.bottom() - 1) * scale);
         ++y) {
        QVERIFY2(image.pixel(edge, y) == shadow, qPrintable(QStringLiteral("gap at %1").arg(y)));
        QVERIFY2(image.pixel(edge - 1, y) != shadow,
                 qPrintable(QStringLiteral("wider at %1").arg(y)));
    }
}

QTEST_MAIN(FractionalScaleTest)
#include "test_fractional_scale.moc"
