// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The main window's keyboard: where the focus goes, which button a key presses, and which
// keys press nothing at all.
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "fixture.h"

namespace {

// The list begins with btn1, where the focus stands at the first activation; focusCycles relies on
// that. Tab passes over the panels, so they are missing here.
const QStringList kTabOrder = {
    QStringLiteral("btn1"),     QStringLiteral("btn2"),      QStringLiteral("btn3"),
    QStringLiteral("btn4"),     QStringLiteral("btn5"),      QStringLiteral("btn6"),
    QStringLiteral("btn7"),     QStringLiteral("btn8"),      QStringLiteral("btn9"),
    QStringLiteral("btn0"),     QStringLiteral("btnModoru"), QStringLiteral("btnKosan"),
    QStringLiteral("btnStart"), QStringLiteral("BitBtn1"),   QStringLiteral("btnGO")};

// Every control placed directly on the window, panels included, in tab order.
const QStringList kArrowOrder = {
    QStringLiteral("btn1"),     QStringLiteral("btn2"),      QStringLiteral("btn3"),
    QStringLiteral("btn4"),     QStringLiteral("btn5"),      QStringLiteral("btn6"),
    QStringLiteral("btn7"),     QStringLiteral("btn8"),      QStringLiteral("btn9"),
    QStringLiteral("btn0"),     QStringLiteral("pnlHit"),    QStringLiteral("pnlBlow"),
    QStringLiteral("Panel3"),   QStringLiteral("btnModoru"), QStringLiteral("btnKosan"),
    QStringLiteral("btnStart"), QStringLiteral("BitBtn1"),   QStringLiteral("btnGO"),
    QStringLiteral("Panel4")};

// Turns the order round but keeps its first stop: a, b, c becomes c, b, a and then a, c, b. The
// list must not be empty, since its last entry is moved.
QStringList reversedCycle(const QStringList &order) {
    QStringList reversed(order.crbegin(), order.crend());
    reversed.move(reversed.size() - 1, 0);  // still starting from the first stop
    return reversed;
}

// The control lies wholly inside the visible part of the scroll area or, along a side where it is
// larger than that part, covers it.
bool inView(const QScrollArea *area, const QWidget *control) {
    // Both rectangles are in the viewport's coordinates, so the scroll position is already taken
    // into account.
    const QRect view = area->viewport()->rect();
    const QRect at(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
    // Judges one axis at a time. In a view from 0 to 99, a control from 20 to 80 must lie between
    // the two ends, while one 150 wide passes when it starts at or before 0 and ends at or after
    // 99.
    const auto along = [](int from, int to, int viewFrom, int viewTo) {
        return to - from <= viewTo - viewFrom ? from >= viewFrom && to <= viewTo
                                              : from <= viewFrom && to >= viewTo;
    };
    return along(at.left(), at.right(), view.left(), view.right()) &&
           along(at.top(), at.bottom(), view.top(), view.bottom());
}

QString focusName() {
    // No widget has the focus once the window has closed; the empty name then stands for that in
    // the expected values.
    QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

// The one button drawn with the default frame, or several names if that goes wrong.
QString drawnDefault(const TForm1 &form) {
    // With no default button the result is empty, and with two it reads like "btn1,btnStart".
    // Neither equals the single name a test expects, so both cases fail.
    QStringList names;
    for (auto *button : form.findChildren<QPushButton *>())
        if (button->isDefault()) names << button->objectName();
    return names.join(QLatin1Char(','));
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void firstActivationFocusesTheOneKey();
    void focusCycles_data();
    void focusCycles();
    void keysPress_data();
    void keysPress();
    void enterAtStartUpChangesNothing();
    void closeKeyEndsAGameInProgress();
    void closeKeyIsNotPressedFromTheAboutBox();
    void menuKeysOpenTheMenu_data();
    void menuKeysOpenTheMenu();
    void focusIsScrolledIntoView_data();
    void focusIsScrolledIntoView();
    void clickScrollsNothing();
    void focusedButtonIsMarked_data();
    void focusedButtonIsMarked();

  private:
    // The keyboard focus belongs to the active window, so a test must wait for the activation
    // before it types or asks for the focus.
    static void showActive(GameFixture &game) {
        game.show();
        QVERIFY(QTest::qWaitForWindowActive(&game.form()));
    }
};

// Focus and default frame are checked apart, because they can part: on a panel the focus is on one
// control and the frame on another.
void KeyboardTest::firstActivationFocusesTheOneKey() {
    GameFixture game;
    showActive(game);
    QCOMPARE(focusName(), QStringLiteral("btn1"));
    QCOMPARE(drawnDefault(game.form()), QStringLiteral("btn1"));
}

void KeyboardTest::focusCycles_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("visited");
    QTest::newRow("Tab: the fifteen buttons") << QStringLiteral("Tab") << kTabOrder;
    QTest::newRow("Shift+Tab: backwards")
        << QStringLiteral("Shift+Tab") << reversedCycle(kTabOrder);
    // X11 reports Shift+Tab as a key of its own, Backtab, with Shift still held; it must walk the
    // same way as Shift+Tab.
    QTest::newRow("Backtab as X11 sends it")
        << QStringLiteral("Shift+Backtab") << reversedCycle(kTabOrder);
    // The arrow keys stop at nineteen controls, the fifteen buttons and four panels, where Tab
    // stops at the buttons alone.
    QTest::newRow("Right: buttons and panels") << QStringLiteral("Right") << kArrowOrder;
    QTest::newRow("Down: like Right") << QStringLiteral("Down") << kArrowOrder;
    QTest::newRow("Left: backwards") << QStringLiteral("Left") << reversedCycle(kArrowOrder);
    QTest::newRow("Up: like Left") << QStringLiteral("Up") << reversedCycle(kArrowOrder);
}

// One full round from the "１" key comes back to it, visiting each stop once.
void KeyboardTest::focusCycles() {
    QFETCH(QString, key);
    QFETCH(QStringList, visited);
    GameFixture game;
    showActive(game);
    QStringList seen;
    // As many keys are typed as there are stops. The name is read after the key, so the first one
    // seen is the second stop and the last one is the starting point again.
    for (int i = 0; i < visited.size(); ++i) {
        vcl::testing::type(key);
        seen << focusName();
    }
    // Moves the starting stop to the end to match what was seen: a, b, c becomes b, c, a.
    visited.move(0, visited.size() - 1);
    QCOMPARE(seen, visited);
}

// "pressed" lists the buttons in the order they were pressed, repeats included. "focus" and
// "drawnDefault" describe the window after the last step; "focus" is empty where the window has
// closed.
void KeyboardTest::keysPress_data() {
    QTest::addColumn<QStringList>("steps");  // as Player plays them
    QTest::addColumn<QStringList>("pressed");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("drawnDefault");
    const QString btn1 = QStringLiteral("btn1");
    const QString start = QStringLiteral("btnStart");
    const QString back = QStringLiteral("btnModoru");
    const QString close = QStringLiteral("BitBtn1");

    QTest::newRow("Enter at start-up presses the one key, not Start")
        << QStringList{QStringLiteral("key:Return")} << QStringList{btn1} << btn1 << btn1;
    QTest::newRow("keypad Enter too")
        << QStringList{QStringLiteral("key:Enter")} << QStringList{btn1} << btn1 << btn1;
    QTest::newRow("Space at start-up")
        << QStringList{QStringLiteral("key:Space")} << QStringList{btn1} << btn1 << btn1;
    // Enter with a modifier held must not count as Enter, even though the focus is on a button.
    for (const char *held : {"Shift", "Ctrl", "Alt"})
        QTest::addRow("%s+Enter presses nothing", held)
            << QStringList{QStringLiteral("key:%1+Return").arg(QLatin1String(held))}
            << QStringList{} << btn1 << btn1;
    QTest::newRow("after a click on Back, Enter presses Back again")
        << QStringList{QStringLiteral("click:btnModoru"), QStringLiteral("key:Return")}
        << QStringList{back, back} << back << back;
    QTest::newRow("after a click on Start, Space presses Start again")
        << QStringList{QStringLiteral("click:btnStart"), QStringLiteral("key:Space")}
        << QStringList{start, start} << start << start;
    QTest::newRow("a click on a panel leaves the focus where it was")
        << QStringList{QStringLiteral("click:btn5"), QStringLiteral("click:pnlHit")}
        << QStringList{QStringLiteral("btn5")} << QStringLiteral("btn5") << QStringLiteral("btn5");
    // Right from btn0 reaches pnlHit, the next stop for the arrows. A panel cannot be pressed, so
    // Enter goes to the default button, Start, while the focus stays on the panel.
    QTest::newRow("arrowed onto a panel, Enter presses Start")
        << QStringList{QStringLiteral("click:btn0"), QStringLiteral("key:Right"),
                       QStringLiteral("key:Return")}
        << QStringList{QStringLiteral("btn0"), start} << QStringLiteral("pnlHit") << start;
    // Left from btn1 wraps round to Panel4, the last stop. Start is drawn as the default there,
    // yet plain Enter is the key that reaches it.
    QTest::newRow("on a panel, Shift+Enter and Space press nothing")
        << QStringList{QStringLiteral("key:Left"), QStringLiteral("key:Shift+Return"),
                       QStringLiteral("key:Space")}
        << QStringList{} << QStringLiteral("Panel4") << start;
    // Three times Right leads over pnlHit and pnlBlow to Panel3. Tab goes on from that place in
    // the order to btnModoru and does not start again at btn1.
    QTest::newRow("Tab from a panel goes on to the next button")
        << QStringList{QStringLiteral("click:btn0"), QStringLiteral("key:Right"),
                       QStringLiteral("key:Right"), QStringLiteral("key:Right"),
                       QStringLiteral("key:Tab")}
        << QStringList{QStringLiteral("btn0")} << back << back;
    // Left from btnModoru lands on Panel3, and the nearest button before it is btn0, with two
    // panels passed over.
    QTest::newRow("Shift+Tab from a panel goes back to the button before it")
        << QStringList{QStringLiteral("click:btnModoru"), QStringLiteral("key:Left"),
                       QStringLiteral("key:Shift+Tab")}
        << QStringList{back} << QStringLiteral("btn0") << QStringLiteral("btn0");
    // The letter presses the close button without moving the focus there first, so btn1 is still
    // drawn as the default after the window has closed.
    for (const char *typed : {"C", "Shift+C", "Alt+C", "Shift+Alt+C"})
        QTest::addRow("%s presses the close button", typed)
            << QStringList{QStringLiteral("key:") + QLatin1String(typed)} << QStringList{close}
            << QString() << btn1;
    QTest::newRow("C from a panel too")
        << QStringList{QStringLiteral("key:Left"), QStringLiteral("key:C")} << QStringList{close}
        << QString() << start;
    // Two steps back from btn1 lead to btnGO and then to BitBtn1. This time the button had the
    // focus, so it is also the one drawn as the default.
    QTest::newRow("Space on the focused close button")
        << QStringList{QStringLiteral("key:Shift+Tab"), QStringLiteral("key:Shift+Tab"),
                       QStringLiteral("key:Space")}
        << QStringList{close} << QString() << close;
    QTest::newRow("Ctrl+C presses nothing")
        << QStringList{QStringLiteral("key:Ctrl+C")} << QStringList{} << btn1 << btn1;
    // Digits typed on the keyboard do not press the digit buttons; those are reached by focus or
    // mouse.
    QTest::newRow("Escape, digits and other letters press nothing")
        << QStringList{QStringLiteral("key:Esc"),     QStringLiteral("key:1"),
                       QStringLiteral("key:5"),       QStringLiteral("key:0"),
                       QStringLiteral("key:A"),       QStringLiteral("key:S"),
                       QStringLiteral("key:Shift+G"), QStringLiteral("key:Alt+F")}
        << QStringList{} << btn1 << btn1;
}

void KeyboardTest::keysPress() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, pressed);
    QFETCH(QString, focus);
    QFETCH(QString, drawnDefault);
    GameFixture game;
    showActive(game);
    // The log must exist before the first step, or the presses made until then would be missing
    // from it.
    PressLog log(game.form());
    // The steps are joined with spaces to form one script, so no step may contain a space itself.
    Player(game.form()).play(steps.join(QLatin1Char(' ')));
    // The names are kept right after the last step and compared again once the input has settled.
    // A press that comes late is missing from the first list, and an extra one that comes late
    // shows in the second.
    const QStringList pressedAtOnce = log.names;
    QVERIFY(vcl::testing::inputSettled(&game.form()));
    QCOMPARE(log.names, pressed);
    QCOMPARE(pressedAtOnce, pressed);
    QCOMPARE(focusName(), focus);
    // The leading :: reaches the helper function, which the fetched variable of the same name
    // hides here.
    QCOMPARE(::drawnDefault(game.form()), drawnDefault);
    QCOMPARE(game.form().isVisible(), !pressed.contains(QStringLiteral("BitBtn1")));
}

