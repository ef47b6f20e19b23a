// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// The errors of reading a word list. Their messages are the texts the player
// sees (the error report adds the full stop).
namespace game {

// Raised when a word-list file cannot be opened or read. code() is the
// operating system's errno.
class IoError : public std::runtime_error {
public:
    explicit IoError(int code);
    int code() const { return m_code; }

private:
    int m_code;
};

// The player-facing text for an errno value from opening or reading a file.
std::string ioErrorMessage(int code);

// Raised when the requested word holds more letters than the board has cells.
class WordTooLong : public std::runtime_error {
public:
    WordTooLong(const std::string &fileName, int wordNo);
};

// Raised when the requested word has no letter: its line is empty, starts
// with a Ctrl-Z, or lies past the end of the file.
class EmptyWord : public std::runtime_error {
public:
    EmptyWord(const std::string &fileName, int wordNo);
};

// Raised when the requested word does not begin within the part of the file a
// load reads: its first `readLimit` bytes.
class WordBeyondReadLimit : public std::runtime_error {
public:
    WordBeyondReadLimit(const std::string &fileName, int wordNo, std::uint64_t readLimit);
};

// A count of bytes as a player reads it: "1 MiB", "4 KiB", "16 bytes".
std::string byteCountText(std::uint64_t bytes);

} // namespace game
