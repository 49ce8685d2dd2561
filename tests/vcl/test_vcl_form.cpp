// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The form base and the application object, on a bare form built in code: a panel, a label and
// three buttons, one of them Default and one the close kind, and a menu bar where a test asks for
// one. Which button is drawn as the default one, what Enter and the "&" letters press, the
// designed place and size, and how the application object makes its forms and ends with the
// main one.
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <memory>

#include "vcl/controls/bitbtn.h"
#include "vcl/controls/label.h"
#include "vcl/controls/menus.h"
#include "vcl/controls/panel.h"
#include "vcl/platform/application.h"
#include "vcl_testing.h"

namespace {

struct Design {
    QRect frame;               // Left, Top and Width, Height (or ClientWidth, ClientHeight)
    bool byClientSize;         // the size is that of the inside
    bool dialog = false;       // BorderStyle bsDialog
    bool centred = false;      // Position poScreenCenter
    QPoint farthest = {0, 0};  // where a label far out stands, if anywhere
    bool menuBar = false;      // a menu bar with one menu, File
};

const Design kSmall{{10, 20, 300, 200}, true};
// What the next form is designed as: CreateForm makes a form with no arguments, as a program
// block does.
Design nextDesign = kSmall;

class TBareForm : public TForm {
    Q_OBJECT

  public:
    TBareForm() {
        const Design design = nextDesign;
        auto *client = new QWidget(this);
        client->setObjectName(QStringLiteral("ClientArea"));
        auto *panel = make<TPanel>(client, "Panel1", {8, 8, 100, 60});
        panel->setFocusPolicy(Qt::TabFocus);
        make<TLabel>(client, "Label1", {8, 80, 60, 13})->Caption = QStringLiteral("&Label");
        make<TButton>(client, "btnFirst", {120, 8, 75, 25})->Caption = QStringLiteral("&A");
        auto *start = make<TButton>(client, "btnStart", {120, 40, 75, 25});
        start->Caption = QStringLiteral("スタート");
        start->setDefault(true);
        make<TBitBtn>(client, "BitBtn1", {120, 72, 89, 41})->setKind(TBitBtn::bkClose);
        if (!design.farthest.isNull())
            make<TLabel>(client, "Far", {design.farthest, QSize(40, 13)});
        if (design.menuBar) {
            auto *bar = new TMainMenu(this);
            file = bar->addMenu(QStringLiteral("&File"));
            file->addAction(QStringLiteral("Item"));
        }
        setLeft(design.frame.left());
        setTop(design.frame.top());
        if (design.byClientSize) {
            setClientWidth(design.frame.width());
            setClientHeight(design.frame.height());
        } else {
            setWidth(design.frame.width());
            setHeight(design.frame.height());
        }
        if (design.dialog) setBorderStyle(bsDialog);
        if (design.centred) setPosition(poScreenCenter);
        connect(this, &TForm::OnCreate, this, [this] { ++created; });
        for (auto *button : findChildren<TButton *>())
            connect(button, &TButton::OnClick, this, &TBareForm::ButtonClick);
    }

    int created = 0;
    QStringList clicked;
    QMenu *file = nullptr;

  public slots:
    void ButtonClick(TObject *Sender) { clicked << Sender->objectName(); }

  private:
    template <class Control>
    Control *make(QWidget *parent, const char *name, const QRect &geometry) {
        auto *control = new Control(parent);
        control->setObjectName(QLatin1String(name));
        control->setGeometry(geometry);
        return control;
    }
};

using LayerFixture = vcl::testing::LayerApplication;

// The bare form, made by the application object, shown and active.
TBareForm *shownForm(const Design &design = kSmall) {
    nextDesign = design;
    TBareForm *form = nullptr;
    Application->CreateForm(form);
    nextDesign = kSmall;
    form->show();
    if (!QTest::qWaitForWindowActive(form)) return nullptr;
    return form;
}

QString focusName() {
    const QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

QStringList drawnDefault(const QWidget *form) {
    QStringList names;
    for (const QPushButton *button : form->findChildren<QPushButton *>())
        if (button->isDefault()) names << button->objectName();
    return names;
}

void type(const QWidget *form, const QStringList &keys) {
    for (const QString &key : keys) {
        if (key == QLatin1String("click Panel1"))
            vcl::testing::click(form->findChild<QWidget *>(QStringLiteral("Panel1")));
        else
            vcl::testing::type(key);
    }
}

}  // namespace

Q_DECLARE_METATYPE(Design)

class FormTest : public QObject {
    Q_OBJECT

