// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The About box: its layout, the ways it closes, what it locks while it is up, where it opens.
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <functional>

#include "fixture.h"
#include "game_texts.h"

namespace {

// The title is the one label of the panel that the box has no field for.
TLabel *titleLabel() {
    // The search covers only Panel1's direct children and rules out the three labels with fields
    // by pointer. Of any others, the first in creation order is returned, and null when none is
    // left.
    for (auto *label : AboutBox->Panel1->findChildren<TLabel *>(Qt::FindDirectChildrenOnly))
        if (label != AboutBox->Version && label != AboutBox->Copyright &&
            label != AboutBox->Comments)
            return label;
    return nullptr;
}

// An empty name stands for the title, as in controls_data. Other names are searched at every
// depth, so controls inside Panel1 are found from the box too; an unknown name gives null, which
// controls() checks.
QWidget *control(const QString &name) {
    return name.isEmpty() ? titleLabel() : AboutBox->findChild<QWidget *>(name);
}

// A box still up after this long was not closed by what the test did.
constexpr int kStuckMs = 3000;
// Differs from mrOk and mrCancel, so a box that had to be ended by the timer fails the comparison
// of its modal result instead of hanging the run.
constexpr int kStuck = -1;

// Arranges for `whileShown` to run once the box that is about to open is up and active; a box
// that `whileShown` leaves open is ended after a while with the modal result kStuck.
void whenShown(const std::function<void()> &whileShown) {
    // The counter outlives each test, and each timer keeps its own number. If showing 1 closes
    // early and showing 2 opens a second after it, timer 1 fires at 3 s, finds 1 != 2 and leaves
    // the second box alone; timer 2 fires at 4 s.
    static int showings = 0;
    const int showing = ++showings;
    // A zero timer fires when an event loop next runs, so whenShown must come before the call that
    // opens the box, with no event processing in between. The function is copied because whenShown
    // has returned by then, and AboutBox as context drops the call if the box is destroyed first.
    QTimer::singleShot(0, AboutBox, [whileShown] {
        // A failed check returns from this lambda alone: whileShown is then skipped, and the box
        // stays up until the kStuckMs timer ends it.
        QVERIFY(QTest::qWaitForWindowActive(AboutBox));
        whileShown();
    });
    QTimer::singleShot(kStuckMs, AboutBox, [showing] {
        if (showing == showings && AboutBox->isVisible()) AboutBox->ModalResult = kStuck;
    });
}

// Blocks until the box is closed, so whileShown may capture the caller's locals by reference.
int showModalAnd(const std::function<void()> &whileShown) {
    whenShown(whileShown);
    return AboutBox->ShowModal();
}

// The key goes to whatever holds the focus, not to a named control, so the result also depends on
// the box having put its focus in the right place.
void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// Clicks through the window system, the way a real click arrives, so that modality applies.
void clickThroughWindow(QWidget *widget) {
    // The native window exists only once the widget's window has been created for showing, hence
    // the check. The click is given in that window's coordinates, so the widget's centre is mapped
    // to them first.
    QWindow *window = widget->window()->windowHandle();
    QVERIFY(window);
    const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
}

// The main window up and active, as the player finds it before choosing the menu item.
void showMainWindow(const GameFixture &game) {
    // Being exposed does not mean being active, so activation is awaited separately; without it
    // there may be no focus widget for the keys.
    game.show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after, which runs once per row. Each run builds its own GameFixture, destroyed
// also when a failed check returns early, so no window state passes from one test to the next.
class AboutTest : public QObject {
    Q_OBJECT

  private slots:
    void formSettings();
    void controls_data();
    void controls();
    void controlSettings();
    void mainWindowLabelsKeepTheirSize();
    void closing_data();
    void closing();
    void keysThatDoNotClose_data();
    void keysThatDoNotClose();
    void mainWindowIsLockedWhileShown();
    void neverLeftMinimised_data();
    void neverLeftMinimised();
    void sameBoxEveryShowing();
    void firstShowingCentredLaterWhereLeft();
};

void AboutTest::formSettings() {
    GameFixture game;
    QCOMPARE(AboutBox->caption(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    QVERIFY(Application->MainForm() == Form1);
    QVERIFY(!AboutBox->isVisible());
    QCOMPARE(AboutBox->size(), QSize(298, 213));
    // Equal minimum and maximum sizes are what keep the box from being resized.
    QCOMPARE(AboutBox->minimumSize(), QSize(298, 213));
    QCOMPARE(AboutBox->maximumSize(), QSize(298, 213));
    const Qt::WindowFlags flags = AboutBox->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(AboutBox->font().family(), kWindowFont);
    QCOMPARE(AboutBox->fontHeight(), 12);
}

void AboutTest::controls_data() {
    QTest::addColumn<QString>("name");  // empty: the unnamed title
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");  // width -1: as wide as its text
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<QString>("caption");

    // An empty caption makes controls() skip the caption comparison, for the controls that show no
    // text.
    const QString none;
    QTest::newRow("Panel1") << "Panel1"
                            << "TPanel"
                            << "ClientArea" << QRect(8, 8, 281, 161) << 12 << none;
    QTest::newRow("ProgramIcon") << "ProgramIcon"
                                 << "TImage"
                                 << "Panel1" << QRect(8, 8, 73, 65) << 12 << none;
    QTest::newRow("title") << ""
                           << "TLabel"
                           << "Panel1" << QRect(88, 16, -1, 19) << 19 << "ZOLVENDA DX";
    QTest::newRow("Version") << "Version"
                             << "TLabel"
                             << "Panel1" << QRect(88, 40, -1, 16) << 16 << "Version 1.2";
    QTest::newRow("Copyright") << "Copyright"
                               << "TLabel"
                               << "Panel1" << QRect(8, 80, 257, 25) << 16
                               << "(C) 2026 ZOLVENDA DX team";
    QTest::newRow("Comments") << "Comments"
                              << "TLabel"
                              << "Panel1" << QRect(8, 112, 217, 17) << 12
                              << QStringLiteral("このプログラムはフリーウェアです");
    QTest::newRow("OKButton") << "OKButton"
                              << "TButton"
                              << "ClientArea" << QRect(111, 180, 75, 25) << 12 << "OK";
}

void AboutTest::controls() {
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    QFETCH(int, fontHeight);
    QFETCH(QString, caption);
    GameFixture game;
    showMainWindow(game);
    QWidget *widget = control(name);
    QVERIFY(widget);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    // The text's width depends on the font in use, so it is measured here. It is rounded up
    // because widget widths are whole pixels: an advance of 93.2 needs 94, and 93 would cut the
    // text.
    if (geometry.width() < 0)
        geometry.setWidth(std::ceil(QFontMetricsF(widget->font()).horizontalAdvance(caption)));
    // The place and size as the player sees them, the box shown.
    QRect shown;
    showModalAnd([&] {
        shown = widget->geometry();
        AboutBox->close();
    });
    // Compared after the box has closed: a failing QCOMPARE returns only from the function it
    // stands in, and inside the lambda that would leave the box open.
    QCOMPARE(shown, geometry);
    QCOMPARE(widget->font().pixelSize(), fontHeight);
    QCOMPARE(widget->font().family(), kWindowFont);
    if (!caption.isEmpty()) QCOMPARE(widget->property("Caption").toString(), caption);
    if (className == QLatin1String("TLabel"))
        QVERIFY2(QFontMetrics(widget->font()).horizontalAdvance(caption) <= widget->width(),
                 "the caption must fit its label on one line");
}

void AboutTest::controlSettings() {
    GameFixture game;
    // The published fields are the controls of those names, in creation order.
    const QList<QWidget *> inPanel = {AboutBox->ProgramIcon, titleLabel(), AboutBox->Version,
                                      AboutBox->Copyright, AboutBox->Comments};
    // Whole lists are compared, so an additional child widget or a changed creation order fails as
    // well as a missing control.
    QCOMPARE(AboutBox->Panel1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly), inPanel);
    const QList<QWidget *> onForm = {AboutBox->Panel1, AboutBox->OKButton};
    QCOMPARE(AboutBox->ClientArea->findChildren<QWidget *>(Qt::FindDirectChildrenOnly), onForm);

    QCOMPARE(AboutBox->Panel1->bevelOuter(), TPanel::bvLowered);
    QCOMPARE(AboutBox->Panel1->bevelInner(), TPanel::bvRaised);
    QCOMPARE(AboutBox->Panel1->focusPolicy(), Qt::NoFocus);
    QVERIFY(AboutBox->ProgramIcon->stretch());
    // The picture is smaller than its 73 by 65 control, so the stretch setting checked above
    // affects how it is drawn.
    QCOMPARE(AboutBox->ProgramIcon->picture().size(), QSize(64, 64));
    QVERIFY(titleLabel()->autoSize());
    QVERIFY(AboutBox->Version->autoSize());
    QVERIFY(!AboutBox->Copyright->autoSize());
    QVERIFY(!AboutBox->Comments->autoSize());
    QVERIFY(AboutBox->Comments->wordWrap());
    QVERIFY(!AboutBox->Copyright->wordWrap());
    QVERIFY(AboutBox->OKButton->isDefault());
    QCOMPARE(AboutBox->OKButton->modalResult(), mrOk);
    QVERIFY(AboutBox->OKButton->focusPolicy() & Qt::TabFocus);
    // OK is the box's only tab stop.
    for (auto *widget : AboutBox->findChildren<QWidget *>())
        if (widget != AboutBox->OKButton)
            QVERIFY2(!(widget->focusPolicy() & Qt::TabFocus), qPrintable(widget->objectName()));
}

// The main window's labels are drawn at fixed sizes; a caption must never resize one.
void AboutTest::mainWindowLabelsKeepTheirSize() {
    GameFixture game;
    const auto labels = game.form().findChildren<TLabel *>();
    // Fixes the number of labels, so the loop below cannot pass by finding none or too few.
    QCOMPARE(labels.size(), 16);
    for (auto *label : labels) {
        const QSize designed = label->size();
        QVERIFY2(!label->autoSize(), qPrintable(label->objectName()));
        label->Caption = QStringLiteral("ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ");
        QCOMPARE(label->size(), designed);
    }
}

void AboutTest::closing_data() {
    // The way of closing is itself a column. The functions capture nothing and look up AboutBox
    // when called, because the rows are filled in before the fixture has built the box.
    QTest::addColumn<std::function<void()>>("close");
    QTest::addColumn<int>("modalResult");
    QTest::newRow("Enter") << std::function<void()>([] { pressKey(Qt::Key_Return); }) << mrOk;
    QTest::newRow("keypad Enter") << std::function<void()>([] {
        pressKey(Qt::Key_Enter, Qt::KeypadModifier);
    }) << mrOk;
    QTest::newRow("click on OK") << std::function<void()>([] { click(AboutBox->OKButton); })
                                 << mrOk;
    // Space presses only the button that has the focus, so this row relies on OK having it as the
    // box opens.
    QTest::newRow("Space on OK") << std::function<void()>([] { pressKey(Qt::Key_Space); }) << mrOk;
    QTest::newRow("close box") << std::function<void()>([] { AboutBox->close(); }) << mrCancel;
    QTest::newRow("Close") << std::function<void()>([] { AboutBox->Close(); }) << mrCancel;
}

void AboutTest::closing() {
    QFETCH(std::function<void()>, close);
    QFETCH(int, modalResult);
    GameFixture game;
    showMainWindow(game);
    bool focusOnOk = false;
    const int result = showModalAnd([&] {
        // Noted before the box is closed, since closing moves the focus, and checked once
        // ShowModal has returned.
        focusOnOk = AboutBox->OKButton->hasFocus();
        close();
    });
    QVERIFY(focusOnOk);
    QCOMPARE(result, modalResult);
    QVERIFY(!AboutBox->isVisible());
    QVERIFY(Form1->isVisible());
    QVERIFY(!AboutBox->isModal());
}

void AboutTest::keysThatDoNotClose_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Qt's own dialogs close on Escape; this box must not.
    QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return)
                                << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier);
    // The keypad's Enter key carries KeypadModifier by itself and closes the box in closing_data;
    // here it is the added Shift that must stop it.
    QTest::newRow("Shift+keypad Enter")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::KeypadModifier);
    QTest::newRow("O") << int(Qt::Key_O) << Qt::KeyboardModifiers();
    QTest::newRow("Alt+O") << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::AltModifier);
}

