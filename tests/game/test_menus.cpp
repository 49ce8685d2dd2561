// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The menu bar and its menus as the player meets them: while a menu is dropped down or the menu
// bar has the keyboard, the keys are the menu's, and the window's own keys (C, Enter, Space, Tab,
// the arrows) wait until Escape takes the keyboard back; the menu bar shows the title the keyboard
// is on; the level items are plain items with a bare check mark.
// Run offscreen and again on a private X server with a window manager: only there does closing a
// menu give the keyboard back to the main window as on a desktop.
#include <QMenuBar>

#include "fixture.h"

namespace {

// Reached only when something is wrong: a loaded machine is slow, but never this slow.
constexpr int kDeadlineMs = 30000;

bool offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

// Types a key the way the keyboard does: into the window, which hands it to an open menu, to
// the menu bar while that has the keyboard, or else to the focused control.
void type(const QString &keys) {
    const QKeyCombination key = QKeySequence::fromString(keys)[0];
    QTest::keyClick(Form1->windowHandle(), key.key(), key.keyboardModifiers());
}

// Alt pressed and let go with no other key between: the desktop's key for the menu bar.
void tapAlt() {
    QTest::keyPress(Form1->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(Form1->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
}

void clickTitle(QMenu *menu) {
    QMenuBar *bar = Form1->MainMenu1;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
}

bool barHasKeyboard() { return Form1->MainMenu1->hasFocus() && Form1->MainMenu1->activeAction(); }
bool menuHasKeyboard() { return QApplication::activePopupWidget() || barHasKeyboard(); }
bool shown(QMenu *menu) {
    return QTest::qWaitFor([menu] { return menu->isVisible(); }, kDeadlineMs);
}

// The offscreen platform makes every window it shows the active one, a menu too, and leaves it
// so when the menu closes; a desktop gives the keyboard back to the main window. (Asked through
// the widget, Qt would find the window active already: the closed menu is its transient.)
bool backToTheWindow() {
    if (QApplication::activePopupWidget() || QApplication::activeWindow() == Form1) return true;
    Form1->windowHandle()->requestActivate();
    return QTest::qWaitFor([] { return QApplication::activeWindow() == Form1; }, kDeadlineMs);
}

bool onTitle(QMenu *menu) {
    return backToTheWindow() && barHasKeyboard() &&
           Form1->MainMenu1->activeAction() == menu->menuAction();
}

// Each way the player gives the keyboard to the menu; true once it is there.
bool giveKeyboardToMenu(const QString &way) {
    TForm1 &form = *Form1;
    if (way == QStringLiteral("click ファイル")) {
        clickTitle(form.File1);
        return shown(form.File1);
    }
    if (way == QStringLiteral("click ヘルプ")) {
        clickTitle(form.Help1);
        return shown(form.Help1);
    }
    if (way == QStringLiteral("click ファイル, open ゲームレベル")) {
        clickTitle(form.File1);
        if (!shown(form.File1)) return false;
        form.File1->setActiveAction(form.N1->menuAction());
        return shown(form.N1);
    }
    if (way == QStringLiteral("F10")) {
        type(QStringLiteral("F10"));
        return onTitle(form.File1);
    }
    if (way == QStringLiteral("Alt tapped")) {
        tapAlt();
        return onTitle(form.File1);
    }
    if (way == QStringLiteral("Alt tapped, Alt+Right")) {
        tapAlt();
        type(QStringLiteral("Alt+Right"));
        return onTitle(form.Help1);
    }
    if (way == QStringLiteral("click ヘルプ, Escape")) {
        clickTitle(form.Help1);
        if (!shown(form.Help1)) return false;
        type(QStringLiteral("Esc"));
        return !form.Help1->isVisible() && onTitle(form.Help1);
    }
    return false;
}

// Escape closes an open menu back to its title, and the next one takes the keyboard from the
// menu bar.
bool escapeFromMenu() {
    for (int i = 0; i < 4 && menuHasKeyboard(); ++i) {
        type(QStringLiteral("Esc"));
        if (!backToTheWindow()) return false;
    }
    return !menuHasKeyboard();
}

// The window shown and active, a game started and one digit entered.
bool playingWithADigit(GameFixture &game) {
    game.show();
    if (!QTest::qWaitForWindowActive(&game.form(), kDeadlineMs)) return false;
    click(game.form().btnStart);
    click(game.form().btn3);
    return playing;
}

// Everything a handler may change, and, on a desktop, where the window's focus is.
QStringList gameAndFocus(const TForm1 &form) {
    QStringList seen = Snapshot(form);
    if (offscreen()) return seen;
    const QWidget *focus = QApplication::focusWidget();
    seen << QStringLiteral("focus=") + (focus ? focus->objectName() : QString());
    for (auto *button : form.findChildren<QPushButton *>())
        if (button->isDefault()) seen << QStringLiteral("default=") + button->objectName();
    return seen;
}

// The menu as drawn, in device pixels.
QImage drawn(QWidget *widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// At a fractional scale the rounded edges of the last row can reach one pixel past the picture.
QRect inPixels(const QRect &rect, const QImage &image) {
    const qreal ratio = image.devicePixelRatio();
    const QRect scaled(QPoint(qRound(rect.left() * ratio), qRound(rect.top() * ratio)),
                       QSize(qRound(rect.width() * ratio), qRound(rect.height() * ratio)));
    return scaled.intersected(image.rect());
}

// The pixels of `rect` where the two pictures differ, as their bounding box and count.
struct Difference {
    QRect box;
    int count = 0;
    int topRow = 0, bottomRow = 0, leftColumn = 0, rightColumn = 0;  // how many on each edge
};

Difference difference(const QImage &a, const QImage &b, const QRect &rect) {
    Difference d;
    const auto differs = [&](int x, int y) { return a.pixel(x, y) != b.pixel(x, y); };
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (differs(x, y)) {
                d.box |= QRect(x, y, 1, 1);
                ++d.count;
            }
    if (d.box.isEmpty()) return d;
    for (int x = d.box.left(); x <= d.box.right(); ++x) {
        d.topRow += differs(x, d.box.top());
        d.bottomRow += differs(x, d.box.bottom());
    }
    for (int y = d.box.top(); y <= d.box.bottom(); ++y) {
        d.leftColumn += differs(d.box.left(), y);
        d.rightColumn += differs(d.box.right(), y);
    }
    return d;
}

// How much of `rect` shows exactly `colour`, from 0 to 1.
qreal share(const QImage &image, const QRect &rect, const QColor &colour) {
    int hits = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) hits += image.pixel(x, y) == colour.rgb();
    return qreal(hits) / (rect.width() * rect.height());
}

}  // namespace

class MenuTest : public QObject {
    Q_OBJECT

  private slots:
    void menuKeepsTheKeyboard_data();
    void menuKeepsTheKeyboard();
    void windowLeftWhileTheMenuHasTheKeyboard_data();
    void windowLeftWhileTheMenuHasTheKeyboard();
    void keysTypedAsTheMenuClosedReachTheWindow_data();
    void keysTypedAsTheMenuClosedReachTheWindow();
    void levelItemsArePlain_data();
    void levelItemsArePlain();
    void titleOfTheKeyboardIsLit_data();
    void titleOfTheKeyboardIsLit();
    void menuKeyOpensNothingYet_data();
    void menuKeyOpensNothingYet();
    void menuKeysEndWhatTheyBegan_data();
    void menuKeysEndWhatTheyBegan();
    void menuBarLineUnbroken();
};

void MenuTest::menuKeepsTheKeyboard_data() {
    QTest::addColumn<QString>("way");
    for (const char *way : {"click ファイル", "click ヘルプ", "click ファイル, open ゲームレベル",
                            "F10", "Alt tapped", "Alt tapped, Alt+Right", "click ヘルプ, Escape"})
        QTest::newRow(way) << QString::fromUtf8(way);
}

// A game is in progress with a digit entered. Every key that the window's keyboard acts on,
// typed while the menu has the keyboard, presses no button, moves no focus and changes nothing
// of the game. Once Escape has taken the keyboard back from the menu, C closes the window.
void MenuTest::menuKeepsTheKeyboard() {
    QFETCH(QString, way);
    if (offscreen() && way.endsWith(QStringLiteral("Escape")))
        QSKIP("offscreen, the closed menu stays the active window: only X shows Escape's way back");
    GameFixture game;
    QVERIFY(playingWithADigit(game));
    const QStringList before = gameAndFocus(game.form());
    PressLog log(game.form());
    for (const char *key : {"C", "Shift+C", "Alt+C", "Shift+Alt+C", "Return", "Enter", "Space",
                            "Left", "Right", "Up", "Down", "Tab", "Shift+Tab", "F10"}) {
        const QByteArray typed = way.toUtf8() + ", then " + key;
        QVERIFY2(giveKeyboardToMenu(way), typed + ": the menu did not get the keyboard");
        type(QLatin1String(key));
        // Alt closes a dropped-down menu as Escape does, and F10 ends whatever has the keyboard,
        // as a second Alt does; any other key leaves it the keyboard.
        const bool ends = QByteArray(key) == "F10" || (QByteArray(key).contains("Alt") &&
                                                       !way.startsWith(QStringLiteral("Alt")));
        if (!ends) QVERIFY2(menuHasKeyboard(), typed + ": the menu lost the keyboard");
        if (QByteArray(key) == "F10") QVERIFY2(!menuHasKeyboard(), typed + ": the menu kept it");
        QVERIFY2(game.form().isVisible(), typed + ": the window closed");
        QVERIFY2(escapeFromMenu(), typed + ": Escape did not take the keyboard back");
        const QStringList after = gameAndFocus(game.form());
        QVERIFY2(after == before, typed + ": now " + after.join(QLatin1Char(' ')).toUtf8());
    }
    QVERIFY(vcl::testing::inputSettled(&game.form()));
    QCOMPARE(log.names, QStringList{});
    type(QStringLiteral("C"));
    QCOMPARE(log.names, QStringList{QStringLiteral("BitBtn1")});
    QVERIFY(!game.form().isVisible());
}

void MenuTest::windowLeftWhileTheMenuHasTheKeyboard_data() {
    QTest::addColumn<QString>("way");
    for (const char *way :
         {"Alt tapped", "Alt tapped, Alt+Right", "click ヘルプ", "click ヘルプ, Escape"})
        QTest::newRow(way) << QString::fromUtf8(way);
}

// The player leaves the window for another one while the menu has the keyboard, and comes back:
// the menu has let go, the control that had the focus has it again, and Enter presses the button
// drawn as the default, the one that had the focus.
void MenuTest::windowLeftWhileTheMenuHasTheKeyboard() {
    QFETCH(QString, way);
    if (offscreen() && way.endsWith(QStringLiteral("Escape")))
        QSKIP("offscreen, the closed menu stays the active window: only X shows Escape's way back");
    GameFixture game;
    QVERIFY(playingWithADigit(game));
    QVERIFY(giveKeyboardToMenu(way));
    QWidget other;
    other.resize(120, 80);
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other, kDeadlineMs));
    other.close();
    game.form().windowHandle()->requestActivate();
    QVERIFY(QTest::qWaitFor([] { return QApplication::activeWindow() == Form1; }, kDeadlineMs));
    QTRY_COMPARE(QApplication::focusWidget(), game.form().btn3);
    QVERIFY(!menuHasKeyboard());
    PressLog log(game.form());
    type(QStringLiteral("Return"));
    QCOMPARE(log.names, QStringList{QStringLiteral("btn3")});
    type(QStringLiteral("C"));
    QVERIFY(!game.form().isVisible());
}

