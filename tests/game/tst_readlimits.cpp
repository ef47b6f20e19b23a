// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Errors.h"
#include "game/TextFile.h"
#include "game/WordList.h"
#include "support/Fixtures.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr qint64 kGiB = qint64(1) << 30;
constexpr qint64 kMiB = qint64(1) << 20;

QByteArray twelveWords() {
    return wordList({"CAT", "HORSE", "ZEBRA", "EAGLE", "RABBIT", "TIGER", "MONKEY", "SNAKE",
                     "ELEPHANT", "GIRAFFE", "CROCODILE", "PENGUIN"});
}

// The bytes of lines 1..k including their line ends.
qint64 firstLines(const QByteArray &bytes, int k) {
    qint64 end = 0;
    for (int line = 1; line <= k; ++line)
        end = bytes.indexOf("\r\n", end) + 2;
    return end;
}

// The bytes up to the end of word k: its own line end is not read.
qint64 throughWord(const QByteArray &bytes, int k) {
    return firstLines(bytes, k) - 2;
}

// A first line of X that makes line 2 begin at `lineTwo`, ended by `end`.
QByteArray lineOneUpTo(qint64 lineTwo, const QByteArray &end = "\r\n") {
    return QByteArray(lineTwo - end.size(), 'X') + end;
}

const QString kTooLong = QStringLiteral("Word %1 in list.txt is longer than 13 letters");
const QString kBeyond = QStringLiteral("Word %1 in list.txt does not begin within the file's "
                                       "first 1 MiB");

// The most a load takes in: the first MiB and a word that begins just inside
// it, and fetches: the buffer that holds the last of them.
constexpr quint64 kMostRead = game::kReadLimit + game::kMaxWordLen;
constexpr quint64 kMostFetched = game::kReadLimit + game::TextFile::kBufferSize;

} // namespace

// What a load costs: it consumes the file up to the end of the requested word
// and fetches no more than the buffer holding it, however long the file is;
// and the word must begin within the file's first MiB, so a file that never
// ends costs no more than that.
class tst_ReadLimits : public QObject {
    Q_OBJECT

private slots:
    void stopsAtTheRequestedLine_data();
    void stopsAtTheRequestedLine();

private:
    QTemporaryDir m_dir;
};