void AboutTest::keysThatDoNotClose() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    GameFixture game;
    showMainWindow(game);
    bool stillShown = false;
    const int result = showModalAnd([&] {
        pressKey(key, modifiers);
        QVERIFY(vcl::testing::inputSettled(AboutBox));
        // Both conditions are needed: a key that had set the modal result could still find the box
        // visible, because ShowModal has not yet returned.
        stillShown = AboutBox->isVisible() && AboutBox->modalResult() == mrNone;
        click(AboutBox->OKButton);
    });
    QVERIFY(stillShown);
    QCOMPARE(result, mrOk);
}

void AboutTest::mainWindowIsLockedWhileShown() {
    GameFixture game;
    showMainWindow(game);
    TForm1 &form = game.form();
    // A started game with two digits entered gives the snapshot a state that a click reaching the
    // locked window could change.
    click(form.btnStart);
    click(form.btn1);
    click(form.btn2);
    const QStringList before = Snapshot(form);
    bool menuOpened = false;
    // The box is opened by the menu item rather than by showModalAnd, so the steps are queued
    // first; trigger() below comes back only after the box has closed.
    whenShown([&] {
        for (QWidget *key : std::initializer_list<QWidget *>{
                 form.btn3, form.btnModoru, form.btnGO, form.btnKosan, form.btnStart, form.BitBtn1})
            clickThroughWindow(key);
        // A menu title is not a widget of its own, so its rectangle is taken from the menu bar and
        // its centre mapped to the window.
        const QRect help = form.MainMenu1->actionGeometry(form.Help1->menuAction());
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          form.MainMenu1->mapTo(&form, help.center()));
        QVERIFY(vcl::testing::inputSettled(&form));
        // The outcome is kept for the check after the box has closed. A menu that did open is
        // closed first, as an open popup would take the input meant for the box.
        menuOpened = QApplication::activePopupWidget() != nullptr;
        if (menuOpened) QApplication::activePopupWidget()->close();
        QVERIFY(Form1->isVisible());
        click(AboutBox->OKButton);
    });
    form.About1->trigger();
    QVERIFY(!menuOpened);
    QVERIFY(!AboutBox->isVisible());
    QCOMPARE(Snapshot(form), before);
    // And the window takes clicks again once the box is gone.
    clickThroughWindow(form.btn3);
    // Digits 1 and 2 hold the first two places, so 3 lands in the third, which also shows that the
    // clicks made during the lock did not advance the input position.
    QCOMPARE(form.pnl3->caption(), QStringLiteral("3"));
}

