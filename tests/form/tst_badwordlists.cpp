#include "support/FormHarness.h"
#include "support/TestMain.h"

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
    FirstKeyWins, // an empty board: the first key wins, the way on
    WinByLetters, // clicking the word's letters wins
    LossOnly,     // the word holds bytes no key matches
};

constexpr qint64 kGiB = qint64(1) << 30;

} // namespace

Q_DECLARE_METATYPE(ListFile)
Q_DECLARE_METATYPE(Ending)

// Word lists as players may leave them: each gives a clear report or a round
// played by the rules.
class tst_BadWordLists : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_game = std::make_unique<FormHarness>();
        QVERIFY(m_game->exposed());
    }
    void cleanup() { m_game.reset(); }

    void themeClickOnAnyList_data();
    void themeClickOnAnyList();
    void missingListAfterOneThatWorked();

private:
    TForm1 &form() { return *m_game->form; }
    QWidget *key(char letter) { return m_game->key(letter); }
    void winByLetters(const QByteArray &word);
    void loseWithEveryKey(const QByteArray &word);
    void expectWon();

    std::unique_ptr<FormHarness> m_game;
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
    const QString tooLong = "Word 1 in Animals.txt is longer than 13 letters.";
    const QByteArray twelve = wordList({"CAT", "HORSE", "ZEBRA", "EAGLE", "RABBIT", "TIGER",
                                        "MONKEY", "SNAKE", "BEAR", "GIRAFFE", "LION", "PENGUIN"});

    QTest::newRow("empty file") << QByteArray() << bytes << 0 << none << QByteArray()
                                << Ending::FirstKeyWins;
    QTest::newRow("no line ends, word 1")
        << QByteArray("CAT") << bytes << 0 << none << QByteArray("CAT") << Ending::WinByLetters;
    QTest::newRow("no line ends, word 2")
        << QByteArray("CAT") << bytes << 1 << none << QByteArray() << Ending::FirstKeyWins;
    QTest::newRow("a folder") << QByteArray() << ListFile::Folder << 0 << "File access denied."
                              << QByteArray() << Ending::FirstKeyWins;
    QTest::newRow("NUL bytes") << QByteArray("A\0B\r\n", 5) << bytes << 0 << none
                               << QByteArray("A\0B", 3) << Ending::LossOnly;
    QTest::newRow("bytes above 127") << QByteArray("\xc0\xe9Z\r\n") << bytes << 0 << none
                                     << QByteArray("\xc0\xe9Z") << Ending::LossOnly;
    QTest::newRow("14 letters") << QByteArray("ABCDEFGHIJKLMN\r\nCAT\r\n") << bytes << 1
                                << "Word 1 in Animals.txt is longer than 13 letters."
                                << QByteArray() << Ending::FirstKeyWins;
    QTest::newRow("100 000 characters")
        << QByteArray(100000, 'X') << bytes << 0 << tooLong << QByteArray() << Ending::FirstKeyWins;
    QTest::newRow("1 GiB, word 12") << twelve << ListFile::GiBOfNuls << 11 << none
                                    << QByteArray("PENGUIN") << Ending::WinByLetters;
    QTest::newRow("lower-case letters")
        << QByteArray("Cat\r\n") << bytes << 0 << none << QByteArray("Cat") << Ending::LossOnly;
    QTest::newRow("digits") << QByteArray("R2D2\r\n") << bytes << 0 << none << QByteArray("R2D2")
                            << Ending::LossOnly;
    QTest::newRow("a space") << QByteArray("ICE CREAM\r\n") << bytes << 0 << none
                             << QByteArray("ICE CREAM") << Ending::LossOnly;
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
    case Ending::FirstKeyWins:
        click(key('Q'));
        expectWon();
        QVERIFY(key('Q')->isEnabled() == false); // the win locks every key
        break;
    case Ending::WinByLetters:
        winByLetters(word);
        break;
    case Ending::LossOnly:
        loseWithEveryKey(word);
        break;
    }
}

void tst_BadWordLists::winByLetters(const QByteArray &word) {
    for (char letter : word) {
        if (key(letter)->isEnabled())
            click(key(letter));
    }
    expectWon();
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

void tst_BadWordLists::expectWon() {
    QCOMPARE(Wins, 1);
    QCOMPARE(form().Label17->caption(), QByteArray("YOU ARE THE BEST!!!"));
    QVERIFY(form().Next->isVisible());
    QVERIFY(form().Menu->isVisible());
}

// A list deleted while the game runs: the next theme click reports it, the
// empty board's first key ends the round, and the other themes still play.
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
    QCOMPARE(m_game->shownCells(), QByteArray());
    click(key('A'));
    expectWon();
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
