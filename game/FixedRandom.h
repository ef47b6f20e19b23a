// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/RandomSource.h"

#include <deque>
#include <initializer_list>
#include <stdexcept>

namespace game {

// Hands out the numbers it was given, in order, so that draws are exact:
// the tests and the program that renders the README's pictures play
// scripted games with it. Running out of numbers, or a number outside the
// range asked for, is a fault of the script and throws std::logic_error.
class FixedRandom : public RandomSource {
public:
    FixedRandom(std::initializer_list<int> numbers = {})
        : m_numbers(numbers) {}
    void push(int number) { m_numbers.push_back(number); }
    int below(int n) override {
        if (m_numbers.empty())
            throw std::logic_error("FixedRandom ran out of numbers");
        const int number = m_numbers.front();
        m_numbers.pop_front();
        if (number < 0 || number >= n)
            throw std::logic_error("FixedRandom number out of range");
        return number;
    }

private:
    std::deque<int> m_numbers;
};

} // namespace game
