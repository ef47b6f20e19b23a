#include "game/Errors.h"
#include "game/TextFile.h"
#include "game/WordList.h"
#include "support/Fixtures.h"

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using game::Letters;

namespace {

QByteArray word(const Letters &letters, int wordLen) {
    QByteArray bytes;
    for (int i = 1; i <= wordLen; ++i)
        bytes += letters[i];
    return bytes;
}

} // namespace

class tst_WordList : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void readsLineK_data();
    void readsLineK();
    void refusesOverLongLines_data();
    void refusesOverLongLines();
    void keepsOldBytesBeyondAShorterWord();
    void opensTheFileAfreshOnEveryLoad();
    void reportsFilesThatCannotBeRead_data();
    void reportsFilesThatCannotBeRead();
    void mapsErrnoToMessages_data();
    void mapsErrnoToMessages();

private:
    std::string path(const char *name) const { return m_dir.filePath(name).toStdString(); }

    QTemporaryDir m_dir;
};

void tst_WordList::readsLineK_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("k");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("CR LF, first") << QByteArray("CAT\r\nDOG\r\n") << 1 << QByteArray("CAT");
    QTest::newRow("CR LF, second") << QByteArray("CAT\r\nDOG\r\n") << 2 << QByteArray("DOG");
    QTest::newRow("bare LF") << QByteArray("CAT\nDOG\nEMU\n") << 3 << QByteArray("EMU");
    QTest::newRow("bare CR") << QByteArray("CAT\rDOG\rEMU\r") << 2 << QByteArray("DOG");
    QTest::newRow("mixed ends") << QByteArray("A\r\nB\nC\rD\r\n") << 4 << QByteArray("D");
    QTest::newRow("CR CR LF is two ends") << QByteArray("A\r\r\nB") << 2 << QByteArray("");
    QTest::newRow("after CR CR LF") << QByteArray("A\r\r\nB") << 3 << QByteArray("B");
    QTest::newRow("no final line end") << QByteArray("A\r\nBEE") << 2 << QByteArray("BEE");
    QTest::newRow("empty line") << QByteArray("A\r\nB\r\n\r\nD\r\n") << 3 << QByteArray("");
    QTest::newRow("shorter than k") << QByteArray("A\r\nB\r\n") << 5 << QByteArray("");
    QTest::newRow("empty file") << QByteArray() << 1 << QByteArray("");
    QTest::newRow("Ctrl-Z mid-word") << QByteArray("CA\x1aT\r\nDOG\r\n") << 1 << QByteArray("CA");
    QTest::newRow("line after Ctrl-Z")
        << QByteArray("CA\x1aT\r\nDOG\r\n") << 2 << QByteArray("DOG");
    QTest::newRow("Ctrl-Z at the end") << QByteArray("CAT\r\n\x1a") << 2 << QByteArray("");
    QTest::newRow("thirteen letters")
        << QByteArray("ABCDEFGHIJKLM\r\n") << 1 << QByteArray("ABCDEFGHIJKLM");
    QTest::newRow("bytes above 127") << QByteArray("\xc0\xe9Z\r\n") << 1 << QByteArray("\xc0\xe9Z");
    QTest::newRow("NUL byte") << QByteArray("A\0B\r\n", 5) << 1 << QByteArray("A\0B", 3);
    QTest::newRow("trailing spaces kept") << QByteArray("CAT  \r\n") << 1 << QByteArray("CAT  ");
}

void tst_WordList::readsLineK() {
    QFETCH(QByteArray, file);
    QFETCH(int, k);
    QFETCH(QByteArray, expected);
    QVERIFY(writeFile(m_dir.path(), "list.txt", file));

    game::TextFile textFile;
    Letters letters;
    int wordLen = -1;
    game::readWord(textFile, path("list.txt"), k, letters, wordLen);
    QCOMPARE(word(letters, wordLen), expected);
    QVERIFY(!textFile.isOpen());
}

void tst_WordList::refusesOverLongLines_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("message");

    QTest::newRow("14 letters") << QByteArray("ABCDEFGHIJKLMN\r\n") << 1
                                << "Word 1 in Animals.txt is longer than 13 letters";
    QTest::newRow("on the way to k") << QByteArray("A\r\nB\r\nABCDEFGHIJKLMNOP\r\nD\r\n") << 4
                                     << "Word 3 in Animals.txt is longer than 13 letters";
    QTest::newRow("100 000 characters")
        << QByteArray(100000, 'X') << 1 << "Word 1 in Animals.txt is longer than 13 letters";
}

