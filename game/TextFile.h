// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <sys/types.h>

namespace game {

// A word-list file opened read-only and read byte by byte through a small
// buffer. Every failing operation throws IoError with the errno it got.
// Only what is asked for is read, so a huge file costs no more than its
// first lines, and never more than the limit it is opened with: a file
// without end reads as if it ended there. Only regular files are read:
// nothing else can promise that a read returns (a pipe or a terminal waits
// for a writer, a device never ends).
class TextFile {
public:
    static constexpr int kEndOfFile = -1;
    static constexpr std::size_t kBufferSize = 4096;
    static constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

    // Fetches up to `size` bytes from the descriptor, as ::read does: the
    // count, 0 at the end, or -1 with errno set.
    using ReadFunction = std::function<ssize_t(int fd, void *buffer, std::size_t size)>;

    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile &) = delete;
    TextFile &operator=(const TextFile &) = delete;

    // Opens fileName from its first byte, closing whatever was open before.
    // Only its first `fetchLimit` bytes are read; the rest reads as the end
    // of the file, and no buffer is fetched once they are in. Anything but a
    // regular file is refused before a byte is read: a folder with EISDIR,
    // anything else with EACCES. Opening never waits and never makes a
    // terminal the game's own.
    void open(const std::string &fileName, std::uint64_t fetchLimit = kNoLimit);
    void close();
    bool isOpen() const { return m_fd >= 0; }

    // The next byte (0..255) without consuming it, or kEndOfFile.
    int peek();
    // Consumes and returns the next byte, or kEndOfFile.
    int get();
    // Consumes bytes up to and including the first that is `a` or `b`, and
    // returns it; kEndOfFile when the file ends first. A whole buffer is
    // searched at a time, so passing over a long line costs little.
    int skipThrough(unsigned char a, unsigned char b);

    // What the last open has cost so far, kept after close(): bytes consumed
    // by get() and skipThrough(), and bytes fetched from the file into the
    // buffer. They show that a load stops at its word however long the file.
    std::uint64_t consumed() const { return m_consumed; }
    std::uint64_t fetched() const { return m_fetched; }

    // Where bytes come from once the file is open; an empty function is
    // ::read. Tests put a failing read here to break a load partway.
    void setReadFunction(ReadFunction read) { m_read = std::move(read); }

private:
    bool fill();

    int m_fd = -1;
    std::array<unsigned char, kBufferSize> m_buffer{};
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    std::uint64_t m_consumed = 0;
    std::uint64_t m_fetched = 0;
    std::uint64_t m_fetchLimit = kNoLimit;
    ReadFunction m_read;
};

} // namespace game
