// What tests need of the platform layer and the shipped program has no use for.
#pragma once

#include <QRect>

#include <vector>

class TForm;

namespace vcl::testing {

// Makes Random return these values, in order, before it goes back to the generator, so that
// tests can play whole games from a known draw. Randomize leaves a script alone.
void ScriptRandom(std::vector<int> values);
// How many scripted values are still waiting.
int ScriptedRandomLeft();

// The outer frame the form is designed with (Left, Top, Width, Height).
QRect DesignedFrame(const TForm &form);

}  // namespace vcl::testing