void MenuTest::keysTypedAsTheMenuClosedReachTheWindow_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("pressed");
    QTest::newRow("Return") << QStringLiteral("Return") << QStringList{QStringLiteral("btn3")};
    QTest::newRow("C") << QStringLiteral("C") << QStringList{QStringLiteral("BitBtn1")};
    QTest::newRow("Alt+C") << QStringLiteral("Alt+C") << QStringList{QStringLiteral("BitBtn1")};
}

// Keys typed quickly as a menu closes, which the X server still sends to the menu's window once
// it has gone, are the window's: they press what they would have pressed a moment later.
void MenuTest::keysTypedAsTheMenuClosedReachTheWindow() {
    QFETCH(QString, key);
    QFETCH(QStringList, pressed);
    GameFixture game;
    QVERIFY(playingWithADigit(game));
    clickTitle(game.form().File1);
    QVERIFY(shown(game.form().File1));
    game.form().File1->hide();
    QVERIFY(backToTheWindow());
    QTRY_VERIFY(!menuHasKeyboard());
    PressLog log(game.form());
    const QKeyCombination typed = QKeySequence::fromString(key)[0];
    QTest::keyClick(game.form().File1, typed.key(), typed.keyboardModifiers());
    QVERIFY(vcl::testing::inputSettled(&game.form()));
    QCOMPARE(log.names, pressed);
}

