// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
#include "runtime/random.h"

#include <chrono>

namespace vcl {

void RandomGenerator::reseed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The seed has 32 bits, so the upper half of the count is folded in before the cast drops it.
    engine_.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

int RandomGenerator::below(int range) {
    // The distribution needs its bounds in order.
    if (range <= 0) return 0;
    return std::uniform_int_distribution<int>(0, range - 1)(engine_);
}

}  // namespace vcl
