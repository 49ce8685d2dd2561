// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// What a screen reader finds in the main window, and what it is told while a game is played.
#include <QAccessible>
#include <QMenu>

#include "fixture.h"

namespace {

// One accessibility event as the handler saw it. The object pointer is not owned and is only
// compared with a panel's address, so it is never followed after the event.
struct Heard {
    QObject *object;
    QAccessible::Event type;
};

// Global because Qt's update handler is a plain function pointer with no room for a test object.
// It grows with each event and is emptied only in init().
std::vector<Heard> heard;
// The names of the notifications shown: what a reader speaks of them.
QStringList notices;

// Runs for each accessibility update while installed. All events go into heard, but only the
// showing of an object with the Notification role adds to notices.
void listen(QAccessibleEvent *event) {
    heard.push_back({event->object(), event->type()});
    if (event->type() != QAccessible::ObjectShow) return;
    QAccessibleInterface *shown = event->accessibleInterface();
    // The name is copied at the moment of showing, so a widget reused for later news does not
    // alter earlier entries.
    if (shown && shown->role() == QAccessible::Notification)
        notices.append(shown->text(QAccessible::Name));
}

// Never returns null: qFatal ends the whole test program first, which is why callers use the
// result unchecked.
QAccessibleInterface *accessibleOf(QObject *object) {
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    if (!interface) qFatal("%s is invisible to screen readers", qPrintable(object->objectName()));
    return interface;
}

// The fallback is a visible string rather than an empty one, so a control without a text interface
// cannot pass where empty text is expected, as for pnl3 or lblKekka.
QString shownText(QAccessibleInterface *interface) {
    QAccessibleTextInterface *text = interface->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
}

}  // namespace

// Qt Test finds the private slots through the meta-object, pairs each test with the function of
// the same name ending in _data, and runs init() and cleanup() around each data row.
class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void controlsHaveRoleNameAndText_data();
    void controlsHaveRoleNameAndText();
    void everyControlIsNamed();
    void guessPanelsShowTheirDigitAsText();
    void levelItemsExposeTheirCheckMark();
    void gameNewsIsAnnounced_data();
    void gameNewsIsAnnounced();
    void sameNewsTwiceIsAnnouncedTwice();
    void nothingIsAnnouncedForDigitEntry();

  private:
    // Each call builds a new Player on the same form with the number 1234, so a game continues
    // across calls through the form alone.
    void play(const QString &steps) const {
        Player(game_->form(), QStringLiteral("1234")).play(steps);
    }
    std::unique_ptr<GameFixture> game_;
};

void AccessibilityTest::init() {
    game_ = std::make_unique<GameFixture>();
    game_->show();
    // Installed after the window is shown, so the handler does not record what show() itself
    // reports.
    QAccessible::installUpdateHandler(listen);
    // As with a screen reader running: the desktop's accessibility bus tells Qt to talk.
    QTRY_VERIFY(QAccessible::isActive());
    // Waiting for activation runs the event loop, so whatever was heard meanwhile is dropped and
    // each test starts with empty lists.
    heard.clear();
    notices.clear();
}

void AccessibilityTest::cleanup() {
    // The handler goes before the form does, so listen() is not called for widgets being
    // destroyed.
    QAccessible::installUpdateHandler(nullptr);
    game_.reset();
}

