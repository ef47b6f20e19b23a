// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Errors.h"
#include "game/TextFile.h"
#include "game/WordList.h"
#include "support/Fixtures.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using game::Letters;

namespace {

// Tests how game::readWord picks word k out of a list file, which line ends, lengths and bytes it
// accepts, and which error it raises otherwise. Most tests write a file into one shared temporary
// folder, load from it, then check the word, the length and that the TextFile is closed again.
// Loads that might block or never end run through inChild(), so a hang costs one failed row and
// not the whole run. This helper turns a loaded word into bytes: letters count from 1, and a
// length of 0 or less gives an empty array.
QByteArray word(const Letters &letters, int wordLen) {
    QByteArray bytes;
    for (int i = 1; i <= wordLen; ++i)
        bytes += letters[i];
    return bytes;
}

// Twelve words, each line ended by `end`.
QByteArray twelveWords(const QByteArray &end) {
    QByteArray bytes;
    // The rows built from this list ask for word 2, HORSE, and word 12, PENGUIN, so a line end
    // counted twice would show as a wrong word.
    for (const char *word : {"CAT", "HORSE", "ZEBRA", "EAGLE", "RABBIT", "TIGER", "MONKEY", "SNAKE",
                             "BEAR", "GIRAFFE", "LION", "PENGUIN"})
        bytes += word + end;
    return bytes;
}

// The kinds of file that are not word lists, made under a list's name.
enum class NotAFile { FifoWithoutWriter, FifoWithWriter, Pty, Socket, DevZero, DevTty };

// A descriptor closed when the test row ends.
struct Descriptor {
    // -1 means that nothing is held. The destructor also runs when a QVERIFY or QSKIP leaves the
    // test function early.
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

// Runs `work` in a child process and returns what it wrote; nothing when the
// child has not finished by the deadline (it is then killed).
std::optional<QByteArray> inChild(const std::function<QByteArray()> &work,
                                  std::chrono::milliseconds deadline) {
    // The child writes to out[1] and the parent reads from out[0]. Each side closes the end it
    // does not use: were the parent to keep out[1] open, its read would never see the end of the
    // data. A failed pipe comes back as a text, which then fails the caller's comparison.
    int out[2];
    if (::pipe(out) != 0)
        return QByteArray("pipe failed");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        const QByteArray result = work();
        // The results are short texts, so one write carries them. The child then leaves through
        // _exit(), which runs no destructors or exit handlers, so it neither goes on with the
        // parent's remaining tests nor removes the shared temporary folder.
        [[maybe_unused]] const ssize_t written = ::write(out[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(out[1]);
    QByteArray result;
    // Becomes true only at the end of the data, when the child has closed its end of the pipe. A
    // timeout, a poll error or a read error leaves it false.
    bool finished = false;
    // One deadline covers all the passes of the loop: each poll gets only the time that remains,
    // so output arriving in pieces does not extend the wait.
    const QDeadlineTimer timer(deadline);
    for (;;) {
        pollfd ready{out[0], POLLIN, 0};
        if (::poll(&ready, 1, int(timer.remainingTime())) <= 0)
            break;
        char chunk[256];
        const ssize_t n = ::read(out[0], chunk, sizeof chunk);
        if (n <= 0) {
            finished = n == 0;
            break;
        }
        result.append(chunk, n);
    }
    ::close(out[0]);
    // The kill must come before waitpid(), which would otherwise block on a child that is still
    // stuck. Waiting in both cases leaves no zombie process behind.
    if (!finished)
        ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // What an unfinished child wrote is dropped. A child that finished without writing gives an
    // empty array, which is still a value and so differs from nothing.
    return finished ? std::optional(result) : std::nullopt;
}

} // namespace

// Lets addColumn() and QFETCH carry the enum. The macro specialises a Qt template, so it stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(NotAFile)

class tst_WordList : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test row; when the check fails, the row's test function is
    // not run.
    void init() { QVERIFY(m_dir.isValid()); }

    // Qt Test pairs a slot with the slot of the same name plus _data: the data slot makes the
    // rows, and the test then runs once for each of them.
    void readsLineK_data();
    void readsLineK();
    void refusesAnEmptyOrOverLongWordK_data();
    void refusesAnEmptyOrOverLongWordK();
    void keepsOldBytesBeyondAShorterWord();
    void opensTheFileAfreshOnEveryLoad();
    void reportsFilesThatCannotBeRead_data();
    void reportsFilesThatCannotBeRead();
    void refusesWhatIsNotARegularFile_data();
    void refusesWhatIsNotARegularFile();
    void stopsInAListThatNeverEnds();
    void reportsAReadErrorPartway();
    void mapsErrnoToMessages_data();
    void mapsErrnoToMessages();

private:
    std::string path(const char *name) const { return m_dir.filePath(name).toStdString(); }

    // Shared by all the tests, so files of earlier rows and tests are still there. A test must
    // overwrite or remove a name that it needs fresh.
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
    // CR CR LF has to count as one line end. If the first CR ended a line by itself, word 2 would
    // be empty instead of HORSE.
    QTest::newRow("CR CR LF x 12, word 2") << twelveWords("\r\r\n") << 2 << QByteArray("HORSE");
    QTest::newRow("CR CR LF x 12, word 12") << twelveWords("\r\r\n") << 12 << QByteArray("PENGUIN");
    QTest::newRow("CR only x 12, word 12") << twelveWords("\r") << 12 << QByteArray("PENGUIN");
    QTest::newRow("a run of CRs without LF") << QByteArray("A\r\r\rB\r\n") << 2 << QByteArray("B");
    // Five forms of line end in one file: CR LF, LF, CR, CR CR LF and CR CR CR. Each ends exactly
    // one line, which makes F the sixth word.
    QTest::newRow("mixed ends") << QByteArray("A\r\nB\nC\rD\r\r\nE\r\r\rF\r\n") << 6
                                << QByteArray("F");
    QTest::newRow("LF, then a CR line") << QByteArray("A\n\rB\r\n") << 3 << QByteArray("B");
    QTest::newRow("no final line end") << QByteArray("A\r\nBEE") << 2 << QByteArray("BEE");
    QTest::newRow("over-long line before k")
        << QByteArray("A\r\nABCDEFGHIJKLMNOP\r\nDOG\r\n") << 3 << QByteArray("DOG");
    QTest::newRow("Ctrl-Z mid-word") << QByteArray("CA\x1aT\r\nDOG\r\n") << 1 << QByteArray("CA");
    QTest::newRow("line after Ctrl-Z")
        << QByteArray("CA\x1aT\r\r\nDOG\r\n") << 2 << QByteArray("DOG");
    // Thirteen is the longest length accepted; the row with 14 letters in the next test is the
    // first one refused.
    QTest::newRow("thirteen letters")
        << QByteArray("ABCDEFGHIJKLM\r\n") << 1 << QByteArray("ABCDEFGHIJKLM");
    QTest::newRow("bytes above 127") << QByteArray("\xc0\xe9Z\r\n") << 1 << QByteArray("\xc0\xe9Z");
    // The lengths are given because a QByteArray made from a plain literal would stop at the NUL
    // and hold only the A.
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
    // If the load left the length untouched, word() would return an empty array for -1, which
    // matches none of the expected words.
    int wordLen = -1;
    game::readWord(textFile, path("list.txt"), k, letters, wordLen);
    QCOMPARE(word(letters, wordLen), expected);
    QVERIFY(!textFile.isOpen());
}

void tst_WordList::refusesAnEmptyOrOverLongWordK_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("message");

