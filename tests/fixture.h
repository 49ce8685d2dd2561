// A fresh game for every test: the state zero-filled as at program start, the application
// object with both windows built from their descriptions.
#pragma once

#include <QtTest>

#include <memory>

#include "about.h"
#include "main.h"

inline void zeroGameState() {
    for (int i = 0; i < 7; ++i) {
        guessDigits[i] = answerDigits[i] = 0;
        guessTexts[i] = answerTexts[i] = String();
    }
    for (int &cell : digitPool) cell = 0;
    playing = false;
    inputPos = tryNo = hitCount = blowCount = digitCount = 0;
}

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
    }
    ~GameFixture() {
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
};

inline void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