// Enter does press btn1 at start-up, but without a game running the digit is refused: the display
// stays as it was and no game begins.
void KeyboardTest::enterAtStartUpChangesNothing() {
    GameFixture game;
    showActive(game);
    const QStringList before = DisplayCells(game.form());
    vcl::testing::type(QStringLiteral("Return"));
    QCOMPARE(DisplayCells(game.form()), before);
    QVERIFY(!playing);
}

void KeyboardTest::closeKeyEndsAGameInProgress() {
    GameFixture game;
    showActive(game);
    // Start and one digit bring about a game with a half-entered guess, so the close key is tried
    // with something on the board.
    click(game.form().btnStart);
    click(game.form().btn3);
    QVERIFY(playing);
    QSignalSpy ending(qApp, &QCoreApplication::aboutToQuit);
    // The timer fires once exec() below is running, so the key arrives inside the event loop that
    // it is meant to end.
    QTimer::singleShot(0, qApp, [] { vcl::testing::type(QStringLiteral("Shift+C")); });
    QTimer::singleShot(2000, qApp, &QCoreApplication::quit);  // only if the key failed
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::exec();
    // Tells the two ways out of the loop apart: the key ends it almost at once, the fallback timer
    // after 2000 ms.
    QVERIFY2(clock.elapsed() < 1500, "the close key did not end the event loop");
    QVERIFY(!game.form().isVisible());
    QCOMPARE(game.form().pnl1->caption(), QStringLiteral("3"));  // nothing else ran
}

