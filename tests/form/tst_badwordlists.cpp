// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FormSuite.h"
#include "support/TestMain.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace Unit1;

namespace {

// How the word list is laid out in the working folder.
enum class ListFile {
    Bytes,     // the bytes as given
    Folder,    // a folder of the list's name
    GiBOfNuls, // the bytes, then NULs up to 1 GiB (a hole, no disk used)
};

// How the round that the word starts can end.
enum class Ending {
    WinByLetters, // clicking the word's letters wins
    LossOnly,     // the word holds bytes no key matches
};

// Why the load of word 2 fails.
enum class Fault { Missing, Folder, Fifo, ReadError, OverLong, Empty, ShortFile, Endless };

constexpr qint64 kGiB = qint64(1) << 30;

} // namespace

Q_DECLARE_METATYPE(ListFile)
Q_DECLARE_METATYPE(Ending)
Q_DECLARE_METATYPE(Fault)

// Word lists as players may leave them: each gives a clear report or a round
// played by the rules.
class tst_BadWordLists : public FormSuite {
    Q_OBJECT

private slots:
    void themeClickOnAnyList_data();
    void themeClickOnAnyList();
    void failedLoadIsNotARound_data();
    void failedLoadIsNotARound();
    void missingListAfterOneThatWorked();

private:
    QWidget *key(char letter) { return m_game->key(letter); }
    void winByLetters(const QByteArray &word, int wins = 1);
    void loseWithEveryKey(const QByteArray &word);
    void expectWon(int wins = 1);
    void breakList(Fault fault);
};

void tst_BadWordLists::themeClickOnAnyList_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ListFile>("layout");
    QTest::addColumn<int>("draw");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<Ending>("ending");

    const auto bytes = ListFile::Bytes;
    const QString none;
    const QByteArray twelve = wordList({"CAT", "HORSE", "ZEBRA", "EAGLE", "RABBIT", "TIGER",
                                        "MONKEY", "SNAKE", "BEAR", "GIRAFFE", "LION", "PENGUIN"});

    QTest::newRow("no line ends") << QByteArray("CAT") << bytes << 0 << none << QByteArray("CAT")
                                  << Ending::WinByLetters;
    QTest::newRow("NUL bytes") << QByteArray("A\0B\r\n", 5) << bytes << 0 << none
                               << QByteArray("A\0B", 3) << Ending::LossOnly;
    QTest::newRow("bytes above 127") << QByteArray("\xc0\xe9Z\r\n") << bytes << 0 << none
                                     << QByteArray("\xc0\xe9Z") << Ending::LossOnly;
    // Only the word drawn is judged: the line before it is passed over.
    QTest::newRow("14 letters before the word")
        << QByteArray("ABCDEFGHIJKLMN\r\nCAT\r\n") << bytes << 1 << none << QByteArray("CAT")
        << Ending::WinByLetters;
    QTest::newRow("1 GiB, word 12") << twelve << ListFile::GiBOfNuls << 11 << none
                                    << QByteArray("PENGUIN") << Ending::WinByLetters;
    QTest::newRow("lower-case letters")
        << QByteArray("Cat\r\n") << bytes << 0 << none << QByteArray("Cat") << Ending::LossOnly;
    QTest::newRow("digits") << QByteArray("R2D2\r\n") << bytes << 0 << none << QByteArray("R2D2")
                            << Ending::LossOnly;
    QTest::newRow("a space") << QByteArray("ICE CREAM\r\n") << bytes << 0 << none
                             << QByteArray("ICE CREAM") << Ending::LossOnly;
    const QByteArray byteOrderMark("\xef\xbb\xbf"); // as some editors put before UTF-8
    QTest::newRow("UTF-8 byte-order mark")
        << byteOrderMark + "CAT\r\n"
        << bytes << 0 << none << byteOrderMark + "CAT" << Ending::LossOnly;
    QTest::newRow("trailing spaces before CR LF")
        << QByteArray("CAT  \r\n") << bytes << 0 << none << QByteArray("CAT  ") << Ending::LossOnly;
    QTest::newRow("Ctrl-Z, then more text")
        << QByteArray("CA\x1aT IS NOT READ\r\nDOG\r\n") << bytes << 0 << none << QByteArray("CA")
        << Ending::WinByLetters;
    QTest::newRow("the line after a Ctrl-Z")
        << QByteArray("CA\x1aT IS NOT READ\r\nDOG\r\n") << bytes << 1 << none << QByteArray("DOG")
        << Ending::WinByLetters;
}

