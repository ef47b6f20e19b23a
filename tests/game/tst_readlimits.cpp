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

} // namespace

// What a load costs: it consumes the file up to the end of the requested word
// and fetches no more than the buffer holding it, however long the file is.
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
    QTest::addColumn<QByteArray>("word"); // empty when the load is refused
    QTest::addColumn<qint64>("consumed");

    const QByteArray words = twelveWords();
    QTest::newRow("1 GiB, word 12")
        << words << kGiB << 12 << QByteArray("PENGUIN") << throughWord(words, 12);
    QTest::newRow("1 GiB, word 1")
        << words << kGiB << 1 << QByteArray("CAT") << throughWord(words, 1);
    // A Ctrl-Z ends word 12; the gibibyte after it on the same line is never read.
    QTest::newRow("1 GiB after a Ctrl-Z in word 12")
        << words.left(words.size() - 2) + "\x1a" << kGiB << 12 << QByteArray("PENGUIN")
        << throughWord(words, 12);
    // With no line end the NULs belong to word 12, which is refused at its 14th byte.
    QTest::newRow("1 GiB, NULs straight after word 12")
        << words.left(words.size() - 2) << kGiB << 12 << QByteArray() << firstLines(words, 11) + 13;
    const QByteArray longLine13 = words + QByteArray(100000, 'X');
    QTest::newRow("100 000 characters on line 13")
        << longLine13 << qint64(longLine13.size()) << 12 << QByteArray("PENGUIN")
        << throughWord(words, 12);
    // An over-long line is refused at its 14th byte, which is looked at but not taken.
    QTest::newRow("1 GiB line 1") << QByteArray("X") << kGiB << 1 << QByteArray() << qint64(13);
}

void tst_ReadLimits::stopsAtTheRequestedLine() {
    QFETCH(QByteArray, head);
    QFETCH(qint64, size);
    QFETCH(int, k);
    QFETCH(QByteArray, word);
    QFETCH(qint64, consumed);
    QVERIFY(writeFile(m_dir.path(), "list.txt", head));
    // Growing the file leaves a hole, so a gibibyte costs no disk.
    QFile file(m_dir.filePath("list.txt"));
    QVERIFY(file.resize(size));

    game::TextFile textFile;
    game::Letters letters;
    int wordLen = -1;
    try {
        game::readWord(textFile, file.fileName().toStdString(), k, letters, wordLen);
        QCOMPARE(QByteArray(&letters[1], wordLen), word);
    } catch (const game::WordTooLong &) {
        QVERIFY2(word.isEmpty(), "the word was refused");
    }
    QCOMPARE(textFile.consumed(), quint64(consumed));
    QVERIFY(textFile.fetched() <= game::TextFile::kBufferSize);
}

QTEST_GUILESS_MAIN(tst_ReadLimits)
#include "tst_readlimits.moc"
