// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The platform layer alone, on a form built like the About box (a panel that is no tab stop and
// one default OK button, from dialog.ui): its keyboard, its modal showing, its menu items.
#include <QMenu>
#include <QtTest>

#include <memory>

#include "ui_dialog.h"
#include "vcl/controls/menus.h"
#include "vcl/platform/application.h"
#include "vcl_testing.h"

namespace {

class TDialogForm : public TForm, public Ui::TDialogForm {
    Q_OBJECT

  public:
    TDialogForm() { setupUi(this); }
};

using LayerFixture = vcl::testing::LayerApplication;

QString focusName() {
    QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

// Steps are key names ("Shift+Return") or "click NAME" for a mouse click on a control.
void play(const QWidget &form, const QStringList &steps) {
    for (const QString &step : steps) {
        if (step.startsWith(QLatin1String("click ")))
            vcl::testing::Click(form.findChild<QWidget *>(step.mid(6)));
        else
            vcl::testing::Type(step);
    }
}

class Receiver : public QObject {
    Q_OBJECT

  public:
    QStringList clicked;

  public slots:
    void ItemClick(TObject *Sender) { clicked << Sender->objectName(); }
};

}  // namespace

class FormsTest : public QObject {
    Q_OBJECT

  private slots:
    void dialogKeys_data();
    void dialogKeys();
    void closeBoxEndsTheModalShowing();
    void menuItemTakesThePlaceOfTheBuiltAction();
};

void FormsTest::dialogKeys_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("modalResult");  // 0: the dialog is still open
    QTest::newRow("Enter presses OK") << QStringList{QStringLiteral("Return")} << 1;
    QTest::newRow("keypad Enter") << QStringList{QStringLiteral("Enter")} << 1;
    QTest::newRow("Space on the focused OK") << QStringList{QStringLiteral("Space")} << 1;
    QTest::newRow("Tab stays on OK, the only tab stop")
        << QStringList{QStringLiteral("Tab"), QStringLiteral("Return")} << 1;
    QTest::newRow("arrowed onto the panel, Enter presses the default OK")
        << QStringList{QStringLiteral("Left"), QStringLiteral("Return")} << 1;
    for (const char *held : {"Shift", "Ctrl", "Alt"})
        QTest::addRow("%s+Enter does nothing", held)
            << QStringList{QStringLiteral("%1+Return").arg(QLatin1String(held))} << 0;
    QTest::newRow("Escape does nothing: no cancel button")
        << QStringList{QStringLiteral("Esc")} << 0;
    QTest::newRow("letters and digits do nothing")
        << QStringList{QStringLiteral("O"), QStringLiteral("K"), QStringLiteral("1")} << 0;
}

void FormsTest::dialogKeys() {
    QFETCH(QStringList, steps);
    QFETCH(int, modalResult);
    LayerFixture layer;
    TDialogForm *dialog = nullptr;
    Application->CreateForm(dialog);
    QString firstFocus;
    int resultAfterKeys = -1;
    QTimer::singleShot(0, [&] {
        if (QTest::qWaitForWindowActive(dialog)) firstFocus = focusName();
        play(*dialog, steps);
        QVERIFY(vcl::testing::InputSettled(dialog));
        resultAfterKeys = dialog->modalResult();
        if (resultAfterKeys == 0) dialog->ModalResult = 2;
    });
    const int returned = dialog->ShowModal();
    QCOMPARE(firstFocus, QStringLiteral("OKButton"));
    QCOMPARE(resultAfterKeys, modalResult);
    QCOMPARE(returned, modalResult == 0 ? 2 : modalResult);
}

// The close box ends the showing with Cancel and leaves the form to be shown again.
void FormsTest::closeBoxEndsTheModalShowing() {
    LayerFixture layer;
    TDialogForm *dialog = nullptr;
    Application->CreateForm(dialog);
    for (int showing = 0; showing < 2; ++showing) {
        QTimer::singleShot(0, dialog, [dialog] {
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            dialog->close();
        });
        QCOMPARE(dialog->ShowModal(), 2);
        QVERIFY(!dialog->isVisible());
        QVERIFY(!dialog->isModal());
    }
}

// Where uic built a plain action, the menu item stands in the same place with the same text,
// and choosing it calls its handler without flipping the check mark the item was given.
void FormsTest::menuItemTakesThePlaceOfTheBuiltAction() {
    LayerFixture layer;
    QMenu menu;
    QAction *first = menu.addAction(QStringLiteral("first"));
    QAction *built = menu.addAction(QStringLiteral("４桁"));
    built->setObjectName(QStringLiteral("L4"));
    built->setCheckable(true);
    QAction *last = menu.addAction(QStringLiteral("last"));
    QAction *const builtBefore = built;
    Receiver receiver;

    TMenuItem *item = TMenuItem::Replacing(built, &receiver, &Receiver::ItemClick);

    QCOMPARE(built, static_cast<QAction *>(item));
    QVERIFY(item != builtBefore);
    QCOMPARE(menu.actions(), (QList<QAction *>{first, item, last}));
    QCOMPARE(item->text(), QStringLiteral("４桁"));
    QCOMPARE(item->objectName(), QStringLiteral("L4"));
    QVERIFY(!item->isChecked());
    item->trigger();
    QCOMPARE(receiver.clicked, QStringList{QStringLiteral("L4")});
    QVERIFY(!item->isChecked());
    item->Checked = true;
    item->trigger();
    QVERIFY(item->isChecked());
}

QTEST_MAIN(FormsTest)
#include "test_forms.moc"
