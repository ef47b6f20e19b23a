// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/TextFile.h"

#include "game/Errors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace game {

TextFile::~TextFile() {
    close();
}

void TextFile::open(const std::string &fileName, std::uint64_t fetchLimit) {
    close();
    m_consumed = m_fetched = 0;
    m_fetchLimit = fetchLimit;
    // Non-blocking, so a pipe with no writer cannot hold the open; no
    // controlling terminal, so opening a terminal never makes it the game's
    // (whose hang-up would end the game). Neither matters for a regular file.
    int fd;
    do {
        fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw IoError(errno);

    // What was opened decides, not the name: a folder, a pipe, a terminal or
    // a device is refused before a byte is read.
    struct stat info {};
    const int refusal = ::fstat(fd, &info) != 0 ? errno
                        : S_ISREG(info.st_mode) ? 0
                        : S_ISDIR(info.st_mode) ? EISDIR
                                                : EACCES;
    if (refusal != 0) {
        ::close(fd);
        throw IoError(refusal);
    }
    m_fd = fd;
}

void TextFile::close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_pos = m_end = 0;
}

bool TextFile::fill() {
    if (m_fd < 0)
        throw IoError(EBADF);
    if (m_fetched >= m_fetchLimit)
        return false;
    // Whole buffers are fetched even at the limit, since some files take no
    // other size (/proc/self/pagemap reads in steps of 8 bytes); what lies
    // past the limit is dropped.
    ssize_t n;
    do {
        n = m_read ? m_read(m_fd, m_buffer.data(), m_buffer.size())
                   : ::read(m_fd, m_buffer.data(), m_buffer.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        throw IoError(errno);
    m_pos = 0;
    m_end = static_cast<std::size_t>(std::min<std::uint64_t>(n, m_fetchLimit - m_fetched));
    m_fetched += static_cast<std::uint64_t>(n);
    return n > 0;
}

int TextFile::peek() {
    if (m_pos == m_end && !fill())
        return kEndOfFile;
    return m_buffer[m_pos];
}

int TextFile::get() {
    const int c = peek();
    if (c != kEndOfFile) {
        ++m_pos;
        ++m_consumed;
    }
    return c;
}

int TextFile::skipThrough(unsigned char a, unsigned char b) {
    while (m_pos < m_end || fill()) {
        const unsigned char *rest = m_buffer.data() + m_pos;
        std::size_t passed = m_end - m_pos;
        for (unsigned char wanted : {a, b}) {
            if (const void *found = std::memchr(rest, wanted, passed))
                passed = static_cast<std::size_t>(static_cast<const unsigned char *>(found) - rest);
        }
        m_pos += passed;
        m_consumed += passed;
        if (m_pos < m_end)
            return get();
    }
    return kEndOfFile;
}

} // namespace game
