// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string>

// A model of the word-list rules, worked out from a list's bytes in memory
// and written apart from the game's reader, so that the reader can be
// checked against it: by the fuzz target, the replay of its corpus, and the
// monkey.
namespace fuzz {

// What loading word k (1..12) of a list holding `bytes` gives, with the
// game's read limit: the word, or the message the load is refused with
// (naming the list `fileName`; the error report adds its full stop).
struct ExpectedWord {
    std::string word;
    std::optional<std::string> refusal;
};
ExpectedWord expectedWord(std::span<const unsigned char> bytes, int k, const std::string &fileName);

// Writes `bytes` to the file `path` and loads every word number 1..12 from it
// through the game's reader, with the game's read limit and with one small
// enough for short inputs to reach, checking each load against the word-list
// rules: at most 13 bytes stored and nothing written past them, WordLen within
// 0..13 and equal to the word's length, the refusal of a word k that is empty,
// over-long or does not begin within the read limit (and of nothing else), the
// file closed afterwards, and no byte consumed past the end of the requested
// word or past the limit (nor fetched from the file past the buffer that
// holds it).
//
// Returns an empty string when every load kept the rules, else a description
// of the first one that did not.
std::string checkWordList(std::span<const unsigned char> bytes, const std::string &path);

} // namespace fuzz