  private slots:
    void defaultButtonFollowsTheFocus_data();
    void defaultButtonFollowsTheFocus();
    void keysPressButtons_data();
    void keysPressButtons();
    void altChordBegunInAMenuEndsInAnotherWindow();
    void designedPlaceAndSize_data();
    void designedPlaceAndSize();
    void centredOnlyTheFirstTime();
    void applicationEndsWithTheMainForm();
};

void FormTest::defaultButtonFollowsTheFocus_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("drawn");  // the one button drawn as the default
    const auto row = [](const char *name, const QStringList &keys, const char *focused,
                        const char *drawn) {
        QTest::newRow(name) << keys << QString::fromLatin1(focused) << QString::fromLatin1(drawn);
    };
    row("as it opens: the first tab stop", {}, "btnFirst", "btnFirst");
    row("Tab to the Default button", {QStringLiteral("Tab")}, "btnStart", "btnStart");
    row("Tab to the close button", {QStringLiteral("Tab"), QStringLiteral("Tab")}, "BitBtn1",
        "BitBtn1");
    row("Tab past the last wraps round",
        {QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab")}, "btnFirst",
        "btnFirst");
    row("Shift+Tab from the first", {QStringLiteral("Shift+Tab")}, "BitBtn1", "BitBtn1");
    row("arrowed onto the panel: the Default one", {QStringLiteral("Left")}, "Panel1", "btnStart");
    row("and off it again", {QStringLiteral("Left"), QStringLiteral("Right")}, "btnFirst",
        "btnFirst");
    row("a click leaves a panel unfocused", {QStringLiteral("click Panel1")}, "btnFirst",
        "btnFirst");
}

// The button Enter would press is the one drawn as the default button, and only that one.
void FormTest::defaultButtonFollowsTheFocus() {
    QFETCH(QStringList, keys);
    QFETCH(QString, focused);
    QFETCH(QString, drawn);
    LayerFixture layer;
    TBareForm *form = shownForm();
    QVERIFY(form);
    type(form, keys);
    QVERIFY(vcl::testing::inputSettled(form));
    QCOMPARE(focusName(), focused);
    QCOMPARE(drawnDefault(form), QStringList{drawn});
}

void FormTest::keysPressButtons_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<bool>("open");  // the form is still open afterwards
    const QStringList none;
    const QStringList first{QStringLiteral("btnFirst")};
    QTest::newRow("Enter: the focused button")
        << QStringList{QStringLiteral("Return")} << first << true;
    QTest::newRow("Enter on the panel: the Default button")
        << QStringList{QStringLiteral("Left"), QStringLiteral("Return")}
        << QStringList{QStringLiteral("btnStart")} << true;
    QTest::newRow("Enter on the close button closes")
        << QStringList{QStringLiteral("Shift+Tab"), QStringLiteral("Return")}
        << QStringList{QStringLiteral("BitBtn1")} << false;
    QTest::newRow("Shift+Enter presses nothing")
        << QStringList{QStringLiteral("Shift+Return")} << none << true;
    QTest::newRow("the & letter") << QStringList{QStringLiteral("A")} << first << true;
    QTest::newRow("the & letter with Shift")
        << QStringList{QStringLiteral("Shift+A")} << first << true;
    QTest::newRow("the & letter with Alt") << QStringList{QStringLiteral("Alt+A")} << first << true;
    QTest::newRow("the & letter with Ctrl: nothing")
        << QStringList{QStringLiteral("Ctrl+A")} << none << true;
    QTest::newRow("a label's & letter: nothing")
        << QStringList{QStringLiteral("L")} << none << true;
    QTest::newRow("the close kind's C")
        << QStringList{QStringLiteral("Alt+C")} << QStringList{QStringLiteral("BitBtn1")} << false;
}

void FormTest::keysPressButtons() {
    QFETCH(QStringList, keys);
    QFETCH(QStringList, clicked);
    QFETCH(bool, open);
    LayerFixture layer;
    TBareForm *form = shownForm();
    QVERIFY(form);
    type(form, keys);
    QVERIFY(vcl::testing::inputSettled(form));
    QCOMPARE(form->clicked, clicked);
    QCOMPARE(form->isVisible(), open);
}

// Alt pressed in an open menu closes it, and the keys typed until Alt is let go are the menu's.
// Let go in another window, which had taken the keyboard meanwhile, it ends the chord all the
// same: back in the form, Alt+A presses &A.
void FormTest::altChordBegunInAMenuEndsInAnotherWindow() {
    LayerFixture layer;
    Design design = kSmall;
    design.menuBar = true;
    TBareForm *form = shownForm(design);
    QVERIFY(form);
    QMenuBar *bar = form->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(form->file->menuAction()).center());
    QTRY_VERIFY(form->file->isVisible());
    QTest::keyPress(form->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QWidget other;
    other.resize(120, 80);
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTest::keyRelease(other.windowHandle(), Qt::Key_Alt, Qt::NoModifier);
    other.close();
    form->windowHandle()->requestActivate();
    QTRY_COMPARE(QApplication::activeWindow(), form);
    QTRY_COMPARE(focusName(), QStringLiteral("btnFirst"));
    vcl::testing::type(QStringLiteral("Alt+A"));
    QVERIFY(vcl::testing::inputSettled(form));
    QCOMPARE(form->clicked, QStringList{QStringLiteral("btnFirst")});
}

