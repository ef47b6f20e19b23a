// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The word-list format: twelve words a list, one per line, each of 1 to 13
// characters, one letter cell per character.
namespace game {

constexpr int kMaxWordLen = 13;   // one letter cell per character
constexpr int kWordsPerList = 12; // lines 1..12 of a word list are words

constexpr char kCR = 13;
constexpr char kLF = 10;
constexpr char kCtrlZ = 26;

} // namespace game