void AboutTest::neverLeftMinimised_data() {
    QTest::addColumn<bool>("boxMinimised");
    QTest::newRow("the box minimised") << true;
    QTest::newRow("the main window minimised") << false;
}

// Minimised while the box is up, the box or the main window comes back at once, the box active;
// once the box is closed, the main window minimises as any window does.
void AboutTest::neverLeftMinimised() {
    QFETCH(bool, boxMinimised);
    GameFixture game;
    showMainWindow(game);
    bool cameBack = false;
    const int result = showModalAnd([&] {
        QWidget *minimised = boxMinimised ? static_cast<QWidget *>(AboutBox) : Form1;
        minimised->setWindowState(Qt::WindowMinimized);
        // Confirms that the window really was minimised; otherwise the wait below would pass with
        // nothing having come back.
        QVERIFY(minimised->isMinimized());
        // QTRY_VERIFY runs the event loop between attempts, which the restoring needs in order to
        // happen.
        QTRY_VERIFY(!AboutBox->isMinimized() && !Form1->isMinimized());
        QTRY_VERIFY(AboutBox->isActiveWindow());
        // Reached only when the checks above held, since a failed one leaves the lambda and the
        // timer then ends the box.
        cameBack = true;
        click(AboutBox->OKButton);
    });
    QVERIFY(cameBack);
    QCOMPARE(result, mrOk);
    Form1->setWindowState(Qt::WindowMinimized);
    // Gives pending events the chance to bring the window back, so the next check shows that it
    // stays minimised without the box.
    QCoreApplication::processEvents();
    QVERIFY(Form1->isMinimized());
}

