// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/RandomSource.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace game {

int ClockSeededRandom::below(int n) {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    std::minstd_rand generator(static_cast<std::uint32_t>(ticks));
    std::uniform_int_distribution<int> uniform(0, n - 1);
    return uniform(generator);
}

} // namespace game
