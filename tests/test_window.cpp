/*
 * Shows the main window of a fresh game and checks pnl5's opening caption.
 */
#include "fixture.h"

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void opens();
};

void WindowTest::opens() {
    GameFixture game;
    game.show();
    QCOMPARE(game.form().pnl5->caption(), QStringLiteral("×"));
}

QTEST_MAIN(WindowTest)
#include "test_window.moc"
