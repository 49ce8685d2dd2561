// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Placing a window's frame inside a screen's work area: moved as little as it takes, made
// smaller only where moving cannot help, and the title bar never above or left of the area.
#include <QScreen>
#include <QtTest>

#include "vcl/placement/workarea.h"

namespace {

// A 1024 x 768 screen with a 28-pixel panel along its top.
const QRect kArea(0, 28, 1024, 740);
// A second screen right of the first, with no panel.
const QRect kRightScreen(1024, 0, 800, 600);

}  // namespace

// Checks the two placement functions through tables of area, frame and expected result, and the
// work-area lookup against the live primary screen. Qt Test runs each _data slot before the slot
// of the same name and calls that slot once per row, so the column names must match the QFETCH
// names. The tables use fixed rectangles and don't depend on the monitor; only the last slot needs
// a real screen.
class WorkAreaTest : public QObject {
    Q_OBJECT

  private slots:
    void placeInside_data();
    void placeInside();
    void fitInside_data();
    void fitInside();
    void workAreaOfTheScreenOrThePrimary();
};

void WorkAreaTest::placeInside_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("placed");
    QTest::newRow("inside stays") << kArea << QRect(55, 50, 705, 542) << QPoint(55, 50);
    // Guards against an off-by-one: QRect::right() is x + width - 1, here 1023 and not 1024.
    QTest::newRow("filling the area exactly stays") << kArea << kArea << kArea.topLeft();
    QTest::newRow("over the left edge") << kArea << QRect(-50, 100, 300, 200) << QPoint(0, 100);
    QTest::newRow("under the top panel") << kArea << QRect(100, 10, 300, 200) << QPoint(100, 28);
    // The far edges give the position: 1024 - 300 = 724 across, and in the next row 28 + 740 - 200
    // = 568 down.
    QTest::newRow("over the right edge") << kArea << QRect(900, 100, 300, 200) << QPoint(724, 100);
    QTest::newRow("over the bottom edge") << kArea << QRect(100, 700, 300, 200) << QPoint(100, 568);
    QTest::newRow("over a corner") << kArea << QRect(900, 700, 300, 200) << QPoint(724, 568);
    QTest::newRow("wholly outside") << kArea << QRect(3000, -900, 300, 200) << QPoint(724, 28);
    QTest::newRow("wider than the area, from the left")
        << kArea << QRect(-10, 100, 1100, 200) << QPoint(0, 100);
    // Lining up the right edges would give 1024 - 1100 = -76, so the left edge has to win.
    QTest::newRow("wider than the area, from the right")
        << kArea << QRect(200, 100, 1100, 200) << QPoint(0, 100);
    QTest::newRow("higher than the area") << kArea << QRect(100, 0, 300, 800) << QPoint(100, 28);
    QTest::newRow("larger both ways") << kArea << QRect(300, 300, 2000, 2000) << QPoint(0, 28);
    QTest::newRow("area away from the origin")
        << kRightScreen << QRect(0, 0, 300, 200) << QPoint(1024, 0);
    QTest::newRow("no area known changes nothing")
        << QRect() << QRect(-50, -60, 300, 200) << QPoint(-50, -60);
}

void WorkAreaTest::placeInside() {
    QFETCH(QRect, area);
    QFETCH(QRect, frame);
    QFETCH(QPoint, placed);
    // The rows list the area first, but the call takes the frame first.
    QCOMPARE(vcl::placeInside(frame, area), placed);
}

void WorkAreaTest::fitInside_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("fitted");
    const QRect main(55, 50, 705, 542);
    QTest::newRow("held stays") << kArea << main << main;
    // Both sizes fit, so only the corner changes: 1024 - 705 = 319 and 768 - 542 = 226.
    QTest::newRow("overlapping is moved, not shrunk")
        << kArea << QRect(500, 300, 705, 542) << QRect(319, 226, 705, 542);
    // Each axis is settled on its own: 705 is cut to 640 and starts at 0, while 50 + 542 = 592
    // fits in 768 and stays.
    QTest::newRow("too wide: as wide as the area, its top kept")
        << QRect(0, 0, 640, 768) << main << QRect(0, 50, 640, 542);
    QTest::newRow("too high: as high as the area, its left kept")
        << QRect(0, 0, 1024, 480) << main << QRect(55, 0, 705, 480);
    QTest::newRow("too large: the whole area")
        << QRect(0, 24, 640, 456) << main << QRect(0, 24, 640, 456);
    QTest::newRow("no area known changes nothing") << QRect() << main << main;
}

void WorkAreaTest::fitInside() {
    QFETCH(QRect, area);
    QFETCH(QRect, frame);
    QFETCH(QRect, fitted);
    const QRect result = vcl::fitInside(frame, area);
    QCOMPARE(result, fitted);
    // A null QRect contains nothing, so the row without an area has to skip this check.
    if (!area.isEmpty()) QVERIFY(area.contains(result));
}

void WorkAreaTest::workAreaOfTheScreenOrThePrimary() {
    const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(!primary.isEmpty());
    QCOMPARE(vcl::workAreaAt(primary.center()), primary);
    // A point far past the corner, taken to lie on no screen, must fall back to the primary.
    QCOMPARE(vcl::workAreaAt(primary.bottomRight() + QPoint(5000, 5000)), primary);
}

// QScreen needs a QGuiApplication, which a guiless main would not create.
QTEST_MAIN(WorkAreaTest)
#include "test_vcl_workarea.moc"
