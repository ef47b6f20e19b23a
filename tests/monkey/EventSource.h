// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "monkey/Event.h"

#include <cstdint>
#include <random>

namespace monkey {

// Events drawn from a seed. Where a click lands and which key is pressed
// may lean on what the window shows (the word's own letters are pressed more
// often than chance would), but the event records the point or key itself,
// so a list of events replays without the seed.
class EventSource {
public:
    explicit EventSource(std::uint64_t seed)
        : m_random(seed) {}
    Event next();

private:
    int below(int n) { return int(m_random() % std::uint64_t(n)); }
    QPoint anywhere();
    QPoint onComponent();
    QPoint inside(const char *name);
    int anyKey();

    std::mt19937_64 m_random;
};

} // namespace monkey
