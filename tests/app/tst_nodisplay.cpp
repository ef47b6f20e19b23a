// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Display.h"
#include "support/XvfbDisplay.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The variables that name or choose a display, all cleared by a row that
// does not set them.
const char *const kDisplayVariables[] = {"DISPLAY",         "WAYLAND_DISPLAY",  "WAYLAND_SOCKET",
                                         "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR"};

// A listening socket at `path`, as a compositor leaves it.
bool makeSocket(const QString &path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd); // the socket file stays
    return bound;
}

} // namespace

// Started where there is no display, the game says so and ends with status
// 1; wherever Qt may find a display, or is told which platform to use, the
// choice is Qt's.
class tst_NoDisplay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void decidesOnlyWhenNothingNamesADisplay_data();
    void decidesOnlyWhenNothingNamesADisplay();
    void theGameSaysSoAndEnds();
    void aPlatformNamedStillRuns_data();
    void aPlatformNamedStillRuns();
    void versionAndHelpNeedNoDisplay_data();
    void versionAndHelpNeedNoDisplay();
    void aDisplayNamedButNotThereIsSaid_data();
    void aDisplayNamedButNotThereIsSaid();
    void aGoodStartSaysWhatQtSays();

private:
    QProcessEnvironment cleanEnvironment() const;

    QTemporaryDir m_runtimeDir; // a Wayland session's runtime folder
    QTemporaryDir m_emptyDir;   // a runtime folder with no compositor in it
    QProcessEnvironment m_saved = QProcessEnvironment::systemEnvironment();
};

void tst_NoDisplay::initTestCase() {
    QVERIFY(m_runtimeDir.isValid() && m_emptyDir.isValid());
    QVERIFY(makeSocket(m_runtimeDir.filePath("wayland-0")));
}

void tst_NoDisplay::cleanup() {
    for (const char *name : kDisplayVariables) {
        if (m_saved.contains(name))
            qputenv(name, m_saved.value(name).toLocal8Bit());
        else
            qunsetenv(name);
    }
}

void tst_NoDisplay::decidesOnlyWhenNothingNamesADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // NAME=value
    QTest::addColumn<bool>("noDisplay");

    const QString session = "XDG_RUNTIME_DIR=" + m_runtimeDir.path();
    const QString noCompositor = "XDG_RUNTIME_DIR=" + m_emptyDir.path();
    auto row = [](const char *name, const QStringList &arguments, const QStringList &environment,
                  bool noDisplay) { QTest::newRow(name) << arguments << environment << noDisplay; };
    row("nothing at all", {}, {}, true);
    row("DISPLAY", {}, {"DISPLAY=:0"}, false);
    row("an empty DISPLAY", {}, {"DISPLAY="}, true);
    row("WAYLAND_DISPLAY", {}, {"WAYLAND_DISPLAY=wayland-1"}, false);
    row("WAYLAND_SOCKET", {}, {"WAYLAND_SOCKET=3"}, false);
    row("QT_QPA_PLATFORM", {}, {"QT_QPA_PLATFORM=offscreen"}, false);
    row("an empty QT_QPA_PLATFORM", {}, {"QT_QPA_PLATFORM="}, true);
    row("-platform", {"-platform", "offscreen"}, {}, false);
    row("--platform", {"--platform", "offscreen"}, {}, false);
    row("-platform without a name", {"-platform"}, {}, true);
    row("-display", {"-display", ":1"}, {}, false);
    row("--display", {"--display", ":1"}, {}, false);
    row("other Qt options", {"-style", "fusion", "-reverse"}, {}, true);
    // A Wayland session reaches its compositor's socket without being told.
    row("a Wayland session's own socket", {}, {"XDG_SESSION_TYPE=wayland", session}, false);
    row("a Wayland session without a compositor", {}, {"XDG_SESSION_TYPE=wayland", noCompositor},
        true);
    row("a compositor's socket outside a Wayland session", {}, {"XDG_SESSION_TYPE=tty", session},
        true);
}

