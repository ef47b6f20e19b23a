// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace game {

// Where the word draws get their random numbers. The game uses
// ClockSeededRandom; tests inject fixed numbers.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // One number drawn uniformly from 0..n-1 (n >= 1).
    virtual int below(int n) = 0;
};

// A uniform generator re-seeded from the high-resolution clock before every
// draw, so each draw stands on its own like a fresh throw of the dice.
class ClockSeededRandom : public RandomSource {
public:
    int below(int n) override;
};

// One number from 0..n-1 (n >= 1) drawn by a generator seeded with `seed`.
// Seeds a few clock ticks apart give unrelated numbers.
int drawSeeded(std::uint32_t seed, int n);

} // namespace game