void MenuTest::levelItemsArePlain_data() {
    QTest::addColumn<int>("level");        // the checked item: 4 to 7
    QTest::addColumn<int>("highlighted");  // the item under the mouse or the keyboard, or 0
    QTest::newRow("４桁 checked") << 4 << 0;
    QTest::newRow("７桁 checked") << 7 << 0;
    QTest::newRow("the checked item highlighted") << 5 << 5;
    QTest::newRow("an unchecked item highlighted") << 4 << 6;
}

// The level submenu, drawn once as it is and once with its items made plain commands (the
// reference): the unchecked items look exactly like plain items, and the checked one differs
// only by a mark in the column before its text, a tick with no box around it, drawn in the
// item's text colour.
void MenuTest::levelItemsArePlain() {
    QFETCH(int, level);
    QFETCH(int, highlighted);
    GameFixture game;
    game.show();
    const QList<TMenuItem *> items = {game.form().L4, game.form().L5, game.form().L6,
                                      game.form().L7};
    items[level - 4]->trigger();
    QMenu *menu = game.form().N1;
    menu->popup(game.form().mapToGlobal(QPoint(40, 40)));
    QVERIFY(shown(menu));
    menu->setActiveAction(highlighted ? items[highlighted - 4] : nullptr);
    const QImage seen = drawn(menu);
    for (TMenuItem *item : items) item->setCheckable(false);
    const QImage plain = drawn(menu);
    for (TMenuItem *item : items) item->setCheckable(true);
    QCOMPARE(plain.size(), seen.size());

    for (TMenuItem *item : items) {
        const bool checked = item == items[level - 4];
        const QRect row = inPixels(menu->actionGeometry(item), seen);
        const Difference d = difference(seen, plain, row);
        if (!checked) {
            QVERIFY2(d.count == 0,
                     qPrintable(item->text() + QStringLiteral(" is not a plain item")));
            continue;
        }
        const int textLeft = [&] {  // where the plain item's text begins
            for (int x = row.left() + 2; x < row.right(); ++x)
                for (int y = row.top() + 2; y < row.bottom() - 1; ++y)
                    if (plain.pixel(x, y) != plain.pixel(row.left() + 2, y)) return x;
            return row.right();
        }();
        QVERIFY2(d.count > 6, "the checked item shows no check mark");
        QVERIFY2(d.box.right() < textLeft, "the check mark is not before the text");
        // A box draws each of its edges whole; a tick meets the top and the bottom of its bounds
        // with one stroke end or corner only, and its sides with its two arms.
        QVERIFY2(qMax(d.topRow, d.bottomRow) <= qMax(2, d.box.width() / 3) &&
                     qMax(d.leftColumn, d.rightColumn) < d.box.height() * 4 / 5,
                 "the check mark has a box around it");
        const QColor ink =
            menu->palette().color(item == items[highlighted ? highlighted - 4 : 0] && highlighted
                                      ? QPalette::HighlightedText
                                      : QPalette::Text);
        QVERIFY2(share(seen, d.box, ink) > 0.15, "the check mark is not in the item's text colour");
    }
}