void tst_NoDisplay::decidesOnlyWhenNothingNamesADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(bool, noDisplay);
    for (const char *name : kDisplayVariables)
        qunsetenv(name);
    for (const QString &variable : environment)
        qputenv(qPrintable(variable.section('=', 0, 0)), variable.section('=', 1).toLocal8Bit());
    std::vector<QByteArray> bytes{"ternolax"};
    for (const QString &argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    QCOMPARE(hasNoDisplay(int(bytes.size()), argv.data()), noDisplay);
}

QProcessEnvironment tst_NoDisplay::cleanEnvironment() const {
    QProcessEnvironment environment;
    for (const char *name : {"PATH", "HOME", "LANG", "ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (m_saved.contains(name))
            environment.insert(name, m_saved.value(name));
    }
    environment.insert("XDG_RUNTIME_DIR", m_emptyDir.path());
    return environment;
}

// The real game with nothing that names a display: a plain message on
// stderr and status 1, not Qt's abort.
void tst_NoDisplay::theGameSaysSoAndEnds() {
    QProcess game;
    game.setProcessEnvironment(cleanEnvironment());
    game.setWorkingDirectory(m_emptyDir.path());
    game.start(TERNOLAX_BINARY, {});
    QVERIFY2(game.waitForFinished(60000), "the game did not end");
    const QString error = QString::fromLocal8Bit(game.readAllStandardError());
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 1);
    QVERIFY2(error.contains("no display"), qPrintable(error));
    QVERIFY2(error.contains("DISPLAY=:0"), qPrintable(error));
    QVERIFY2(!error.contains("Reinstalling"), qPrintable(error));
}

void tst_NoDisplay::aPlatformNamedStillRuns_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, empty for none

    QTest::newRow("QT_QPA_PLATFORM=offscreen") << QStringList() << "offscreen";
    QTest::newRow("-platform offscreen") << QStringList{"-platform", "offscreen"} << QString();
}

// Told the platform, the game starts as ever, with nothing of the message:
// still running a while later.
void tst_NoDisplay::aPlatformNamedStillRuns() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QProcessEnvironment environment = cleanEnvironment();
    if (!platform.isEmpty())
        environment.insert("QT_QPA_PLATFORM", platform);
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(m_emptyDir.path());
    game.start(TERNOLAX_BINARY, arguments);
    QVERIFY2(game.waitForStarted(), qPrintable(game.errorString()));
    const bool ended = game.waitForFinished(3000);
    const QString error = QString::fromLocal8Bit(game.readAllStandardError());
    game.kill();
    game.waitForFinished();
    QVERIFY2(
        !ended,
        qPrintable(
            QStringLiteral("the game ended with status %1: %2").arg(game.exitCode()).arg(error)));
    QVERIFY2(!error.contains("no display"), qPrintable(error));
}

void tst_NoDisplay::versionAndHelpNeedNoDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("printed"); // on stdout, or on stderr with status 1

    const QStringList version = {"ternolax " TERNOLAX_VERSION "\n"};
    const QStringList help = {"--version",
                              "--help",
                              "Animals.txt",
                              "Nature.txt",
                              "the folder the game is started in",
                              "share/ternolax\n",
                              "Report a problem at https://"};
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version;
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version;
    QTest::newRow("--help") << QStringList{"--help"} << 0 << help;
    QTest::newRow("-h") << QStringList{"-h"} << 0 << help;
    QTest::newRow("after Qt's options and others")
        << QStringList{"-style", "fusion", "-reverse", "extra", "--version"} << 0 << version;
    QTest::newRow("the first of the two") << QStringList{"--help", "--version"} << 0 << help;
    // "--help" here is the value of Qt's -style: the game starts, finds no
    // display and says so.
    QTest::newRow("a Qt option's value")
        << QStringList{"-style", "--help"} << 1 << QStringList{"no display"};
}

// Neither DISPLAY nor WAYLAND_DISPLAY is set: the answer comes all the same,
// on stdout, with status 0.
void tst_NoDisplay::versionAndHelpNeedNoDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, printed);
    QProcess game;
    game.setProcessEnvironment(cleanEnvironment());
    game.setWorkingDirectory(m_emptyDir.path());
    game.start(TERNOLAX_BINARY, arguments);
    QVERIFY2(game.waitForFinished(60000), "the game did not end");
    const QString output = QString::fromLocal8Bit(game.readAllStandardOutput());
    const QString error = QString::fromLocal8Bit(game.readAllStandardError());
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QVERIFY2(game.exitCode() == status, qPrintable(output + error));
    const QString text = status == 0 ? output : error;
    if (status == 0)
        QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const QString &part : printed)
        QVERIFY2(text.contains(part), qPrintable(part + " is not in: " + text));
}

