// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Menu items on a bare form with a menu bar of four level items and a plain command: a click in
// the open menu reaches the item's handler, and the marks look as the game's desktop draws them.
#include <QMenu>
#include <QtTest>

#include <memory>

#include "vcl/controls/menus.h"
#include "vcl/platform/application.h"
#include "vcl_testing.h"

namespace {

// A form whose level items are checked from its level, as a game's are, every time one is
// chosen; while `refusing`, the level stays, as in a game that may not change it.
class TLevelForm : public TForm {
    Q_OBJECT

  public:
    TLevelForm() {
        auto *bar = new TMainMenu(this);
        QMenu *file = bar->addMenu(QStringLiteral("ファイル"));
        levels = file->addMenu(QStringLiteral("ゲームレベル"));
        for (int digits = 4; digits <= 7; ++digits) {
            auto *item = new TMenuItem(this);
            item->setObjectName(QStringLiteral("L%1").arg(digits));
            item->setText(QStringLiteral("%1桁").arg(digits));
            item->setCheckable(true);
            connect(item, &QAction::triggered, this, [this, item] { LevelClick(item); });
            levels->addAction(item);
            items << item;
        }
        plain = new TMenuItem(this);
        plain->setText(QStringLiteral("終了"));
        levels->addAction(plain);
        setClientWidth(200);
        setClientHeight(100);
        connect(this, &TForm::OnCreate, this, [this] { LevelClick(items.first()); });
    }

    QMenu *levels;
    QList<TMenuItem *> items;
    TMenuItem *plain;
    TMenuItem *level = nullptr;
    bool refusing = false;

  public slots:
    void LevelClick(TMenuItem *chosen) {
        if (!refusing) level = chosen;
        for (TMenuItem *item : items) item->setChecked(item == level);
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
    void choosingAnItem_data();
    void choosingAnItem();
    void marksArePlain();
};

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

// A click in the open menu calls the item's handler; the marks are then the form's level.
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
    for (const TMenuItem *item : form->items) plainTwins << form->levels->addAction(item->text());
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