void FormTest::designedPlaceAndSize_data() {
    QTest::addColumn<Design>("design");
    // Where the outer frame's top-left corner is, and the designed size: of the inside where the
    // design gives that, else of the whole frame. The offscreen desktop is 800 x 800.
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("scrolls");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("by its inside") << kSmall << QPoint(10, 20) << QSize(300, 200) << false << false;
    QTest::newRow("by its outer frame")
        << Design{{55, 50, 320, 240}, false} << QPoint(55, 50) << QSize(320, 240) << false << false;
    QTest::newRow("a dialog keeps its size") << Design{{10, 20, 300, 200}, true, true}
                                             << QPoint(10, 20) << QSize(300, 200) << false << true;
    QTest::newRow("controls beyond the window: scroll bars")
        << Design{{10, 20, 300, 200}, true, false, false, {400, 300}} << QPoint(10, 20)
        << QSize(300, 200) << true << false;
    QTest::newRow("larger than the work area: fitted, with scroll bars")
        << Design{{55, 50, 1000, 900}, false, false, false, {900, 850}} << QPoint(0, 0)
        << QSize(800, 800) << true << false;
    QTest::newRow("partly off the work area: moved in")
        << Design{{600, 700, 320, 240}, false} << QPoint(480, 560) << QSize(320, 240) << false
        << false;
}

// Every control keeps its place whatever the window's size; what does not fit is scrolled to.
void FormTest::designedPlaceAndSize() {
    QFETCH(Design, design);
    QFETCH(QPoint, place);
    QFETCH(QSize, size);
    QFETCH(bool, scrolls);
    QFETCH(bool, fixed);
    LayerFixture layer;
    TBareForm *form = shownForm(design);
    QVERIFY(form);
    QTRY_COMPARE(form->frameGeometry().topLeft(), place);
    QTRY_COMPARE(design.byClientSize ? form->size() : form->frameGeometry().size(), size);
    QCOMPARE(form->minimumSize() == form->maximumSize(), fixed);
    const auto *scroller = form->findChild<QScrollArea *>();
    QVERIFY(scroller);
    QCOMPARE(
        scroller->horizontalScrollBar()->isVisible() || scroller->verticalScrollBar()->isVisible(),
        scrolls);
    QCOMPARE(form->findChild<QWidget *>(QStringLiteral("btnFirst"))->pos(), QPoint(120, 8));
}

// Centred on the screen the first time it opens; afterwards where it was left.
void FormTest::centredOnlyTheFirstTime() {
    LayerFixture layer;
    TBareForm *form = shownForm(Design{{10, 20, 300, 200}, true, true, true});
    QVERIFY(form);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect frame = form->frameGeometry();
    QCOMPARE(form->size(), QSize(300, 200));
    QVERIFY(std::abs(frame.left() - (screen.right() - frame.right())) <= 1);
    QVERIFY(std::abs(frame.top() - (screen.bottom() - frame.bottom())) <= 1);
    form->hide();
    form->move(40, 30);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->pos(), QPoint(40, 30));
}

// The first form made is the main one; each form's OnCreate has run once CreateForm returns;
// closing another form leaves the program running, closing the main one ends it.
void FormTest::applicationEndsWithTheMainForm() {
    LayerFixture layer;
    TBareForm *main = nullptr;
    TBareForm *other = nullptr;
    Application->CreateForm(main);
    Application->CreateForm(other);
    QCOMPARE(Application->MainForm(), main);
    QCOMPARE(main->created, 1);
    QCOMPARE(other->created, 1);
    QVERIFY(!other->isVisible());

    bool runningAfterOther = false;
    bool ended = true;
    QTimer::singleShot(0, other, [&] {
        other->show();
        other->Close();
        QTimer::singleShot(50, main, [&] {
            runningAfterOther = main->isVisible();
            main->Close();
        });
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [&ended] {
        ended = false;
        QCoreApplication::quit();
    });
    watchdog.start(30000);
    Application->Run();
    QVERIFY(ended);
    QVERIFY(runningAfterOther);
    QVERIFY(!main->isVisible());
}

QTEST_MAIN(FormTest)
#include "test_vcl_form.moc"