void tst_NoDisplay::aDisplayNamedButNotThereIsSaid_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // NAME=value
    QTest::addColumn<QString>("display");         // as the message names it

    QTest::newRow("DISPLAY") << QStringList() << QStringList{"DISPLAY=:97"} << "the X display :97";
    QTest::newRow("-display") << QStringList{"-display", ":97"} << QStringList()
                              << "the X display :97";
    QTest::newRow("WAYLAND_DISPLAY") << QStringList() << QStringList{"WAYLAND_DISPLAY=wayland-97"}
                                     << "the Wayland display wayland-97";
    QTest::newRow("WAYLAND_DISPLAY and Wayland asked for")
        << QStringList() << QStringList{"WAYLAND_DISPLAY=wayland-97", "QT_QPA_PLATFORM=wayland"}
        << "the Wayland display wayland-97";
    // Qt's Wayland platform then tries the compositor's default socket.
    QTest::newRow("Wayland asked for, no display named")
        << QStringList() << QStringList{"QT_QPA_PLATFORM=wayland"}
        << "the Wayland display wayland-0";
}

// A display that is named but not there (a stale DISPLAY, a compositor that
// has gone): the player reads which one, in the style of the no-display
// message, and the game ends with status 1, not with Qt's abort.
void tst_NoDisplay::aDisplayNamedButNotThereIsSaid() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, display);
    if (QFile::exists("/tmp/.X11-unix/X97"))
        QSKIP("an X server runs at :97 on this machine");
    QProcessEnvironment variables = cleanEnvironment();
    for (const QString &variable : environment)
        variables.insert(variable.section('=', 0, 0), variable.section('=', 1));
    QProcess game;
    game.setProcessEnvironment(variables);
    game.setWorkingDirectory(m_emptyDir.path());
    game.start(TERNOLAX_BINARY, arguments);
    QVERIFY2(game.waitForFinished(60000), "the game did not end");
    const QString error = QString::fromLocal8Bit(game.readAllStandardError());
    QVERIFY2(game.exitStatus() == QProcess::NormalExit && game.exitCode() == 1,
             qPrintable(QString("status %1 (%2): %3")
                            .arg(game.exitCode())
                            .arg(game.exitStatus() == QProcess::NormalExit ? "exit" : "crash")
                            .arg(error)));
    QVERIFY2(error.startsWith("ternolax: " + display + " could not be reached"), qPrintable(error));
    QVERIFY2(error.contains("DISPLAY=:0 ternolax"), qPrintable(error));
    QVERIFY2(!error.contains("Reinstalling") && !error.contains("qt.qpa"), qPrintable(error));
}

// Wayland named but not there, and an X display that is: Qt falls back to
// X11 and the game plays; Qt's word about the compositor comes out as Qt
// writes it, though the start held it back.
void tst_NoDisplay::aGoodStartSaysWhatQtSays() {
    XvfbDisplay display;
    if (!display.isRunning())
        QSKIP(qPrintable(display.failure()));
    QProcessEnvironment environment = cleanEnvironment();
    environment.insert("DISPLAY", display.name());
    environment.insert("WAYLAND_DISPLAY", "wayland-97");
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(m_emptyDir.path());
    game.start(TERNOLAX_BINARY, {});
    QVERIFY2(game.waitForStarted(), qPrintable(game.errorString()));
    const bool ended = game.waitForFinished(3000);
    game.kill();
    game.waitForFinished();
    const QString error = QString::fromLocal8Bit(game.readAllStandardError());
    QVERIFY2(!ended, qPrintable(error));
    QVERIFY2(error.startsWith("Failed to create wl_display"), qPrintable(error));
    QVERIFY2(!error.contains("could not be reached"), qPrintable(error));
}

QTEST_GUILESS_MAIN(tst_NoDisplay)
#include "tst_nodisplay.moc"
