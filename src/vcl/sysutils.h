// Run-time library calls the game uses: texts, the random generator, number formatting.
#pragma once

#include <QObject>
#include <QString>

#include <vector>

using String = QString;
using TObject = QObject;

// Reseeds the generator from the clock.
void Randomize();
// A uniformly drawn integer in 0 .. range - 1.
int Random(int range);
// The decimal text of a value, in ASCII digits.
String IntToStr(int value);
// The one-character text of a single-byte character code of the Japanese Windows code page
// (932): ASCII and the half-width katakana. Codes without a character of their own there
// (control codes, lead bytes of two-byte characters, unassigned codes) give the empty text.
String CharToStr(int code);

namespace vcl::testing {
// Makes Random return these values, in order, before it goes back to the generator, so that
// tests can play whole games from a known draw. Randomize leaves a script alone.
void ScriptRandom(std::vector<int> values);
// How many scripted values are still waiting.
int ScriptedRandomLeft();
}  // namespace vcl::testing
