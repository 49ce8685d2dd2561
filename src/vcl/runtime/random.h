// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 ZOLVENDA DX team
//
// The generator behind Randomize and Random.
#pragma once

#include <random>

namespace vcl {

class RandomGenerator {
  public:
    // Reseeds from the clock.
    void reseed();
    // A uniformly drawn integer in 0 .. range - 1; 0 when range is not positive.
    int below(int range);

  private:
    std::mt19937 engine_;
};

}  // namespace vcl