void MenuTest::titleOfTheKeyboardIsLit_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("lit");  // the title drawn lit, or empty for none
    QTest::newRow("at start-up") << QString() << QString();
    QTest::newRow("the mouse over ヘルプ: as the desktop draws it, unlit")
        << QStringLiteral("hover ヘルプ") << QString();
    QTest::newRow("Alt tapped") << QStringLiteral("Alt tapped") << QStringLiteral("File1");
    QTest::newRow("Alt tapped, Alt+Right")
        << QStringLiteral("Alt tapped, Alt+Right") << QStringLiteral("Help1");
    QTest::newRow("Alt tapped twice: the menu bar lets go")
        << QStringLiteral("Alt tapped twice") << QString();
    QTest::newRow("Alt tapped, Down: the menu open")
        << QStringLiteral("Alt tapped, Down") << QStringLiteral("File1");
    QTest::newRow("F10") << QStringLiteral("F10") << QStringLiteral("File1");
    QTest::newRow("click ヘルプ") << QStringLiteral("click ヘルプ") << QStringLiteral("Help1");
    QTest::newRow("click ヘルプ, Escape")
        << QStringLiteral("click ヘルプ, Escape") << QStringLiteral("Help1");
}

// The menu bar, drawn after the player's keys: the title that the keyboard is on is filled with
// the highlight colour, as the title of an open menu is, and no other title is.
void MenuTest::titleOfTheKeyboardIsLit() {
    QFETCH(QString, way);
    QFETCH(QString, lit);
    if (offscreen() && way.endsWith(QStringLiteral("Escape")))
        QSKIP("offscreen, the closed menu stays the active window: only X shows Escape's way back");
    GameFixture game;
    game.show();
    QVERIFY(QTest::qWaitForWindowActive(&game.form(), kDeadlineMs));
    QMenuBar *bar = game.form().MainMenu1;
    if (way == QStringLiteral("hover ヘルプ")) {
        const QPoint over = bar->actionGeometry(game.form().Help1->menuAction()).center();
        QTest::mouseMove(game.form().windowHandle(), bar->mapTo(&game.form(), over));
        QTRY_COMPARE(bar->activeAction(), game.form().Help1->menuAction());
    } else if (way == QStringLiteral("Alt tapped twice")) {
        tapAlt();
        tapAlt();
    } else if (way == QStringLiteral("Alt tapped, Down")) {
        tapAlt();
        type(QStringLiteral("Down"));
        QVERIFY(shown(game.form().File1));
    } else if (!way.isEmpty()) {
        QVERIFY(giveKeyboardToMenu(way));
    }
    const QImage bar_ = drawn(bar);
    const QColor highlight = bar->palette().color(QPalette::Highlight);
    for (QMenu *menu : {game.form().File1, game.form().Help1}) {
        const QRect title = inPixels(bar->actionGeometry(menu->menuAction()), bar_);
        const qreal filled = share(bar_, title, highlight);
        if (menu->objectName() == lit)
            QVERIFY2(filled > 0.5, qPrintable(menu->title() + QStringLiteral(" is not lit")));
        else
            QVERIFY2(filled == 0, qPrintable(menu->title() + QStringLiteral(" is lit")));
    }
}