void tst_WordList::refusesOverLongLines() {
    QFETCH(QByteArray, file);
    QFETCH(int, k);
    QFETCH(QString, message);
    QVERIFY(writeFile(m_dir.path(), "Animals.txt", file));
    QVERIFY(QDir::setCurrent(m_dir.path()));

    game::TextFile textFile;
    Letters letters;
    letters.fill('?');
    int wordLen = 5;
    try {
        game::readWord(textFile, "Animals.txt", k, letters, wordLen);
        QFAIL("an over-long line was accepted");
    } catch (const game::WordTooLong &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
    // The board then behaves as after any failed load: no word at all.
    QCOMPARE(wordLen, 0);
    QVERIFY(!textFile.isOpen());
}

void tst_WordList::keepsOldBytesBeyondAShorterWord() {
    QVERIFY(writeFile(m_dir.path(), "list.txt", wordList({"CROCODILES", "GIRAFFE"})));
    game::TextFile textFile;
    Letters letters;
    int wordLen = 0;
    game::readWord(textFile, path("list.txt"), 1, letters, wordLen);
    game::readWord(textFile, path("list.txt"), 2, letters, wordLen);
    QCOMPARE(wordLen, 7);
    QCOMPARE(word(letters, 10), QByteArray("GIRAFFELES"));
}

void tst_WordList::opensTheFileAfreshOnEveryLoad() {
    game::TextFile textFile;
    Letters letters;
    int wordLen = 0;
    QVERIFY(writeFile(m_dir.path(), "list.txt", wordList({"CAT"})));
    game::readWord(textFile, path("list.txt"), 1, letters, wordLen);
    QVERIFY(writeFile(m_dir.path(), "list.txt", wordList({"HORSE"})));
    game::readWord(textFile, path("list.txt"), 1, letters, wordLen);
    QCOMPARE(word(letters, wordLen), QByteArray("HORSE"));
}

void tst_WordList::reportsFilesThatCannotBeRead_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing") << "Missing.txt"
                             << "File not found";
    QTest::newRow("a folder") << "Folder.txt"
                              << "File access denied";
    QTest::newRow("through a file") << "list.txt/inner.txt"
                                    << "Invalid filename";
}

void tst_WordList::reportsFilesThatCannotBeRead() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    QVERIFY(QDir(m_dir.path()).mkpath("Folder.txt"));
    QVERIFY(writeFile(m_dir.path(), "list.txt", wordList({"CAT"})));

    game::TextFile textFile;
    Letters letters;
    int wordLen = 7; // a failed open leaves it as it was
    try {
        game::readWord(textFile, m_dir.filePath(name).toStdString(), 1, letters, wordLen);
        QFAIL("the load succeeded");
    } catch (const game::IoError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
    QCOMPARE(wordLen, 7);
    QVERIFY(!textFile.isOpen());
}

void tst_WordList::mapsErrnoToMessages_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    QTest::newRow("ENOENT") << ENOENT << "File not found";
    QTest::newRow("ENOTDIR") << ENOTDIR << "Invalid filename";
    QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << "Invalid filename";
    QTest::newRow("ELOOP") << ELOOP << "Invalid filename";
    QTest::newRow("EMFILE") << EMFILE << "Too many open files";
    QTest::newRow("ENFILE") << ENFILE << "Too many open files";
    QTest::newRow("EACCES") << EACCES << "File access denied";
    QTest::newRow("EPERM") << EPERM << "File access denied";
    QTest::newRow("EISDIR") << EISDIR << "File access denied";
    QTest::newRow("EIO") << EIO << QString("I/O error %1").arg(EIO);
    QTest::newRow("ENOMEM") << ENOMEM << QString("I/O error %1").arg(ENOMEM);
}

void tst_WordList::mapsErrnoToMessages() {
    QFETCH(int, code);
    QFETCH(QString, message);
    const game::IoError error(code);
    QCOMPARE(QString::fromStdString(game::ioErrorMessage(code)), message);
    QCOMPARE(QString::fromUtf8(error.what()), message);
    QCOMPARE(error.code(), code);
}

QTEST_GUILESS_MAIN(tst_WordList)
#include "tst_wordlist.moc"
