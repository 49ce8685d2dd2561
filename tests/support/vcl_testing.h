// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// What tests need of the platform layer and the shipped program has no use for.
#pragma once

#include <QRect>
#include <QString>

#include <vector>

class QWidget;
class TForm;

namespace vcl::testing {

// Makes Random return these values, in order, before it goes back to the generator, so that
// tests can play whole games from a known draw. Randomize leaves a script alone.
void ScriptRandom(std::vector<int> values);
// How many scripted values are still waiting.
int ScriptedRandomLeft();

// The outer frame the form is designed with (Left, Top, Width, Height).
QRect DesignedFrame(const TForm &form);

// Types a key combination such as "Shift+Return" into whichever control has the focus, or the
// active window when none has, as the player's keyboard would.
void Type(const QString &keys);
// A mouse click in the middle of `control`.
void Click(QWidget *control);

}  // namespace vcl::testing