// The About box is modal: the letter typed there belongs to it, not to the main window.
void KeyboardTest::closeKeyIsNotPressedFromTheAboutBox() {
    GameFixture game;
    showActive(game);
    PressLog log(game.form());
    bool aboutStayedOpen = false;
    // Must be set up before the box is opened, because trigger() does not return while the modal
    // box is up; the function runs inside the box's own event loop.
    QTimer::singleShot(0, &game.form(), [&] {
        QVERIFY(QTest::qWaitForWindowActive(AboutBox));
        for (const char *typed : {"C", "Shift+C", "Alt+C", "Esc"})
            vcl::testing::type(QLatin1String(typed));
        // Both windows have to settle, so that a key passed on late to the main window would still
        // reach the log.
        QVERIFY(vcl::testing::inputSettled(AboutBox) && vcl::testing::inputSettled(Form1));
        // Kept for the check after trigger() returns. It starts as false, so leaving this function
        // early through a failed check cannot pass for a box that stayed open.
        aboutStayedOpen = AboutBox->isVisible();
        // Enter presses the box's own OK, and no button of the main window.
        vcl::testing::type(QStringLiteral("Return"));
        QVERIFY(vcl::testing::inputSettled(Form1));
    });
    game.form().About1->trigger();
    QVERIFY(aboutStayedOpen);
    QCOMPARE(log.names, QStringList{});
    QVERIFY(game.form().isVisible());
}

