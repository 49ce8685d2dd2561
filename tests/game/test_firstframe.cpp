// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The first frame of the main window, start after start: what the player sees first is already
// the start-up look, the "１" key focused and drawn as the default button. The frame is the one
// painting pass that follows the window's first showing; what a control shows in it is what the
// window holds when that pass begins.
// Run offscreen and again on a private X server with a window manager, which activates the
// window only once it is on the screen, often after its first frame.
#include <QPushButton>

#include "fixture.h"

namespace {

constexpr int kStarts = 20;
// Reached only when something is wrong: a loaded machine is slow, but never this slow.
constexpr int kDeadlineMs = 30000;

// What the window holds when its first painting pass begins, and whether it was active by then.
class FirstPaint : public QObject {
  public:
    explicit FirstPaint(TForm1 &form) : form_(form) { qApp->installEventFilter(this); }

    bool seen = false;
    bool activeBefore = false;
    QString focus;
    QStringList defaults;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (seen || event->type() != QEvent::Paint || !widget || widget->window() != &form_)
            return false;
        seen = true;
        activeBefore = form_.isActiveWindow();
        focus = form_.focusWidget() ? form_.focusWidget()->objectName() : QString();
        for (auto *button : form_.findChildren<QPushButton *>())
            if (button->isDefault()) defaults << button->objectName();
        return false;
    }

  private:
    TForm1 &form_;
};

}  // namespace

class FirstFrameTest : public QObject {
    Q_OBJECT

  private slots:
    void firstFrameShowsTheStartUpLook();
};

// Every start: at the first paint the "１" key holds the window's focus and is the one button
// drawn as the default; once the window is active, the keyboard is on it.
void FirstFrameTest::firstFrameShowsTheStartUpLook() {
    int paintedBeforeActive = 0;
    for (int start = 1; start <= kStarts; ++start) {
        GameFixture game;
        FirstPaint first(game.form());
        game.form().show();  // as Application.Run shows the main window
        QVERIFY(QTest::qWaitFor([&] { return first.seen; }, kDeadlineMs));
        const QByteArray which = "start " + QByteArray::number(start);
        QVERIFY2(first.focus == QStringLiteral("btn1"), which + ": focus " + first.focus.toUtf8());
        QVERIFY2(
            first.defaults == QStringList{QStringLiteral("btn1")},
            which + ": drawn as the default: " + first.defaults.join(QLatin1Char(',')).toUtf8());
        QVERIFY(QTest::qWaitForWindowActive(&game.form(), kDeadlineMs));
        QCOMPARE(QApplication::focusWidget(), game.form().btn1);
        paintedBeforeActive += !first.activeBefore;
    }
    qInfo("%d of %d starts drew their first frame before the window was active",
          paintedBeforeActive, kStarts);
}

QTEST_MAIN(FirstFrameTest)
#include "test_firstframe.moc"
