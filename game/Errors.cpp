// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Errors.h"

#include "game/ListFormat.h"

#include <cerrno>

namespace game {

IoError::IoError(int code)
    : std::runtime_error(ioErrorMessage(code))
    , m_code(code) {
}

// The four reasons a player can act on get their own text; everything else
// shows the errno number.
//   ENOENT                       -> "File not found"
//   ENOTDIR, ENAMETOOLONG, ELOOP -> "Invalid filename"   (the path itself is unusable)
//   EMFILE, ENFILE               -> "Too many open files"
//   EACCES, EPERM, EISDIR, ENXIO -> "File access denied"
// Only a regular file is a list: a folder is refused with EISDIR, a socket
// fails to open with ENXIO (as does /dev/tty with no controlling terminal),
// and the reader refuses any other kind of file with EACCES.
std::string ioErrorMessage(int code) {
    switch (code) {
    case ENOENT:
        return "File not found";
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
    case EISDIR:
    case ENXIO:
        return "File access denied";
    default:
        return "I/O error " + std::to_string(code);
    }
}

WordTooLong::WordTooLong(const std::string &fileName, int wordNo)
    : std::runtime_error("Word " + std::to_string(wordNo) + " in " + fileName + " is longer than " +
                         std::to_string(kMaxWordLen) + " letters") {
}

EmptyWord::EmptyWord(const std::string &fileName, int wordNo)
    : std::runtime_error("Word " + std::to_string(wordNo) + " in " + fileName + " is empty") {
}

WordBeyondReadLimit::WordBeyondReadLimit(const std::string &fileName, int wordNo,
                                         std::uint64_t readLimit)
    : std::runtime_error("Word " + std::to_string(wordNo) + " in " + fileName +
                         " does not begin within the file's first " + byteCountText(readLimit)) {
}

std::string byteCountText(std::uint64_t bytes) {
    constexpr std::uint64_t kKiB = 1024;
    constexpr std::uint64_t kMiB = kKiB * kKiB;
    if (bytes != 0 && bytes % kMiB == 0)
        return std::to_string(bytes / kMiB) + " MiB";
    if (bytes != 0 && bytes % kKiB == 0)
        return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

} // namespace game
