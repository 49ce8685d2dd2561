// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// What tests need of the platform layer and the shipped program has no use for.
#pragma once

#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class QWidget;
class TApplication;
class TForm;

namespace vcl::testing {

// Makes Random (random_scripted.cpp) return these values, in order, before it goes back to the
// generator, so that tests can play whole games from a known draw. Randomize leaves a script
// alone.
void scriptRandom(std::vector<int> values);
// How many scripted values are still waiting.
int scriptedRandomLeft();

// The outer frame the form is designed with (Left, Top, Width, Height).
QRect designedFrame(const TForm &form);

// Types a key combination such as "Shift+Return" into whichever control has the focus, or the
// active window when none has, as the player's keyboard would.
void type(const QString &keys);
// A mouse click in the middle of `control`.
void click(QWidget *control);

// Every event posted so far has been handled, and no button of `window` is held down on its way
// to a click: Qt's own mnemonics press a button at once and click it 100 ms later. True once the
// input given before has had all the effect it will have, so a test can see that it had none.
bool inputSettled(const QWidget *window);

// Qt's offscreen platform warns of each window feature it lacks (raising a window, grabbing the
// keyboard for a menu, size hints for the window manager) every time one is used: harmless where
// no window manager exists, so these warnings are left out of the test's log. Call it once the
// test has begun (QtTest installs its own logging first); calling it again changes nothing.
void quietOffscreenPlatform();

// The application object, made and initialised as a program block makes it, for a test of the
// layer alone; the offscreen platform's warnings left out.
class LayerApplication {
  public:
    LayerApplication();
    ~LayerApplication();

  private:
    std::unique_ptr<TApplication> app_;
};

}  // namespace vcl::testing
