// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Randomize and Random as the program has them: straight from the generator. The tests link
// tests/support/random_scripted.cpp in its place.
#include "runtime/random.h"
#include "runtime/sysutils.h"

namespace {
// Made on first use, as the first Start draws.
vcl::RandomGenerator &generator() {
    static vcl::RandomGenerator made;
    return made;
}
}  // namespace

void Randomize() { generator().reseed(); }

int Random(int range) { return generator().below(range); }