void MenuTest::menuKeyOpensNothingYet_data() {
    QTest::addColumn<QString>("menuKey");
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("opens");
    for (const char *key : {"F10", "Alt tapped"}) {
        const QString menuKey = QString::fromUtf8(key);
        QTest::addRow("%s alone", key) << menuKey << QString() << false;
        QTest::addRow("%s, Down", key) << menuKey << QStringLiteral("Down") << true;
        QTest::addRow("%s, Enter", key) << menuKey << QStringLiteral("Return") << true;
        QTest::addRow("%s, Right", key) << menuKey << QStringLiteral("Right") << false;
    }
}

// F10 does what a tapped Alt does: the menu bar takes the keyboard with ファイル lit, and no menu
// drops down until Down or Enter opens the lit one; Right only moves the light.
void MenuTest::menuKeyOpensNothingYet() {
    QFETCH(QString, menuKey);
    QFETCH(QString, then);
    QFETCH(bool, opens);
    GameFixture game;
    game.show();
    QVERIFY(QTest::qWaitForWindowActive(&game.form(), kDeadlineMs));
    QVERIFY(giveKeyboardToMenu(menuKey));
    if (!then.isEmpty()) type(then);
    QMenu *lit = then == QStringLiteral("Right") ? game.form().Help1 : game.form().File1;
    if (opens) {
        QVERIFY(shown(lit));
        QVERIFY(lit->activeAction());  // its first item lit, as a menu opened by keys shows it
    } else {
        QVERIFY(vcl::testing::inputSettled(&game.form()));
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QVERIFY(onTitle(lit));
    }
    QVERIFY(escapeFromMenu());
}

