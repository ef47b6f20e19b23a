/*
 * Queues the numbers given and takes one from the front for each below(n), throwing
 * std::logic_error when none is left or the number lies outside 0..n-1.
 */
#pragma once

#include "game/RandomSource.h"

#include <deque>
#include <stdexcept>

// Hands out the numbers it was given, in order, so draws are exact.
class FixedRandom : public game::RandomSource {
public:
    FixedRandom(std::initializer_list<int> numbers = {})
        : m_numbers(numbers) {}
    void push(int number) { m_numbers.push_back(number); }
    int below(int n) override {
        if (m_numbers.empty())
            throw std::logic_error("FixedRandom ran out of numbers");
        const int number = m_numbers.front();
        m_numbers.pop_front();
        // The number is already off the queue here, so a rejected one is not offered again.
        if (number < 0 || number >= n)
            throw std::logic_error("FixedRandom number out of range");
        return number;
    }

private:
    std::deque<int> m_numbers;
};
