// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Randomize and Random as the program has them: straight from the generator. The tests link
// tests/support/random_scripted.cpp in its place.
#include "runtime/random.h"
#include "runtime/sysutils.h"

namespace {
vcl::RandomGenerator generator;
}  // namespace

void Randomize() { generator.Reseed(); }

int Random(int range) { return generator.Below(range); }