void MenuTest::menuKeysEndWhatTheyBegan_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("lit");  // the title the keyboard is on, or empty where it is back
    QTest::addColumn<bool>("open");    // a menu dropped down
    const auto keys = [](const char *typed) {
        return QString::fromUtf8(typed).split(QLatin1Char(' '));
    };
    QTest::newRow("F10") << keys("F10") << QStringLiteral("File1") << false;
    QTest::newRow("Alt") << keys("Alt") << QStringLiteral("File1") << false;
    QTest::newRow("F10 F10") << keys("F10 F10") << QString() << false;
    QTest::newRow("Alt Alt") << keys("Alt Alt") << QString() << false;
    QTest::newRow("Alt F10") << keys("Alt F10") << QString() << false;
    QTest::newRow("F10 Alt") << keys("F10 Alt") << QString() << false;
    QTest::newRow("F10 Down") << keys("F10 Down") << QStringLiteral("File1") << true;
    QTest::newRow("F10 Down F10") << keys("F10 Down F10") << QString() << false;
    QTest::newRow("Alt Down F10") << keys("Alt Down F10") << QString() << false;
    QTest::newRow("F10 Down Alt") << keys("F10 Down Alt") << QString() << false;
    QTest::newRow("F10 Right Down F10") << keys("F10 Right Down F10") << QString() << false;
    QTest::newRow("F10 F10 F10") << keys("F10 F10 F10") << QStringLiteral("File1") << false;
}

// The menu key ends the menu bar's keyboard as Alt does, whichever of the two began it and
// whether a menu is dropped down or not; all the while the button that had the focus shows the
// focus mark, and it has the focus again when the menu bar lets go.
void MenuTest::menuKeysEndWhatTheyBegan() {
    QFETCH(QStringList, keys);
    QFETCH(QString, lit);
    QFETCH(bool, open);
    GameFixture game;
    game.show();
    QVERIFY(QTest::qWaitForWindowActive(&game.form(), kDeadlineMs));
    TButton *focused = game.form().btn1;
    QVERIFY(focused->hasFocus());
    const QImage marked = focused->grab().toImage();
    for (const QString &key : keys) {
        if (key == QStringLiteral("Alt"))
            tapAlt();
        else
            type(key);
        QVERIFY(vcl::testing::inputSettled(&game.form()));
        QVERIFY(backToTheWindow());
    }
    QCOMPARE(QApplication::activePopupWidget() != nullptr, open);
    if (lit.isEmpty()) {
        QVERIFY2(!barHasKeyboard(), "the menu bar kept the keyboard");
        QTRY_VERIFY(focused->hasFocus());
    } else {
        QVERIFY(barHasKeyboard() || open);
        QCOMPARE(game.form().MainMenu1->activeAction(),
                 game.form().findChild<QMenu *>(lit)->menuAction());
    }
    QCOMPARE(focused->grab().toImage(), marked);
    QVERIFY(escapeFromMenu());
}

// The line along the bottom of the menu bar runs on under the titles and where they meet, at any
// scale: each title draws its part of it, which must reach the next one's.
void MenuTest::menuBarLineUnbroken() {
    GameFixture game;
    game.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game.form()));
    QMenuBar *bar = game.form().MainMenu1;
    const QImage image = drawn(bar);
    const QColor background = bar->palette().color(QPalette::Window);
    const int under =
        inPixels(bar->actionGeometry(game.form().File1->menuAction()), image).center().x();
    int bottom = image.height() - 1;
    while (bottom > 0 && image.pixelColor(under, bottom) == background) --bottom;
    int top = bottom;
    while (top > 0 && image.pixelColor(under, top - 1) == image.pixelColor(under, bottom)) --top;
    QVERIFY2(bottom > 0, "no line under ファイル");
    for (int line = top; line <= bottom; ++line)
        for (int x = 0; x < image.width(); ++x)
            QVERIFY2(image.pixelColor(x, line) == image.pixelColor(under, line),
                     qPrintable(QStringLiteral("a gap at x = %1 of row %2").arg(x).arg(line)));
}

QTEST_MAIN(MenuTest)
#include "test_menus.moc"