void KeyboardTest::menuKeysOpenTheMenu_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("F10") << QStringLiteral("F10");
    QTest::newRow("Alt alone") << QStringLiteral("Alt");
}

void KeyboardTest::menuKeysOpenTheMenu() {
    QFETCH(QString, key);
    GameFixture game;
    showActive(game);
    // Either gives the menu bar the keyboard with ファイル lit; Down opens it.
    if (key == QLatin1String("Alt")) {
        // The key is pressed and released with nothing typed in between, which is what Alt alone
        // means. The focus widget is asked for again at each event, since the one before may have
        // moved it.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
    } else {
        vcl::testing::type(key);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // The menu may appear a little after the key, so this waits for it instead of checking once.
    QTRY_VERIFY(game.form().File1->isVisible());
    QCOMPARE(game.form().MainMenu1->activeAction(), game.form().File1->menuAction());
    // Closes the menu again, so that no popup is left open when the fixture goes away.
    QTest::keyClick(game.form().File1, Qt::Key_Escape);
}

// "stops" is the length of one full round, so each control the key can reach is visited once.
void KeyboardTest::focusIsScrolledIntoView_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("stops");
    QTest::newRow("Tab") << QStringLiteral("Tab") << int(kTabOrder.size());
    QTest::newRow("Shift+Tab") << QStringLiteral("Shift+Tab") << int(kTabOrder.size());
    QTest::newRow("Right") << QStringLiteral("Right") << int(kArrowOrder.size());
    QTest::newRow("Up") << QStringLiteral("Up") << int(kArrowOrder.size());
}

