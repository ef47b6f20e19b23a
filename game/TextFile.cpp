#include "game/TextFile.h"

#include "game/Errors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace game {

TextFile::~TextFile() {
    close();
}

void TextFile::open(const std::string &fileName) {
    close();
    m_consumed = m_fetched = 0;
    int fd;
    do {
        fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw IoError(errno);

    // A folder opens fine on Linux but is no word list; refuse it at the open.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        const int code = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(fd);
        throw IoError(code);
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
    ssize_t n;
    do {
        n = ::read(m_fd, m_buffer.data(), m_buffer.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        throw IoError(errno);
    m_pos = 0;
    m_end = static_cast<std::size_t>(n);
    m_fetched += m_end;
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

} // namespace game