void AboutTest::sameBoxEveryShowing() {
    GameFixture game;
    showMainWindow(game);
    auto texts = [] {
        QStringList all{AboutBox->caption()};
        for (auto *label : AboutBox->findChildren<TLabel *>()) all << label->caption();
        all << AboutBox->OKButton->caption();
        return all;
    };
    const TAboutBox *box = AboutBox;
    const QStringList first = texts();
    for (int showing = 0; showing < 3; ++showing) {
        // Queued anew for each showing, because the timers it sets fire once.
        whenShown([] { AboutBox->close(); });
        Form1->About1->trigger();
        // The player is back in the main window before opening the box again.
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QVERIFY(AboutBox == box);
        QCOMPARE(texts(), first);
    }
    // Each showing above was closed by the close box, the next by Enter: OK keeps the focus.
    QCOMPARE(showModalAnd([] { pressKey(Qt::Key_Return); }), mrOk);
}

void AboutTest::firstShowingCentredLaterWhereLeft() {
    GameFixture game;
    showMainWindow(game);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QPoint firstAt;
    showModalAnd([&] {
        firstAt = AboutBox->frameGeometry().topLeft();
        // move() places the frame's top-left corner, the same point frameGeometry() reports, so
        // later showings can be compared with (31, 47) directly.
        AboutBox->move(31, 47);
        AboutBox->close();
    });
    const QSize outer = AboutBox->frameGeometry().size();
    // The box is centred by its outer size, frame included, on the whole screen rather than the
    // work area. On a 1280 by 1024 screen, a frame of 300 by 240 opens at (490, 392).
    QCOMPARE(firstAt,
             QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2));
    // The second round shows that the place also survives a showing in which the box was not
    // moved.
    for (int showing = 0; showing < 2; ++showing) {
        QPoint laterAt;
        showModalAnd([&] {
            laterAt = AboutBox->frameGeometry().topLeft();
            AboutBox->close();
        });
        QCOMPARE(laterAt, QPoint(31, 47));
    }
}

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included in
// this same file, after the declaration.
QTEST_MAIN(AboutTest)
#include "test_about.moc"
