// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The platform layer alone, on a form built like the About box (a panel that is no tab stop and
// one default OK button, from dialog.ui): its keyboard and its modal showing.
#include <QtTest>

#include <memory>

#include "ui_dialog.h"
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
            vcl::testing::click(form.findChild<QWidget *>(step.mid(6)));
        else
            vcl::testing::type(step);
    }
}

}  // namespace

class FormsTest : public QObject {
    Q_OBJECT

  private slots:
    void dialogKeys_data();
    void dialogKeys();
    void closeBoxEndsTheModalShowing();
};

void FormsTest::dialogKeys_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("modalResult");  // mrNone: the dialog is still open
    QTest::newRow("Enter presses OK") << QStringList{QStringLiteral("Return")} << mrOk;
    QTest::newRow("keypad Enter") << QStringList{QStringLiteral("Enter")} << mrOk;
    QTest::newRow("Space on the focused OK") << QStringList{QStringLiteral("Space")} << mrOk;
    QTest::newRow("Tab stays on OK, the only tab stop")
        << QStringList{QStringLiteral("Tab"), QStringLiteral("Return")} << mrOk;
    QTest::newRow("arrowed onto the panel, Enter presses the default OK")
        << QStringList{QStringLiteral("Left"), QStringLiteral("Return")} << mrOk;
    for (const char *held : {"Shift", "Ctrl", "Alt"})
        QTest::addRow("%s+Enter does nothing", held)
            << QStringList{QStringLiteral("%1+Return").arg(QLatin1String(held))} << mrNone;
    QTest::newRow("Escape does nothing: no cancel button")
        << QStringList{QStringLiteral("Esc")} << mrNone;
    QTest::newRow("letters and digits do nothing")
        << QStringList{QStringLiteral("O"), QStringLiteral("K"), QStringLiteral("1")} << mrNone;
}

void FormsTest::dialogKeys() {
    QFETCH(QStringList, steps);
    QFETCH(int, modalResult);
    LayerFixture layer;
    TDialogForm *dialog = nullptr;
    Application->CreateForm(dialog);
    QString firstFocus;
    int resultAfterKeys = -1;
    QTimer::singleShot(0, dialog, [&] {
        if (QTest::qWaitForWindowActive(dialog)) firstFocus = focusName();
        play(*dialog, steps);
        QVERIFY(vcl::testing::inputSettled(dialog));
        resultAfterKeys = dialog->modalResult();
        if (resultAfterKeys == mrNone) dialog->ModalResult = mrCancel;
    });
    const int returned = dialog->ShowModal();
    QCOMPARE(firstFocus, QStringLiteral("OKButton"));
    QCOMPARE(resultAfterKeys, modalResult);
    QCOMPARE(returned, modalResult == mrNone ? mrCancel : modalResult);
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
        QCOMPARE(dialog->ShowModal(), mrCancel);
        QVERIFY(!dialog->isVisible());
        QVERIFY(!dialog->isModal());
    }
}

QTEST_MAIN(FormsTest)
#include "test_forms.moc"
