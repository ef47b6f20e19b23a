// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Ends the process when the game stops answering. An event that never
// returns (a read that waits for ever) cannot be checked, replayed or
// shrunk in this process; it can only be told, with the events that led to
// it, before the process ends with exit code 2.
namespace monkey {

class Watchdog {
public:
    // `tell` says what was going on; it runs on the watchdog's own thread.
    Watchdog(std::chrono::seconds limit, std::function<QString()> tell);
    ~Watchdog();
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

    // The game answered: an event has been done.
    void beat() { m_beats.fetch_add(1, std::memory_order_relaxed); }

private:
    void watch();

    const std::chrono::seconds m_limit;
    const std::function<QString()> m_tell;
    std::atomic<unsigned long long> m_beats{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
};

} // namespace monkey
