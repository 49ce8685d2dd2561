// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Run-time library calls the game uses: texts, the random generator, number formatting.
#pragma once

#include <QObject>
#include <QString>

using String = QString;
using TObject = QObject;

// Reseeds the generator from the clock.
void Randomize();
// A uniformly drawn integer in 0 .. range - 1. Both are defined in randomize.cpp, which the
// program links; tests link a generator that can be given its draws instead.
int Random(int range);
// The decimal text of a value, in ASCII digits.
String IntToStr(int value);
// The one-character text of a single-byte character code of the Japanese Windows code page
// (932): ASCII and the half-width katakana. Codes without a character of their own there
// (control codes, lead bytes of two-byte characters, unassigned codes) give the empty text.
String CharToStr(int code);