void tst_ReadLimits::stopsAtTheRequestedLine_data() {
    QTest::addColumn<QByteArray>("head"); // the file's first bytes
    QTest::addColumn<qint64>("size");     // the file is extended with NULs to this size
    QTest::addColumn<int>("k");           // the word number loaded
    QTest::addColumn<QString>("outcome"); // the word read, or the refusal
    QTest::addColumn<qint64>("consumed");
    QTest::addColumn<quint64>("fetched"); // at most this many bytes

    const quint64 buffer = game::TextFile::kBufferSize;
    const QByteArray words = twelveWords();
    QTest::newRow("1 GiB, word 12")
        << words << kGiB << 12 << "PENGUIN" << throughWord(words, 12) << buffer;
    QTest::newRow("1 GiB, word 1")
        << words << kGiB << 1 << "CAT" << throughWord(words, 1) << buffer;
    // A Ctrl-Z ends word 12; the gibibyte after it on the same line is never read.
    QTest::newRow("1 GiB after a Ctrl-Z in word 12")
        << words.left(words.size() - 2) + "\x1a" << kGiB << 12 << "PENGUIN"
        << throughWord(words, 12) << buffer;
    // With no line end the NULs belong to word 12, which is refused at its 14th byte.
    QTest::newRow("1 GiB, NULs straight after word 12")
        << words.left(words.size() - 2) << kGiB << 12 << kTooLong.arg(12)
        << firstLines(words, 11) + 13 << buffer;
    const QByteArray longLine13 = words + QByteArray(100000, 'X');
    QTest::newRow("100 000 characters on line 13") << longLine13 << qint64(longLine13.size()) << 12
                                                   << "PENGUIN" << throughWord(words, 12) << buffer;
    // An over-long line is refused at its 14th byte, which is looked at but not taken.
    QTest::newRow("1 GiB line 1") << QByteArray("X") << kGiB << 1 << kTooLong.arg(1) << qint64(13)
                                  << buffer;

    // Passing over the lines before word k stops at the first MiB.
    QTest::newRow("50 GiB without a line end, word 7")
        << QByteArray() << 50 * kGiB << 7 << kBeyond.arg(7) << qint64(kMostRead) << kMostFetched;
    QTest::newRow("a line of 1 MiB less 100 bytes before word 2")
        << lineOneUpTo(kMiB - 98) + words << kMiB + words.size() << 2 << "CAT" << kMiB - 98 + 3
        << quint64(kMiB);
    // A word that begins inside the first MiB is read whole, past the MiB.
    QTest::newRow("word 2 begins at the last byte of the MiB")
        << lineOneUpTo(kMiB - 1) + "ABCDEFGHIJKLM\r\n"
        << kMiB + 20 << 2 << "ABCDEFGHIJKLM" << kMiB + 12 << kMostFetched;
    QTest::newRow("word 2 begins at the last byte of the MiB, 14 letters")
        << lineOneUpTo(kMiB - 1) + "ABCDEFGHIJKLMN\r\n"
        << kMiB + 20 << 2 << kTooLong.arg(2) << kMiB + 12 << kMostFetched;
    QTest::newRow("word 2 begins just past the MiB")
        << lineOneUpTo(kMiB) + "CAT\r\n"
        << kMiB + 20 << 2 << kBeyond.arg(2) << kMiB << kMostFetched;
    // CR at the MiB's last byte, LF at the first byte past it: one line end,
    // so word 2 begins past the MiB.
    QTest::newRow("a CR LF across the end of the MiB")
        << lineOneUpTo(kMiB + 1) + "CAT\r\n"
        << kMiB + 20 << 2 << kBeyond.arg(2) << kMiB + 1 << kMostFetched;
    QTest::newRow("a bare CR ends the MiB")
        << lineOneUpTo(kMiB, "\r") + "CAT\r\n"
        << kMiB + 20 << 2 << kBeyond.arg(2) << kMiB << kMostFetched;
    // A list of exactly one MiB with one line: word 2 would begin where it ends.
    QTest::newRow("1 MiB without a line end, word 2")
        << QByteArray() << kMiB << 2 << kBeyond.arg(2) << kMiB << quint64(kMiB);
    QTest::newRow("1 MiB less a byte without a line end, word 2")
        << QByteArray() << kMiB - 1 << 2 << QString("Word 2 in list.txt is empty") << kMiB - 1
        << quint64(kMiB);
}

void tst_ReadLimits::stopsAtTheRequestedLine() {
    QFETCH(QByteArray, head);
    QFETCH(qint64, size);
    QFETCH(int, k);
    QFETCH(QString, outcome);
    QFETCH(qint64, consumed);
    QFETCH(quint64, fetched);
    QVERIFY(writeFile(m_dir.path(), "list.txt", head));
    // Growing the file leaves a hole, so even 50 GiB cost no disk.
    QFile file(m_dir.filePath("list.txt"));
    QVERIFY(file.resize(size));
    QVERIFY(QDir::setCurrent(m_dir.path()));

    game::TextFile textFile;
    game::Letters letters;
    int wordLen = -1;
    QString result;
    try {
        game::readWord(textFile, "list.txt", k, letters, wordLen);
        result = QString::fromLatin1(QByteArray(&letters[1], wordLen));
    } catch (const std::exception &error) {
        result = QString::fromUtf8(error.what());
    }
    QCOMPARE(result, outcome);
    QCOMPARE(textFile.consumed(), quint64(consumed));
    QVERIFY2(textFile.fetched() <= fetched, qPrintable(QString::number(textFile.fetched())));
}

QTEST_GUILESS_MAIN(tst_ReadLimits)
#include "tst_readlimits.moc"
