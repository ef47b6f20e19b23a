// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey/WordLists.h"

#include "app/Application.h"
#include "fuzz/WordListCheck.h"

#include <QDir>
#include <QFile>

#include <array>
#include <sys/stat.h>

namespace monkey {

namespace {

// Holds five themes of twelve words and turns a theme and a variant into the bytes of a list file.
// writeVariant puts those bytes on disk, or else a pipe, a folder or nothing, while expectedLoad
// hands the same bytes to the fuzz model, so file and expectation come from one source. Themes and
// words count from 1, the tables from 0.
const std::array<QList<QByteArray>, 5> kWords{{
    {"OX", "CAT", "EMU", "BEAR", "HORSE", "RABBIT", "MONKEY", "GIRAFFE", "ELEPHANT", "CROCODILE",
     "RHINOCEROS", "HIPPOPOTAMUS"},
    {"I", "EAR", "EYE", "LEG", "NOSE", "KNEE", "ELBOW", "FINGER", "SHOULDER", "EYEBROW", "BACKBONE",
     "COLLARBONE"},
    {"HAT", "TIE", "BELT", "SOCK", "COAT", "SCARF", "GLOVE", "JACKET", "SWEATER", "TROUSERS",
     "UNDERGARMENTS", "WAISTCOAT"},
    {"X", "CPU", "RAM", "DISK", "MOUSE", "MODEM", "SCREEN", "ROUTER", "PRINTER", "KEYBOARD",
     "COMPILER", "ACCELEROMETER"},
    {"Y", "SUN", "SEA", "OAK", "TREE", "RIVER", "FOREST", "RAINBOW", "VOLCANO", "MOUNTAIN",
     "WATERFALL", "THUNDERSTORM"},
}};

const QByteArray kFourteen = "ABCDEFGHIJKLMN";

// Word k of a variant that holds words, as its line's bytes.
QByteArray lineOf(int theme, Variant variant, int k) {
    const QByteArray &word = goodWords(theme).at(k - 1);
    const bool odd = k % 2 == 1;
    switch (variant) {
    case Variant::FourteenLetters:
        // Even lines keep their word: theme 1 begins ABCDEFGHIJKLMN, CAT, ABCDEFGHIJKLMN, BEAR.
        return odd ? kFourteen : word;
    case Variant::HighBytes:
        // Only the first byte changes, so the length stays: EMU (k = 3) becomes 0xC9, M, U.
        return odd ? "\xc9" + word.mid(1) : word;
    default:
        return word;
    }
}

QByteArray lineEnd(Variant variant) {
    switch (variant) {
    case Variant::CrCrLf:
        return "\r\r\n";
    case Variant::LfOnly:
        return "\n";
    default:
        return "\r\n";
    }
}

// The bytes of a variant that is a file of words (or of none).
QByteArray bytesOf(int theme, Variant variant) {
    QByteArray bytes;
    // Empty gives zero bytes, without even a line end.
    if (variant != Variant::Empty) {
        for (int k = 1; k <= 12; ++k)
            bytes += lineOf(theme, variant, k) + lineEnd(variant);
    }
    return bytes;
}

// Takes away whatever stands at `path`: a file, a pipe or an empty folder.
bool clear(const QString &path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    // lstat does not follow links, so a symbolic link is itself what gets removed, even when its
    // target is gone.
    if (::lstat(native.constData(), &status) != 0)
        return true;
    // rmdir refuses a folder that still holds something; writeVariant then returns false.
    return S_ISDIR(status.st_mode) ? QDir().rmdir(path) : QFile::remove(path);
}

} // namespace

const QList<QByteArray> &goodWords(int theme) {
    // A theme outside 1..5 makes std::array::at throw std::out_of_range.
    return kWords.at(theme - 1);
}

bool writeVariant(const QString &dir, int theme, Variant variant) {
    const QString path = QDir(dir).filePath(listFileName(theme));
    // This must come first: mkfifo and mkdir fail on a path that exists, and opening a leftover
    // pipe for writing would block until a reader came.
    if (!clear(path))
        return false;
    switch (variant) {
    case Variant::Missing:
        return true;
    case Variant::Fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Variant::Folder:
        return QDir().mkdir(path);
    default: {
        const QByteArray bytes = bytesOf(theme, variant);
        QFile file(path);
        // For the empty variant 0 bytes written equals size 0, which counts as success.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    }
}

Load expectedLoad(int theme, Variant variant, int k) {
    const QString file = listFileName(theme);
    switch (variant) {
    case Variant::Missing:
        return {{}, QStringLiteral("File not found.")};
    case Variant::Fifo:
    case Variant::Folder:
        return {{}, QStringLiteral("File access denied.")};
    default: {
        const QByteArray bytes = bytesOf(theme, variant);
        const fuzz::ExpectedWord expected = fuzz::expectedWord(
            {reinterpret_cast<const unsigned char *>(bytes.constData()), std::size_t(bytes.size())},
            k, file.toStdString());
        if (expected.refusal)
            return {{}, withFullStop(QString::fromStdString(*expected.refusal))};
        return {QByteArray::fromStdString(expected.word), {}};
    }
    }
}

} // namespace monkey