    // The rows fill %1 with k, so the message must name the line asked for and not, say, the
    // number of lines in the file.
    const QString tooLong = "Word %1 in Animals.txt is longer than 13 letters";
    const QString empty = "Word %1 in Animals.txt is empty";
    QTest::newRow("14 letters") << QByteArray("ABCDEFGHIJKLMN\r\n") << 1 << tooLong.arg(1);
    QTest::newRow("100 000 characters") << QByteArray(100000, 'X') << 1 << tooLong.arg(1);
    // The three bytes of a UTF-8 byte-order mark count as characters of the first word.
    const QByteArray byteOrderMark("\xef\xbb\xbf");
    // 3 bytes of mark and 11 letters make 14, one above the limit, although only 11 letters would
    // be visible in an editor.
    QTest::newRow("byte-order mark and 11 letters") << byteOrderMark + "ABCDEFGHIJK\r\n"
                                                    << 1 << tooLong.arg(1);
    QTest::newRow("line k itself")
        << QByteArray("A\r\nB\r\nABCDEFGHIJKLMNOP\r\nD\r\n") << 3 << tooLong.arg(3);
    QTest::newRow("empty line") << QByteArray("A\r\nB\r\n\r\nD\r\n") << 3 << empty.arg(3);
    QTest::newRow("shorter than k") << QByteArray("A\r\nB\r\n") << 5 << empty.arg(5);
    QTest::newRow("empty file") << QByteArray() << 1 << empty.arg(1);
    // The literal is split because a hex escape takes in every hex digit that follows: written in
    // one piece, the C and A of CAT would become part of the escape.
    QTest::newRow("Ctrl-Z first") << QByteArray("\x1a"
                                                "CAT\r\n")
                                  << 1 << empty.arg(1);
    QTest::newRow("Ctrl-Z at the end") << QByteArray("CAT\r\n\x1a") << 2 << empty.arg(2);
}

void tst_WordList::refusesAnEmptyOrOverLongWordK() {
    QFETCH(QByteArray, file);
    QFETCH(int, k);
    QFETCH(QString, message);
    QVERIFY(writeFile(m_dir.path(), "Animals.txt", file));
    // Working inside the folder lets the load be given the bare name that the expected messages
    // contain, whatever the temporary folder is called.
    QVERIFY(QDir::setCurrent(m_dir.path()));

    game::TextFile textFile;
    Letters letters;
    // Starts above 0 so that the check for 0 at the end proves that the load reset the length.
    int wordLen = 5;
    try {
        game::readWord(textFile, "Animals.txt", k, letters, wordLen);
        QFAIL("the word was accepted");
    } catch (const game::WordTooLong &error) {
        // Both handlers compare the whole text, and the two texts differ, so a WordTooLong raised
        // for an empty line would still fail the row.
        QCOMPARE(QString::fromUtf8(error.what()), message);
    } catch (const game::EmptyWord &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
    // A refused word leaves no word at all.
    QCOMPARE(wordLen, 0);
    QVERIFY(!textFile.isOpen());
}

void tst_WordList::keepsOldBytesBeyondAShorterWord() {
    QVERIFY(writeFile(m_dir.path(), "list.txt", wordList({"CROCODILES", "GIRAFFE"})));
    game::TextFile textFile;
    Letters letters;
    int wordLen = 0;
    game::readWord(textFile, path("list.txt"), 1, letters, wordLen);
    // The same letters go into both loads. The second overwrites positions 1 to 7 only, so 8 to 10
    // still hold the LES of CROCODILES.
    game::readWord(textFile, path("list.txt"), 2, letters, wordLen);
    QCOMPARE(wordLen, 7);
    // Reads 10 letters on purpose, past the length of 7: GIRAFFE followed by the LES left over
    // gives GIRAFFELES.
    QCOMPARE(word(letters, 10), QByteArray("GIRAFFELES"));
}

void tst_WordList::opensTheFileAfreshOnEveryLoad() {
    game::TextFile textFile;
    Letters letters;
    int wordLen = 0;
    QVERIFY(writeFile(m_dir.path(), "list.txt", wordList({"CAT"})));
    game::readWord(textFile, path("list.txt"), 1, letters, wordLen);
    // The file changes under the same name while the same TextFile object is kept. Contents
    // remembered from the first load would give CAT again.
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
    // list.txt is an ordinary file used here as if it were a folder, which the system reports as
    // ENOTDIR.
    QTest::newRow("through a file") << "list.txt/inner.txt"
                                    << "Invalid filename";
}

void tst_WordList::reportsFilesThatCannotBeRead() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    // mkpath() also succeeds when the folder is already there, so this line can run again for each
    // row.
    QVERIFY(QDir(m_dir.path()).mkpath("Folder.txt"));
    QVERIFY(writeFile(m_dir.path(), "list.txt", wordList({"CAT"})));

    game::TextFile textFile;
    Letters letters;
    int wordLen = 7;
    try {
        game::readWord(textFile, m_dir.filePath(name).toStdString(), 1, letters, wordLen);
        QFAIL("the load succeeded");
    } catch (const game::IoError &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
    QCOMPARE(wordLen, 0);
    QVERIFY(!textFile.isOpen());
}

void tst_WordList::refusesWhatIsNotARegularFile_data() {
    QTest::addColumn<NotAFile>("kind");
    QTest::newRow("FIFO without a writer") << NotAFile::FifoWithoutWriter;
    QTest::newRow("FIFO with a writer") << NotAFile::FifoWithWriter;
    QTest::newRow("pty") << NotAFile::Pty;
    QTest::newRow("socket") << NotAFile::Socket;
    QTest::newRow("/dev/zero") << NotAFile::DevZero;
    QTest::newRow("/dev/tty") << NotAFile::DevTty;
}

// Each load runs in a child process started in a session of its own, with no
// controlling terminal, as a game started from a desktop menu runs: it must
// be refused at once, and leave the child still without a terminal.
void tst_WordList::refusesWhatIsNotARegularFile() {
    QFETCH(NotAFile, kind);
    std::string path = m_dir.filePath("Animals.txt").toStdString();
    // The FIFO or socket of an earlier row must go first, as mkfifo() and bind() both fail on a
    // name that exists. The result is ignored because there may be nothing to remove.
    QFile::remove(QString::fromStdString(path));
    // Declared outside the switch so that it stays open until the child has finished its load.
    Descriptor held; // the writer, the pty's master or the socket
    switch (kind) {
    case NotAFile::FifoWithoutWriter:
    case NotAFile::FifoWithWriter:
        QVERIFY(::mkfifo(path.c_str(), 0600) == 0);
        // Opened for reading and writing, the pipe has a writer and no wait.
        if (kind == NotAFile::FifoWithWriter)
            QVERIFY((held.fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC)) >= 0);
        break;
    case NotAFile::Pty:
        // O_NOCTTY keeps the test's own process from taking the terminal as its controlling one.
        // The other side can be opened only after grantpt() and unlockpt().
        held.fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (held.fd < 0 || ::grantpt(held.fd) != 0 || ::unlockpt(held.fd) != 0)
            QSKIP("This system gives out no pseudo-terminals");
        // The load gets the terminal side of the pair, while `held` keeps the master side open.
        // ptsname() returns a buffer that later calls reuse, so the name is copied at once.
        path = ::ptsname(held.fd);
        break;
    case NotAFile::Socket: {
        QVERIFY((held.fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Strictly less, to leave room for the terminating NUL that strcpy() writes as well. A
        // very long temporary path fails here and does not overrun the array.
        QVERIFY(path.size() < sizeof address.sun_path);
        std::strcpy(address.sun_path, path.c_str());
        QVERIFY(::bind(held.fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
        break;
    }
    case NotAFile::DevZero:
        // This device can be read without end and never delivers a line end, so a load that began
        // to read it would not come to a word.
        path = "/dev/zero";
        break;
    case NotAFile::DevTty:
        path = "/dev/tty";
        break;
    }

    // setsid() succeeds because a freshly forked child leads no process group. It has to come
    // before the load: only a session leader without a terminal can gain one by opening it, which
    // is what the pty row tries out.
    const auto outcome = inChild(
        [&path] {
            ::setsid();
            game::TextFile textFile;
            Letters letters;
            int wordLen = 0;
            QByteArray result;
            try {
                game::readWord(textFile, path, 1, letters, wordLen);
                result = "read \"" + word(letters, wordLen) + '"';
            } catch (const std::exception &error) {
                result = error.what();
            }
            // /dev/tty can be opened only by a process that has a controlling terminal. Success
            // here means that the load picked one up, and the added text fails the comparison even
            // if the load itself was refused correctly.
            if (const int tty = ::open("/dev/tty", O_RDONLY | O_NOCTTY); tty >= 0)
                result += ", and the list became the controlling terminal";
            return result;
        },
        std::chrono::seconds(5));
    // Checked before the value is used below, as an empty result has nothing to compare.
    QVERIFY2(outcome, "the load did not return within 5 s");
    QCOMPARE(*outcome, QByteArray("File access denied"));
}

// A list that is a link to a file without end, whose lines before word 7
// never end either: the load gives up at the first MiB, at once, and says why.
void tst_WordList::stopsInAListThatNeverEnds() {
    // "self" is resolved by whichever process opens the path, so the child reads its own page map
    // through the link.
    const char *endless = "/proc/self/pagemap";
    if (::access(endless, R_OK) != 0)
        QSKIP("This system lets no one read /proc/self/pagemap");
    // QFile::link() fails on a name already taken. It is free here because each row of
    // refusesWhatIsNotARegularFile() removes Animals.txt first and the last row, /dev/tty, makes
    // no new one.
    QVERIFY(QFile::link(endless, m_dir.filePath("Animals.txt")));
    QVERIFY(QDir::setCurrent(m_dir.path()));

    const auto outcome = inChild(
        [] {
            game::TextFile textFile;
            Letters letters;
            int wordLen = 0;
            try {
                game::readWord(textFile, "Animals.txt", 7, letters, wordLen);
                return "read \"" + word(letters, wordLen) + '"';
            } catch (const std::exception &error) {
                return QByteArray(error.what());
            }
        },
        std::chrono::seconds(60));
    QVERIFY2(outcome, "the load did not return within 60 s");
    QCOMPARE(*outcome,
             QByteArray("Word 7 in Animals.txt does not begin within the file's first 1 MiB"));
}

// A read that fails after the first bytes: the load stops with the error and
// leaves no word, not the fragment read so far.
void tst_WordList::reportsAReadErrorPartway() {
    // The file itself is whole, so the error can come only from the read function set below.
    QVERIFY(writeFile(m_dir.path(), "list.txt", wordList({"CAT"})));
    game::TextFile textFile;
    int reads = 0;
    // Takes the arguments of read(2) and keeps to its results: a byte count, or -1 with errno set.
    // The first call delivers CA, the second fails.
    textFile.setReadFunction([&reads](int, void *buffer, std::size_t) -> ssize_t {
        if (++reads == 1) {
            std::memcpy(buffer, "CA", 2);
            return 2;
        }
        errno = EIO;
        return -1;
    });
    Letters letters;
    int wordLen = 7;
    try {
        game::readWord(textFile, path("list.txt"), 1, letters, wordLen);
        QFAIL("the load succeeded");
    } catch (const game::IoError &error) {
        QCOMPARE(error.code(), EIO);
        QCOMPARE(QString::fromUtf8(error.what()), QString("I/O error %1").arg(EIO));
    }
    // Exactly two calls: the load neither stopped at the short first read nor tried again after
    // the error.
    QCOMPARE(reads, 2);
    // A load that kept the fragment CA would leave 2 here, and one that did not touch the length
    // would leave 7.
    QCOMPARE(wordLen, 0);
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
    // On Linux, open() gives this code for a socket, and for /dev/tty when there is no controlling
    // terminal, so those rows of refusesWhatIsNotARegularFile() fit this message.
    QTest::newRow("ENXIO") << ENXIO << "File access denied";
    // Codes without a wording of their own fall back to their number; on Linux EIO is 5, which
    // gives "I/O error 5".
    QTest::newRow("EIO") << EIO << QString("I/O error %1").arg(EIO);
    QTest::newRow("ENOMEM") << ENOMEM << QString("I/O error %1").arg(ENOMEM);
}

void tst_WordList::mapsErrnoToMessages() {
    QFETCH(int, code);
    QFETCH(QString, message);
    // The exception has to carry the same text as ioErrorMessage() and keep the code, which
    // reportsAReadErrorPartway() relies on.
    const game::IoError error(code);
    QCOMPARE(QString::fromStdString(game::ioErrorMessage(code)), message);
    QCOMPARE(QString::fromUtf8(error.what()), message);
    QCOMPARE(error.code(), code);
}

// The guiless main makes a QCoreApplication, so the tests need no display. The .moc include below
// it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_WordList)
#include "tst_wordlist.moc"
