#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace game {

// A word-list file opened read-only and read byte by byte through a small
// buffer. Every failing operation throws IoError with the errno it got.
// Only what is asked for is read, so a huge file costs no more than its
// first lines.
class TextFile {
public:
    static constexpr int kEndOfFile = -1;
    static constexpr std::size_t kBufferSize = 4096;

    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile &) = delete;
    TextFile &operator=(const TextFile &) = delete;

    // Opens fileName from its first byte, closing whatever was open before.
    void open(const std::string &fileName);
    void close();
    bool isOpen() const { return m_fd >= 0; }

    // The next byte (0..255) without consuming it, or kEndOfFile.
    int peek();
    // Consumes and returns the next byte, or kEndOfFile.
    int get();

    // What the last open has cost so far, kept after close(): bytes handed
    // out by get(), and bytes fetched from the file into the buffer. They
    // show that a load stops at its line however long the file is.
    std::uint64_t consumed() const { return m_consumed; }
    std::uint64_t fetched() const { return m_fetched; }

private:
    bool fill();

    int m_fd = -1;
    std::array<unsigned char, kBufferSize> m_buffer{};
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    std::uint64_t m_consumed = 0;
    std::uint64_t m_fetched = 0;
};

} // namespace game
