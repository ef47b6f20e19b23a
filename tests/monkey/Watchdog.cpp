// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey/Watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace monkey {

// A thread looks at the beat count once a second and ends the process when it has not moved for
// the whole limit. m_thread is declared last, so the members it reads exist before it starts; the
// destructor wakes and joins it.
Watchdog::Watchdog(std::chrono::seconds limit, std::function<QString()> tell)
    : m_limit(limit)
    , m_tell(std::move(tell))
    , m_thread([this] { watch(); }) {
}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

// No beat for the whole limit is a frozen window. It looks once a second.
void Watchdog::watch() {
    using Clock = std::chrono::steady_clock;
    unsigned long long seen = m_beats.load(std::memory_order_relaxed);
    Clock::time_point lastBeat = Clock::now();
    std::unique_lock lock(m_mutex);
    while (!m_wake.wait_for(lock, std::chrono::seconds(1), [this] { return m_done; })) {
        const unsigned long long now = m_beats.load(std::memory_order_relaxed);
        if (now != seen) {
            seen = now;
            lastBeat = Clock::now();
        } else if (Clock::now() - lastBeat >= m_limit) {
            std::fputs(qPrintable(m_tell() + '\n'), stderr);
            std::fflush(stderr);
            // _Exit need not flush stdio, hence the fflush, and runs no destructors, which could
            // wait on the frozen thread.
            std::_Exit(2);
        }
    }
}

} // namespace monkey
