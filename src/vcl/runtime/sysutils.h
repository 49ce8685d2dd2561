// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Run-time library calls the game uses: texts, the random generator, number formatting.
#pragma once

#include <QObject>
#include <QString>

using String = QString;
using TObject = QObject;

// Randomize and Random are not defined in the layer's library: what links it chooses them. The
// program links zolvenda_vcl_random (runtime/random_program.cpp, straight from the generator of
// runtime/random.h); the tests link zolvenda_vcl_testing (tests/support/random_scripted.cpp,
// the same generator behind draws a test can give it).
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