void tst_BadWordLists::themeClickOnAnyList() {
    QFETCH(QByteArray, file);
    QFETCH(ListFile, layout);
    QFETCH(int, draw);
    QFETCH(QString, report);
    QFETCH(QByteArray, word);
    QFETCH(Ending, ending);
    if (layout == ListFile::Folder) {
        QVERIFY(QDir(m_game->dir.path()).mkdir("Animals.txt"));
    } else {
        QVERIFY(m_game->writeList("Animals.txt", file));
        if (layout == ListFile::GiBOfNuls)
            QVERIFY(QFile(m_game->dir.filePath("Animals.txt")).resize(kGiB));
    }
    m_game->random.push(draw);

    click(form().Button27);

    QCOMPARE(m_game->reports, report.isEmpty() ? QStringList() : QStringList{report});
    QCOMPARE(QByteArray(&Letters[1], WordLen), word);
    QCOMPARE(m_game->shownCells(), QByteArray(word.size(), '_'));
    QVERIFY(!WordFile.isOpen());
    // However long the file, the load fetched no more than one buffer.
    QVERIFY(WordFile.fetched() <= game::TextFile::kBufferSize);

    switch (ending) {
    case Ending::WinByLetters:
        winByLetters(word);
        break;
    case Ending::LossOnly:
        loseWithEveryKey(word);
        break;
    }
}

void tst_BadWordLists::failedLoadIsNotARound_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("report");

    QTest::newRow("missing") << Fault::Missing << "File not found.";
    QTest::newRow("folder") << Fault::Folder << "File access denied.";
    QTest::newRow("FIFO") << Fault::Fifo << "File access denied.";
    QTest::newRow("read error") << Fault::ReadError << QString("I/O error %1.").arg(EIO);
    QTest::newRow("over-long") << Fault::OverLong
                               << "Word 2 in Animals.txt is longer than 13 letters.";
    QTest::newRow("empty") << Fault::Empty << "Word 2 in Animals.txt is empty.";
    QTest::newRow("short file") << Fault::ShortFile << "Word 2 in Animals.txt is empty.";
    QTest::newRow("50 GiB without a line end")
        << Fault::Endless << "Word 2 in Animals.txt does not begin within the file's first 1 MiB.";
}

// A round is won, then "Next Word" draws word 2 of a list that cannot give
// it: the board offers only the way on and counts nothing. Once the list is
// mended, "Next Word" plays a round as usual.
void tst_BadWordLists::failedLoadIsNotARound() {
    QFETCH(Fault, fault);
    QFETCH(QString, report);
    QVERIFY(m_game->writeList("Animals.txt", wordList({"CAT", "OX", "EMU"})));
    m_game->random.push(0);
    click(form().Button27);
    winByLetters("CAT");

    breakList(fault);
    m_game->random.push(1);
    click(form().Next);

    QCOMPARE(m_game->reports, QStringList{report});
    QCOMPARE(m_game->failedLoadFault(), QString());
    QVERIFY(!WordFile.isOpen());
    QCOMPARE(Wins, 1);
    QCOMPARE(Losses, 0);
    QCOMPARE(form().Label22->caption(), QByteArray("1"));
    QCOMPARE(form().Label23->caption(), QByteArray("0"));
    click(key('O')); // a key under the board takes no guess
    QCOMPARE(Wins, 1);

    WordFile.setReadFunction({});
    QFile::remove(m_game->dir.filePath("Animals.txt"));
    QDir(m_game->dir.path()).rmdir("Animals.txt");
    QVERIFY(m_game->writeList("Animals.txt", wordList({"CAT", "OX", "EMU"})));
    m_game->random.push(2);
    click(form().Next);
    QCOMPARE(m_game->reports.size(), 1);
    QCOMPARE(m_game->shownCells(), QByteArray("___"));
    QVERIFY(!form().Next->isVisible() && !form().Menu->isVisible());
    winByLetters("EMU", 2);
}

