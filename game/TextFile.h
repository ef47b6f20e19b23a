#pragma once

#include <array>
#include <string>

namespace game {

// A word-list file opened read-only and read byte by byte through a small
// buffer. Every failing operation throws IoError with the errno it got.
// Only what is asked for is read, so a huge file costs no more than its
// first lines.
class TextFile {
public:
    static constexpr int kEndOfFile = -1;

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

private:
    bool fill();

    int m_fd = -1;
    std::array<unsigned char, 4096> m_buffer{};
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
};

} // namespace game