void AccessibilityTest::controlsHaveRoleNameAndText_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const auto button = QAccessible::PushButton;
    const auto cell = QAccessible::StaticText;
    const auto group = QAccessible::Grouping;
    // Buttons carry no expected text, because the test compares text only for the other roles.
    const QString none;
    QTest::newRow("digit key 1") << "btn1" << button << "１" << none;
    QTest::newRow("digit key 0") << "btn0" << button << "０" << none;
    QTest::newRow("GO") << "btnGO" << button << "GO!!" << none;
    QTest::newRow("back") << "btnModoru" << button << "戻る" << none;
    QTest::newRow("give up") << "btnKosan" << button << "降参！！" << none;
    QTest::newRow("start") << "btnStart" << button << "スタート" << none;
    QTest::newRow("close, without the underline prefix")
        << "BitBtn1" << button << "閉じる(C)" << none;
    QTest::newRow("first guess panel") << "pnl1" << cell << "1桁目"
                                       << "";
    // The level at start is ４桁, so panels 5 to 7 lie outside it and read × while panel 1 is merely
    // empty.
    QTest::newRow("guess panel out of level") << "pnl5" << cell << "5桁目"
                                              << "×";
    QTest::newRow("last guess panel") << "pnl7" << cell << "7桁目"
                                      << "×";
    QTest::newRow("guess row") << "Panel3" << group << "入力中の数"
                               << "";
    QTest::newRow("hit cell") << "pnlHit" << cell << "ヒット"
                              << "";
    QTest::newRow("blow cell") << "pnlBlow" << cell << "ブロー"
                               << "";
    QTest::newRow("hit heading") << "Label1" << cell << "ＨＩＴ"
                                 << "ＨＩＴ";
    QTest::newRow("blow heading") << "Label2" << cell << "blow"
                                  << "blow";
    QTest::newRow("attempt counter") << "lblCount" << cell << "試行回数"
                                     << "";
    QTest::newRow("result line") << "lblKekka" << cell << "結果"
                                 << "";
    QTest::newRow("level label") << "lblLevel" << cell << "レベル"
                                 << "４桁";
    QTest::newRow("history") << "Panel4" << group << "履歴"
                             << "";
    QTest::newRow("first history row") << "lblData1" << cell << "履歴 1行目"
                                       << "";
    QTest::newRow("last history row") << "lblData10" << cell << "履歴 10行目"
                                      << "";
}

void AccessibilityTest::controlsHaveRoleNameAndText() {
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, text);
    auto *widget = game_->form().findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *interface = accessibleOf(widget);
    QCOMPARE(interface->role(), role);
    QCOMPARE(interface->text(QAccessible::Name), name);
    if (role != QAccessible::PushButton) QCOMPARE(shownText(interface), text);
}

