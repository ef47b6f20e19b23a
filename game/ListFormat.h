// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The word-list format: twelve words a list, one per line, each of 1 to 13
// characters, one letter cell per character, each beginning within the
// list's first MiB.
namespace game {

constexpr int kMaxWordLen = 13;   // one letter cell per character
constexpr int kWordsPerList = 12; // lines 1..12 of a word list are words
// A word must begin within a list's first MiB: some five thousand times the
// size of a list of twelve words, and a bound on what a file without end costs.
constexpr std::uint64_t kReadLimit = std::uint64_t(1) << 20;

constexpr char kCR = 13;
constexpr char kLF = 10;
constexpr char kCtrlZ = 26;

} // namespace game
