// A fresh game for every test: the state zero-filled as at program start, the application
// object with both windows built from their descriptions.
#pragma once

#include <QtTest>

#include <memory>

#include "about.h"
#include "main.h"
#include "vcl/application.h"
#include "vcl_testing.h"

inline void zeroGameState() {
    for (int i = 0; i < 7; ++i) {
        guessDigits[i] = answerDigits[i] = 0;
        guessTexts[i] = answerTexts[i] = String();
    }
    for (int &cell : digitPool) cell = 0;
    playing = false;
    inputPos = tryNo = hitCount = blowCount = digitCount = 0;
}

// A form shown modally by a test that fails before it sets the modal result would keep its loop
// running until ctest gives up on the whole test program. A form still shown modally after
// kLimitMs fails the test instead and is ended with the modal result -1.
class ModalWatchdog : public QObject {
  public:
    static constexpr int kLimitMs = 10000;

    ModalWatchdog() { qApp->installEventFilter(this); }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *form = qobject_cast<TForm *>(watched);
        if (event->type() == QEvent::Show && form && form->isModal()) watch_(form);
        return false;
    }

  private:
    void watch_(TForm *form) {
        const int showing = ++showings_;
        QTimer::singleShot(kLimitMs, form, [this, form, showing] {
            if (showing != showings_ || !form->isVisible() || !form->isModal()) return;
            QTest::qFail("a form was still shown modally after ten seconds", __FILE__, __LINE__);
            form->ModalResult = -1;
        });
    }

    int showings_ = 0;
};

class GameFixture {
  public:
    GameFixture() {
        zeroGameState();
        vcl::testing::ScriptRandom({});
        static int argc = 1;
        static char name[] = "zolvenda";
        static char *argv[] = {name, nullptr};
        app_ = std::make_unique<TApplication>(argc, argv);
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->CreateForm(AboutBox);
        watchdog_ = std::make_unique<ModalWatchdog>();
    }
    ~GameFixture() {
        watchdog_.reset();
        app_.reset();
        Form1 = nullptr;
        AboutBox = nullptr;
    }

    TForm1 &form() const { return *Form1; }

    // Shows the main window and waits until it is on screen, as Application.Run would.
    void show() const {
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

  private:
    std::unique_ptr<TApplication> app_;
    std::unique_ptr<ModalWatchdog> watchdog_;
};

inline void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
