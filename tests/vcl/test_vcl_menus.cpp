// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Menu items whose check marks are whatever their handlers assign, never what a click toggles,
// on a bare form with a menu bar of four level items and a plain command.
#include <QMenu>
#include <QtTest>

#include <memory>

#include "vcl/controls/menus.h"
#include "vcl/platform/application.h"
#include "vcl_testing.h"

namespace {

// A form whose level items are checked from its state, as a game's are; while `refusing`, the
// handler does nothing, as a game handler that may not act.
class TLevelForm : public TForm {
    Q_OBJECT

  public:
    TLevelForm() {
        auto *bar = new TMainMenu(this);
        setMenuBar(bar);
        QMenu *file = bar->addMenu(QStringLiteral("ファイル"));
        levels = file->addMenu(QStringLiteral("ゲームレベル"));
        for (int digits = 4; digits <= 7; ++digits) {
            auto *item = new TMenuItem(this);
            item->setObjectName(QStringLiteral("L%1").arg(digits));
            item->Caption = QStringLiteral("%1桁").arg(digits);
            connect(item, &TMenuItem::OnClick, this, &TLevelForm::LevelClick);
            levels->addAction(item);
            items << item;
        }
        plain = new TMenuItem(this);
        plain->Caption = QStringLiteral("終了");
        levels->addAction(plain);
        setClientWidth(200);
        setClientHeight(100);
        connect(this, &TForm::OnCreate, this, [this] { LevelClick(items.first()); });
    }

    QMenu *levels;
    QList<TMenuItem *> items;
    TMenuItem *plain;
    bool refusing = false;

  public slots:
    void LevelClick(TObject *Sender) {
        if (refusing) return;
        for (TMenuItem *item : items) item->Checked = item == Sender;
    }
};

// Which level items show their mark, by name.
QStringList marked(const QList<TMenuItem *> &items) {
    QStringList names;
    for (const TMenuItem *item : items)
        if (item->isChecked()) names << item->objectName();
    return names;
}

using LayerFixture = vcl::testing::LayerApplication;

}  // namespace

class MenusTest : public QObject {
    Q_OBJECT

  private slots:
    void markIsWhatWasAssigned_data();
    void markIsWhatWasAssigned();
    void choosingAnItem_data();
    void choosingAnItem();
    void marksArePlain();
};

void MenusTest::markIsWhatWasAssigned_data() {
    QTest::addColumn<QString>("steps");  // c: Checked = true, u: Checked = false, t: chosen
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("checkable");  // false: a plain command, which shows no mark at all
    QTest::newRow("new: a plain command") << QString() << false << false;
    QTest::newRow("chosen, still plain") << QStringLiteral("t") << false << false;
    QTest::newRow("unchecked, still plain") << QStringLiteral("u") << false << false;
    QTest::newRow("checked") << QStringLiteral("c") << true << true;
    QTest::newRow("checked, chosen: not flipped") << QStringLiteral("ct") << true << true;
    QTest::newRow("chosen twice") << QStringLiteral("ctt") << true << true;
    QTest::newRow("unchecked after checked") << QStringLiteral("cu") << false << true;
    QTest::newRow("unchecked, chosen: not flipped") << QStringLiteral("cut") << false << true;
    QTest::newRow("checked twice") << QStringLiteral("cc") << true << true;
}

void MenusTest::markIsWhatWasAssigned() {
    QFETCH(QString, steps);
    QFETCH(bool, checked);
    QFETCH(bool, checkable);
    TMenuItem item;
    int chosen = 0;
    connect(&item, &TMenuItem::OnClick, [&chosen, &item](TObject *sender) {
        QCOMPARE(sender, &item);
        ++chosen;
    });
    for (const QChar step : steps) {
        if (step == u't')
            item.trigger();
        else
            item.Checked = step == u'c';
    }
    QCOMPARE(static_cast<bool>(item.Checked), checked);
    QCOMPARE(item.isChecked(), checked);
    QCOMPARE(item.isCheckable(), checkable);
    QCOMPARE(chosen, static_cast<int>(steps.count(u't')));
}

void MenusTest::choosingAnItem_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("refusing");
    QTest::addColumn<QStringList>("marks");
    QTest::newRow("another level")
        << QStringLiteral("L6") << false << QStringList{QStringLiteral("L6")};
    QTest::newRow("the checked level again")
        << QStringLiteral("L4") << false << QStringList{QStringLiteral("L4")};
    QTest::newRow("refused: the mark stays")
        << QStringLiteral("L7") << true << QStringList{QStringLiteral("L4")};
    QTest::newRow("refused, the checked one")
        << QStringLiteral("L4") << true << QStringList{QStringLiteral("L4")};
}

// A click in the open menu calls the item's handler; the marks are then what it assigned.
void MenusTest::choosingAnItem() {
    QFETCH(QString, chosen);
    QFETCH(bool, refusing);
    QFETCH(QStringList, marks);
    LayerFixture layer;
    TLevelForm *form = nullptr;
    Application->CreateForm(form);
    QCOMPARE(marked(form->items), QStringList{QStringLiteral("L4")});
    form->refusing = refusing;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->levels->popup(form->mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(form->levels));
    auto *item = form->findChild<TMenuItem *>(chosen);
    QTest::mouseClick(form->levels, Qt::LeftButton, {},
                      form->levels->actionGeometry(item).center());
    QTRY_VERIFY(!form->levels->isVisible());
    QCOMPARE(marked(form->items), marks);
}

// A checked item shows the menu's check mark; an unchecked level item looks just like a plain
// command of the same text: no empty box.
void MenusTest::marksArePlain() {
    LayerFixture layer;
    TLevelForm *form = nullptr;
    Application->CreateForm(form);
    // 5桁 once checked and then not: a checkable item without its mark.
    form->LevelClick(form->items.at(1));
    form->LevelClick(form->items.at(0));
    QVERIFY(form->items.at(1)->isCheckable());
    QList<QAction *> plainTwins;
    for (const TMenuItem *item : form->items)
        plainTwins << form->levels->addAction(static_cast<String>(item->Caption));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->levels->popup(form->mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(form->levels));
    const QImage menu = form->levels->grab().toImage();
    // A row without its top and bottom line, which the menu's frame may cross.
    const auto row = [&](QAction *action) {
        return menu.copy(form->levels->actionGeometry(action).adjusted(0, 1, 0, -1));
    };
    for (int i = 0; i < form->items.size(); ++i) {
        TMenuItem *item = form->items.at(i);
        QCOMPARE(row(item) == row(plainTwins.at(i)), !item->isChecked());
    }
    form->levels->close();
}

QTEST_MAIN(MenusTest)
#include "test_vcl_menus.moc"
