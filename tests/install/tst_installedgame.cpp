// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The installed game as a player starts it from a terminal, in a real X
// window: from a folder that holds no word lists it reads the installed ones;
// from a folder that holds lists of its own it reads those, as ever.

#include "support/ExecOnXvfb.h"
#include "support/GameOnDisplay.h"

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

XvfbDisplay *display = nullptr;

constexpr int kWaitMs = 15000;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kYellow = 0xffffff00;

// The error box's title: the game's file name.
const QString kBoxTitle = QStringLiteral("ternolax");

// The middle of a letter key in design pixels: A to M on the upper row, N to
// Z on the lower, 40 pixels apart.
QPoint keyCentre(char letter) {
    const int index = letter - 'A';
    return {68 + 40 * (index % 13), index < 13 ? 348 : 388};
}

} // namespace

class tst_InstalledGame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void playsAnimalsFromAFolderWithoutLists();
    void playsTheListsOfTheFolderItStartsIn();
    void aFolderWithOneListKeepsItsErrors();

private:
    void start(const QString &folder);
    void clickAt(QPoint designPoint);
    QRgb pixel(QPoint designPoint) const;
    QStringList boxes() const;
    // The round's end on the screen: the medal of a win, or the fallen beam
    // of a loss.
    bool roundEnded() const;

    QTemporaryDir m_dir;
    QString m_binary;
    std::unique_ptr<GameOnDisplay> m_game;
};

void tst_InstalledGame::initTestCase() {
    if (!display->isRunning())
        QSKIP(qPrintable(display->failure()));
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed (scripts/setup.sh installs it)");
    QVERIFY(m_dir.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(TERNOLAX_CMAKE_COMMAND,
                  {"--install", TERNOLAX_BUILD_DIR, "--prefix", m_dir.filePath("usr")});
    QVERIFY(install.waitForFinished(60000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());
    m_binary = m_dir.filePath("usr/bin/ternolax");
    m_game = std::make_unique<GameOnDisplay>(m_binary, display->name());
}

void tst_InstalledGame::cleanup() {
    if (m_game)
        m_game->stop();
}

void tst_InstalledGame::start(const QString &folder) {
    QVERIFY2(m_game->start(folder), qPrintable(m_game->failure()));
}

void tst_InstalledGame::clickAt(QPoint designPoint) {
    const QPoint at = designPoint * m_game->scale();
    m_game->xdotool({"mousemove", "--window", m_game->window(), QString::number(at.x()),
                     QString::number(at.y()), "click", "1"});
}

QRgb tst_InstalledGame::pixel(QPoint designPoint) const {
    const QImage shot =
        QGuiApplication::primaryScreen()->grabWindow(m_game->window().toULongLong()).toImage();
    return shot.pixel(designPoint * m_game->scale()) | 0xff000000;
}

QStringList tst_InstalledGame::boxes() const {
    QStringList found;
    // The search ignores case, and the game's own title differs only in it.
    const QString windows =
        m_game->xdotool({"search", "--onlyvisible", "--name", "^" + kBoxTitle + "$"});
    for (const QString &window : windows.split('\n', Qt::SkipEmptyParts)) {
        if (m_game->xdotool({"getwindowname", window}) == kBoxTitle)
            found << window;
    }
    return found;
}

bool tst_InstalledGame::roundEnded() const {
    const bool won = pixel({417, 113}) == kYellow;
    const bool lost = pixel({432, 28}) != kWhite && pixel({424, 181}) == kWhite;
    return won || lost;
}

// Every letter clicked in turn ends the round, won or lost, whatever word of
// the installed list was drawn; a list not found would end nothing and show
// a box.
void tst_InstalledGame::playsAnimalsFromAFolderWithoutLists() {
    QTemporaryDir empty;
    start(empty.path());
    if (QTest::currentTestFailed())
        return;
    clickAt({289, 157}); // "Animals"
    QVERIFY(QTest::qWaitFor([&] { return pixel({432, 28}) == kWhite; }, kWaitMs));
    for (char letter = 'A'; letter <= 'Z' && !roundEnded(); ++letter) {
        QVERIFY2(boxes().isEmpty(), "an error box is shown");
        clickAt(keyCentre(letter));
    }
    QVERIFY2(QTest::qWaitFor([&] { return roundEnded(); }, kWaitMs), "the round did not end");
    QVERIFY2(boxes().isEmpty(), "an error box is shown");
}

// Lists whose every word is OX: O and X win at once.
void tst_InstalledGame::playsTheListsOfTheFolderItStartsIn() {
    QTemporaryDir own;
    QVERIFY(writeWordLists(own.path(), "OX"));
    start(own.path());
    if (QTest::currentTestFailed())
        return;
    clickAt({289, 157});
    QVERIFY(QTest::qWaitFor([&] { return pixel({432, 28}) == kWhite; }, kWaitMs));
    clickAt(keyCentre('O'));
    clickAt(keyCentre('X'));
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return pixel({417, 113}) == kYellow;
                 },
                 kWaitMs),
             "OX did not win");
    QVERIFY(boxes().isEmpty());
}

// A folder with any list is a player's own: a list missing there is
// reported, not taken from the installed folder.
void tst_InstalledGame::aFolderWithOneListKeepsItsErrors() {
    QTemporaryDir own;
    QFile body(own.filePath("Body.txt"));
    QVERIFY(body.open(QIODevice::WriteOnly) && body.write("ARM\r\n") > 0);
    body.close();
    start(own.path());
    if (QTest::currentTestFailed())
        return;
    clickAt({289, 157}); // "Animals", missing from the folder
    QVERIFY2(QTest::qWaitFor([&] { return boxes().size() == 1; }, kWaitMs), "no error box");
}

int main(int argc, char *argv[]) {
    return execOnXvfb<tst_InstalledGame>(argc, argv, display);
}

#include "tst_installedgame.moc"
