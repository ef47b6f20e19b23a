// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/RandomSource.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace game {

int ClockSeededRandom::below(int n) {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return drawSeeded(static_cast<std::uint32_t>(ticks), n);
}

int drawSeeded(std::uint32_t seed, int n) {
    // The generator's first number is a linear function of its seed, so
    // draws close in time (seeds a few ticks apart) fell on some numbers far
    // more often than on others. seed_seq scatters the seed's bits first.
    std::seed_seq scattered{seed};
    std::minstd_rand generator(scattered);
    std::uniform_int_distribution<int> uniform(0, n - 1);
    return uniform(generator);
}

} // namespace game