// Makes Animals.txt unable to give word 2.
void tst_BadWordLists::breakList(Fault fault) {
    const QString path = m_game->dir.filePath("Animals.txt");
    QVERIFY(QFile::remove(path));
    switch (fault) {
    case Fault::Missing:
        break;
    case Fault::Folder:
        QVERIFY(QDir(m_game->dir.path()).mkdir("Animals.txt"));
        break;
    case Fault::Fifo:
        QVERIFY(::mkfifo(qPrintable(path), 0600) == 0);
        break;
    case Fault::ReadError:
        QVERIFY(m_game->writeList("Animals.txt", wordList({"CAT", "OX"})));
        // The first read gives line 1 and the first letter of word 2.
        WordFile.setReadFunction([reads = 0](int, void *buffer, std::size_t) mutable -> ssize_t {
            if (++reads == 1) {
                std::memcpy(buffer, "CAT\r\nO", 6);
                return 6;
            }
            errno = EIO;
            return -1;
        });
        break;
    case Fault::OverLong:
        QVERIFY(m_game->writeList("Animals.txt", wordList({"CAT", "HIPPOPOTAMUSES"})));
        break;
    case Fault::Empty:
        QVERIFY(m_game->writeList("Animals.txt", wordList({"CAT", "", "EMU"})));
        break;
    case Fault::ShortFile:
        QVERIFY(m_game->writeList("Animals.txt", wordList({"CAT"})));
        break;
    case Fault::Endless: // a hole: no disk used
        QVERIFY(m_game->writeList("Animals.txt", {}));
        QVERIFY(QFile(path).resize(50 * kGiB));
        break;
    }
}

void tst_BadWordLists::winByLetters(const QByteArray &word, int wins) {
    for (char letter : word) {
        if (key(letter)->isEnabled())
            click(key(letter));
    }
    expectWon(wins);
    QCOMPARE(m_game->shownCells(), word);
}

// The keys the word seems to ask for first, then every other key, until the
// keys lock: no click can win, and the loss sequence reveals the word as it
// is stored.
void tst_BadWordLists::loseWithEveryKey(const QByteArray &word) {
    QByteArray order = word.toUpper();
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        order += letter;
    for (char letter : order) {
        if (letter < 'A' || letter > 'Z' || !key(letter)->isEnabled())
            continue;
        click(key(letter));
        QCOMPARE(Wins, 0);
    }
    QCOMPARE(Mistakes, kMaxMistakes);
    QVERIFY(form().Timer1->isActive());
    form().Timer1->stop(); // the test takes the timer's place
    for (int step = 1; step <= 12; ++step)
        form().Timer1Timer(form().Timer1);
    QCOMPARE(Losses, 1);
    QCOMPARE(form().Label23->caption(), QByteArray("1"));
    QCOMPARE(m_game->shownCells(), word);
    QVERIFY(form().Next->isVisible());
    QVERIFY(form().Menu->isVisible());
}

void tst_BadWordLists::expectWon(int wins) {
    QCOMPARE(Wins, wins);
    QCOMPARE(form().Label17->caption(), QByteArray("YOU ARE THE BEST!!!"));
    QVERIFY(form().Next->isVisible());
    QVERIFY(form().Menu->isVisible());
}

// A list deleted while the game runs: the next theme click reports it and
// leaves the way on, and the other themes still play.
void tst_BadWordLists::missingListAfterOneThatWorked() {
    QVERIFY(m_game->writeList("Animals.txt", wordList({"CAT"})));
    QVERIFY(m_game->writeList("Body.txt", wordList({"ARM"})));
    m_game->random.push(0);
    click(form().Button27);
    winByLetters("CAT");
    click(form().Menu);

    QVERIFY(QFile::remove(m_game->dir.filePath("Animals.txt")));
    m_game->random.push(0);
    click(form().Button27);
    QCOMPARE(m_game->reports, QStringList{"File not found."});
    QVERIFY(!form().Panel1->isVisible());
    QCOMPARE(form().Label22->caption(), QByteArray("0"));
    QCOMPARE(m_game->failedLoadFault(), QString());
    click(form().Menu);
    QVERIFY(form().Panel1->isVisible());

    m_game->random.push(0);
    click(form().Button28);
    QCOMPARE(m_game->reports.size(), 1);
    QCOMPARE(m_game->shownCells(), QByteArray("___"));
    QCOMPARE(Wins, 0);
    winByLetters("ARM");
}

TERNOLAX_TEST_MAIN(tst_BadWordLists)
#include "tst_badwordlists.moc"