// No control the player can meet is a nameless box, and none is left as a plain frame.
void AccessibilityTest::everyControlIsNamed() {
    const QList<QAccessible::Role> understood = {QAccessible::PushButton, QAccessible::StaticText,
                                                 QAccessible::Grouping};
    // findChildren descends through all levels, so controls nested inside panels are checked too.
    for (QWidget *widget : game_->form().ClientArea->findChildren<QWidget *>()) {
        QAccessibleInterface *interface = accessibleOf(widget);
        QVERIFY2(!interface->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
        QVERIFY2(understood.contains(interface->role()), qPrintable(widget->objectName()));
    }
}

void AccessibilityTest::guessPanelsShowTheirDigitAsText() {
    play(QStringLiteral("start"));
    play(QStringLiteral("58"));
    TForm1 &form = game_->form();
    QCOMPARE(shownText(accessibleOf(form.pnl1)), QStringLiteral("5"));
    QCOMPARE(accessibleOf(form.pnl2)->text(QAccessible::Value), QStringLiteral("8"));
    QCOMPARE(accessibleOf(form.pnl2)->text(QAccessible::Name), QStringLiteral("2桁目"));
    QCOMPARE(shownText(accessibleOf(form.pnl3)), QString());
    // The reader learns of the new digit as a change of the panel's text, not of its name.
    const bool textChanged = std::any_of(heard.begin(), heard.end(), [&](const Heard &h) {
        // Object and event type must both match: a change of name on pnl2, or a text change on
        // another panel, does not count.
        return h.object == form.pnl2 && h.type == QAccessible::TextUpdated;
    });
    QVERIFY(textChanged);
}

void AccessibilityTest::levelItemsExposeTheirCheckMark() {
    TForm1 &form = game_->form();
    QAccessibleInterface *levels = accessibleOf(form.N1);
    QCOMPARE(levels->childCount(), 4);
    // Lists the checked items, plus a marker for each entry that is no checkable menu item. One
    // comparison thus proves the kind of all four entries and that a single level is checked: had
    // ４桁 stayed checked after L6, the list would hold two names.
    auto checkedNames = [&] {
        QStringList names;
        for (int i = 0; i < levels->childCount(); ++i) {
            QAccessibleInterface *item = levels->child(i);
            if (item->role() != QAccessible::MenuItem || !item->state().checkable)
                names.append(QStringLiteral("<not a check item>"));
            if (item->state().checked) names.append(item->text(QAccessible::Name));
        }
        return names;
    };
    QCOMPARE(levels->child(3)->text(QAccessible::Name), QStringLiteral("７桁"));
    QCOMPARE(checkedNames(), QStringList{QStringLiteral("４桁")});
    form.L6->trigger();
    QCOMPARE(checkedNames(), QStringList{QStringLiteral("６桁")});
    QAccessibleInterface *file = accessibleOf(form.File1);
    QCOMPARE(file->child(0)->text(QAccessible::Name), QStringLiteral("ゲームレベル"));
    QCOMPARE(file->child(1)->text(QAccessible::Name), QStringLiteral("終了"));
    QCOMPARE(accessibleOf(form.Help1)->child(0)->text(QAccessible::Name),
             QStringLiteral("バージョン情報"));
}

void AccessibilityTest::gameNewsIsAnnounced_data() {
    QTest::addColumn<QString>("guess");
    QTest::addColumn<bool>("giveUp");
    QTest::addColumn<QString>("spoken");
    // With no guess and no giving up, nothing is played after the start, so its own news is what
    // gets compared.
    QTest::newRow("start") << "" << false << "結果 ＳＴＡＲＴ ! !、試行回数 Count : 1";
    // Against 1234, the 1 and 2 of 1243 are in place (2 hits) and the 4 and 3 are swapped (2
    // blows).
    QTest::newRow("miss") << "1243" << false << "ヒット 2、ブロー 2、試行回数 Count : 2";
    QTest::newRow("miss without hits")
        << "5678" << false << "ヒット 0、ブロー 0、試行回数 Count : 2";
    QTest::newRow("win") << "1234" << false << "ヒット 4、ブロー 0、結果 正解!! 1234";
    QTest::newRow("give up") << "" << true << "結果 残念!! 1234";
}

void AccessibilityTest::gameNewsIsAnnounced() {
    QFETCH(QString, guess);
    QFETCH(bool, giveUp);
    QFETCH(QString, spoken);
    TForm1 &form = game_->form();
    const QString goDescription = form.btnGO->accessibleDescription();
    play(QStringLiteral("start"));
    if (!guess.isEmpty() || giveUp) {
        play(guess);
        QVERIFY(vcl::testing::inputSettled(&form));
        // Removes the news of the start, since the comparison below wants a list of exactly one
        // notice.
        notices.clear();
        play(giveUp ? QStringLiteral("kosan") : QStringLiteral("go"));
    }
    // Retried because the notice may arrive only after play() has returned.
    QTRY_COMPARE(notices, QStringList{spoken});
    // Announcing changes nothing the player sees or the focused button says of itself.
    QCOMPARE(form.btnGO->accessibleDescription(), goDescription);
    QCOMPARE(form.btnGO->text(), accessibleOf(form.btnGO)->text(QAccessible::Name));
    QWidgetList notifications;
    for (QWidget *widget : form.findChildren<QWidget *>())
        if (accessibleOf(widget)->role() == QAccessible::Notification) notifications.append(widget);
    QCOMPARE(notifications.size(), 1);
    // The one notification widget has no size, so it covers nothing in the window.
    QCOMPARE(notifications[0]->size(), QSize(0, 0));
}

void AccessibilityTest::sameNewsTwiceIsAnnouncedTwice() {
    play(QStringLiteral("start"));
    QTRY_COMPARE(notices.size(), 1);
    play(QStringLiteral("5678"));
    play(QStringLiteral("go"));
    QTRY_COMPARE(notices.size(), 2);
    // The same miss again: the score is unchanged and only the counter moves, from 2 to 3.
    play(QStringLiteral("5678"));
    play(QStringLiteral("go"));
    QTRY_COMPARE(notices.size(), 3);
    QCOMPARE(notices.last(), QStringLiteral("ヒット 0、ブロー 0、試行回数 Count : 3"));
}

void AccessibilityTest::nothingIsAnnouncedForDigitEntry() {
    play(QStringLiteral("start"));
    QVERIFY(vcl::testing::inputSettled(&game_->form()));
    notices.clear();
    play(QStringLiteral("56"));
    play(QStringLiteral("back"));
    // Silence cannot be retried for, as an empty list would match at once. Input has to settle
    // first, so that a late notice would still be caught.
    QVERIFY(vcl::testing::inputSettled(&game_->form()));
    QCOMPARE(notices, QStringList());
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