// In a window far smaller than its controls, every control the key moves the focus to is shown.
void KeyboardTest::focusIsScrolledIntoView() {
    QFETCH(QString, key);
    QFETCH(int, stops);
    GameFixture game;
    showActive(game);
    game.form().resize(260, 200);
    auto *area = game.form().findChild<QScrollArea *>();
    QVERIFY(area);
    // The scroll bars appear when the new size has been laid out; the positions read below mean
    // nothing before that.
    QTRY_VERIFY(area->verticalScrollBar()->isVisible() && area->horizontalScrollBar()->isVisible());
    // Counts the keys that moved the view. Without the check at the end, the test would also pass
    // if all controls had been in view from the start.
    int scrolled = 0;
    for (int i = 0; i < stops; ++i) {
        const QPoint before(area->horizontalScrollBar()->value(),
                            area->verticalScrollBar()->value());
        vcl::testing::type(key);
        QVERIFY2(inView(area, QApplication::focusWidget()), qPrintable(focusName()));
        // Adds 1 when either scroll bar has moved and 0 when both have stayed.
        scrolled += before != QPoint(area->horizontalScrollBar()->value(),
                                     area->verticalScrollBar()->value());
    }
    QVERIFY(scrolled > 0);
}

// A control clicked where it shows at the edge takes the focus where it is: the view stays.
void KeyboardTest::clickScrollsNothing() {
    GameFixture game;
    showActive(game);
    game.form().resize(300, 250);
    auto *area = game.form().findChild<QScrollArea *>();
    QVERIFY(area);
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
    QPushButton *go = game.form().btnGO;  // 256 to 392 across: cut by the edge of the view
    // Makes sure the button really is cut off; a click on one wholly in view would prove nothing
    // about scrolling.
    QVERIFY(!inView(area, go));
    // The point lies 10 pixels from the button's left edge, in the part still visible at this
    // window size.
    QTest::mouseClick(go, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(focusName(), QStringLiteral("btnGO"));
    QCOMPARE(area->horizontalScrollBar()->value(), 0);
    QCOMPARE(area->verticalScrollBar()->value(), 0);
}

// The rows cover both windows, an ordinary button, one that draws its own glyph and the one that
// is the default while the focus is on a panel.
void KeyboardTest::focusedButtonIsMarked_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("button");
    QTest::newRow("スタート, default with the focus on a panel")
        << QStringLiteral("Form1") << QStringLiteral("btnStart");
    QTest::newRow("the １ key") << QStringLiteral("Form1") << QStringLiteral("btn1");
    QTest::newRow("閉じる, its glyph drawn by the button itself")
        << QStringLiteral("Form1") << QStringLiteral("BitBtn1");
    QTest::newRow("OK, the About box's only button")
        << QStringLiteral("AboutBox") << QStringLiteral("OKButton");
}

// Drawn with the default frame, the focused button shows besides a focus mark of its own, inside
// its face: from the screen alone the player sees where the keyboard is, whichever button is
// drawn as the default.
void KeyboardTest::focusedButtonIsMarked() {
    QFETCH(QString, form);
    QFETCH(QString, button);
    GameFixture game;
    // The two windows have different types; the cast gives both branches the common type TForm.
    TForm *window = form == QStringLiteral("AboutBox") ? static_cast<TForm *>(AboutBox) : Form1;
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *pushButton = window->findChild<QPushButton *>(button);
    QVERIFY(pushButton);
    pushButton->setFocus(Qt::TabFocusReason);
    // The first picture needs both states at once, the default frame and the focus.
    QVERIFY(pushButton->hasFocus() && pushButton->isDefault());
    const QImage focused = pushButton->grab().toImage();
    // スタート is the default button whenever no button has the focus; any other button stays
    // drawn as the default while no other control takes the focus.
    if (button == QStringLiteral("btnStart"))
        game.form().pnlHit->setFocus(Qt::TabFocusReason);
    else
        pushButton->clearFocus();
    // The second picture keeps the frame and loses the focus. With the frame in both pictures, a
    // difference between them comes from the focus.
    QVERIFY(!pushButton->hasFocus() && pushButton->isDefault());
    const QImage defaultOnly = pushButton->grab().toImage();
    // The loops below read both images at the same coordinates, so the sizes must agree.
    QCOMPARE(focused.size(), defaultOnly.size());
    // The default frame is drawn along the edge, the mark inside it.
    const QRect face = QRect(QPoint(0, 0), focused.size()).adjusted(3, 3, -3, -3);
    // Leaves out three pixels along each side and counts the pixels that differ within. QRect's
    // right and bottom still belong to the rectangle, hence the <= in both loops.
    int differing = 0;
    for (int y = face.top(); y <= face.bottom(); ++y)
        for (int x = face.left(); x <= face.right(); ++x)
            differing += focused.pixel(x, y) != defaultOnly.pixel(x, y);
    // More than 20 pixels must differ, so a few stray ones do not pass for a focus mark. A failure
    // prints the number found.
    QVERIFY2(differing > 20, qPrintable(QString::number(differing)));
}

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
