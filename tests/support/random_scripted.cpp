// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// Randomize and Random as the tests have them: the program's generator, with a script of draws
// in front of it. Linked in place of the layer's runtime/random_program.cpp.
#include <deque>

#include "vcl/runtime/random.h"
#include "vcl/runtime/sysutils.h"
#include "vcl_testing.h"

namespace {

vcl::RandomGenerator &generator() {
    static vcl::RandomGenerator made;
    return made;
}

std::deque<int> &script() {
    static std::deque<int> draws;
    return draws;
}

}  // namespace

void Randomize() { generator().reseed(); }

int Random(int range) {
    if (range <= 0) return 0;
    if (!script().empty()) {
        const int value = script().front();
        script().pop_front();
        if (value >= 0 && value < range) return value;
    }
    return generator().below(range);
}

namespace vcl::testing {

void scriptRandom(std::vector<int> values) { script().assign(values.begin(), values.end()); }

int scriptedRandomLeft() { return static_cast<int>(script().size()); }

}  // namespace vcl::testing
