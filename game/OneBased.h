// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cassert>

namespace game {

// A fixed array indexed 1..N, the way the game's rules count word positions,
// word numbers and themes. Out-of-range indexes are a programming error.
template<typename T, int N> class OneBased {
public:
    T &operator[](int i) {
        assert(i >= 1 && i <= N);
        return m_items[static_cast<std::size_t>(i - 1)];
    }
    const T &operator[](int i) const {
        assert(i >= 1 && i <= N);
        return m_items[static_cast<std::size_t>(i - 1)];
    }

    void fill(const T &value) { m_items.fill(value); }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::array<T, N> m_items{};
};

} // namespace game
