// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Quick clicks as a player makes them, on the built game under a window
// manager (openbox): real X clicks through xdotool, with the X server's own
// timestamps, so Qt judges double-clicks as it does on a desktop. A burst of
// clicks on one spot presses what lay there at its first click, and a button
// the loss sequence showed between two clicks takes the second.

#include "support/ExecOnXvfb.h"
#include "support/GameOnDisplay.h"

#include <QElapsedTimer>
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

// Places in design pixels.
constexpr QPoint kAnimals{289, 157};
constexpr QPoint kTopBeam{432, 28};          // white while the gallows stands
constexpr QPoint kHead{416, 72};             // white once the first mistake shows the head
constexpr QPoint kMedal{417, 113};           // yellow on the freed figure
constexpr QPoint kFallenBeam{440, 181};      // white from the collapse's last step but one
constexpr QPoint kNextWord{85, 164};         // the middle of "Next Word"
constexpr QPoint kNextWordFace{45, 152};     // its face, lighter than the form's background
constexpr QPoint kBackground{600, 240};      // the form's background: nothing is drawn there
constexpr QPoint kNatureOverF{268, 348};     // "Nature" where it covers the letter key F
constexpr QPoint kMenuOverAnimals{220, 164}; // "Menu" where "Animals" lies beneath

// The letter keys the tests click (every word is OX: A to F are six mistakes).
QPoint keyCentre(char letter) {
    return letter == 'O'   ? QPoint(108, 388)
           : letter == 'X' ? QPoint(468, 388)
                           : QPoint(68 + 40 * (letter - 'A'), 348);
}

} // namespace

class tst_Clicks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void aTripleClickOnNatureGuessesNoLetter_data();
    void aTripleClickOnNatureGuessesNoLetter();
    void aTripleClickOnMenuStaysOnTheMenu();
    void nextWordShownBetweenTwoClicksTakesTheSecond();

private:
    void launch(const QString &setting = {});
    QString xdotool(const QStringList &arguments) { return m_game->xdotool(arguments); }
    QStringList to(QPoint designPoint) const; // xdotool's mousemove to a place in the window
    void clickAt(QPoint designPoint) {
        xdotool(to(designPoint) << "click"
                                << "1");
    }
    // Clicks `count` times on one spot, `delayMs` between the clicks.
    void burstAt(QPoint designPoint, int count, int delayMs);
    QRgb pixel(QPoint designPoint) const;
    bool waitFor(QPoint designPoint, QRgb colour, bool is = true) const;
    void startRound();

    QTemporaryDir m_dir;
    QProcess m_windowManager;
    std::unique_ptr<GameOnDisplay> m_game;
};

void tst_Clicks::initTestCase() {
    if (!display->isRunning())
        QSKIP(qPrintable(display->failure()));
    for (const char *tool : {"xdotool", "openbox"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(
                QString("%1 is not installed (scripts/setup.sh test installs it)").arg(tool)));
    }
    QVERIFY(writeWordLists(m_dir.path(), "OX"));
    m_game = std::make_unique<GameOnDisplay>(TERNOLAX_BINARY, display->name());
    m_windowManager.setProcessEnvironment(m_game->environment());
    m_windowManager.setStandardErrorFile(QProcess::nullDevice());
    m_windowManager.start(QStringLiteral("openbox"), {});
    QVERIFY2(m_windowManager.waitForStarted(), qPrintable(m_windowManager.errorString()));
    // Openbox names its own window on the root window once it manages the screen.
    QVERIFY2(
        QTest::qWaitFor(
            [&] {
                return m_game->run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("0x");
            },
            kWaitMs),
        "openbox did not take the screen");
}

void tst_Clicks::cleanupTestCase() {
    m_windowManager.terminate();
    m_windowManager.waitForFinished();
}

void tst_Clicks::cleanup() {
    if (m_game)
        m_game->stop();
}

void tst_Clicks::launch(const QString &setting) {
    const QStringList settings = setting.isEmpty() ? QStringList() : QStringList{setting};
    QVERIFY2(m_game->start(m_dir.path(), settings), qPrintable(m_game->failure()));
    QVERIFY2(
        QTest::qWaitFor([&] { return xdotool({"getactivewindow"}) == m_game->window(); }, kWaitMs),
        "the game window did not take the focus");
}

QStringList tst_Clicks::to(QPoint designPoint) const {
    const QPoint at = designPoint * m_game->scale();
    return {"mousemove", "--window", m_game->window(), QString::number(at.x()),
            QString::number(at.y())};
}

void tst_Clicks::burstAt(QPoint designPoint, int count, int delayMs) {
    xdotool(to(designPoint) << "click"
                            << "--repeat" << QString::number(count) << "--delay"
                            << QString::number(delayMs) << "1");
}

QRgb tst_Clicks::pixel(QPoint designPoint) const {
    const QPoint at = designPoint * m_game->scale();
    const QImage one = QGuiApplication::primaryScreen()
                           ->grabWindow(m_game->window().toULongLong(), at.x(), at.y(), 1, 1)
                           .toImage();
    return one.pixel(0, 0) | 0xff000000;
}

bool tst_Clicks::waitFor(QPoint designPoint, QRgb colour, bool is) const {
    return QTest::qWaitFor([&] { return (pixel(designPoint) == colour) == is; }, kWaitMs);
}

void tst_Clicks::startRound() {
    clickAt(kAnimals);
    QVERIFY2(waitFor(kTopBeam, kWhite), "the round did not start");
}

void tst_Clicks::aTripleClickOnNatureGuessesNoLetter_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("delayMs");
    QTest::newRow("60 ms apart") << QString() << 60;
    QTest::newRow("180 ms apart") << QString() << 180;
    QTest::newRow("120 ms apart, QT_SCALE_FACTOR=1.75") << "QT_SCALE_FACTOR=1.75" << 120;
}

// The first click starts the round and uncovers the letter key F; the other
// two press nothing.
void tst_Clicks::aTripleClickOnNatureGuessesNoLetter() {
    QFETCH(QString, setting);
    QFETCH(int, delayMs);
    launch(setting);
    if (QTest::currentTestFailed())
        return;
    burstAt(kNatureOverF, 3, delayMs);
    QVERIFY2(waitFor(kTopBeam, kWhite), "Nature did not start a round");
    QTest::qWait(1000); // long enough for every click to have been handled
    QVERIFY2(pixel(kHead) != kWhite, "a letter was guessed: the head is shown");
}

// After a win, the first click goes back to the theme menu, where "Animals"
// lies under the pointer; the other two start no round, so the score stays.
void tst_Clicks::aTripleClickOnMenuStaysOnTheMenu() {
    launch();
    if (QTest::currentTestFailed())
        return;
    const QRgb panel = pixel(kTopBeam); // the theme menu covers the gallows
    startRound();
    if (QTest::currentTestFailed())
        return;
    clickAt(keyCentre('O'));
    clickAt(keyCentre('X'));
    QVERIFY2(waitFor(kMedal, kYellow), "the round was not won");

    burstAt(kMenuOverAnimals, 3, 120);
    QTest::qWait(1000); // long enough for every click to have been handled
    QVERIFY2(pixel(kTopBeam) != kWhite, "a theme was started");
    QVERIFY2(pixel(kTopBeam) == panel && pixel(kMedal) == panel,
             "Menu did not bring the theme menu back");
}

// A lost round's last step shows "Next Word" where the pointer rests. A
// click just before it and another 300 ms later, once it shows, make a
// double-click: the second press is "Next Word"'s, since the loss timer,
// not the first click, showed it.
void tst_Clicks::nextWordShownBetweenTwoClicksTakesTheSecond() {
    launch();
    if (QTest::currentTestFailed())
        return;
    startRound();
    if (QTest::currentTestFailed())
        return;
    for (char letter : {'A', 'B', 'C', 'D', 'E', 'F'})
        clickAt(keyCentre(letter));
    xdotool(to(kNextWord));
    // The last step comes 200 ms after the beam falls: click in between, and
    // again 300 ms later, both clicks from one xdotool so that nothing
    // stretches the gap between them (it rests 100 ms after a click itself).
    QVERIFY2(waitFor(kFallenBeam, kWhite), "the collapse did not come to its last steps");
    QProcess clicks;
    clicks.setProcessEnvironment(m_game->environment());
    QElapsedTimer clock;
    clock.start();
    clicks.start(QStringLiteral("xdotool"), {"click", "1", "sleep", "0.2", "click", "1"});
    // Watch for "Next Word" with the board still collapsed, then for the
    // board set up anew, as "Next Word" does.
    bool nextWordShown = false;
    qint64 resetAt = -1;
    while (resetAt < 0 && clock.elapsed() < 5000) {
        if (pixel(kTopBeam) == kWhite)
            resetAt = clock.elapsed();
        else
            nextWordShown = nextWordShown || pixel(kNextWordFace) != pixel(kBackground);
        QTest::qWait(5);
    }
    QVERIFY(clicks.state() == QProcess::NotRunning || clicks.waitForFinished());
    QVERIFY2(nextWordShown, "Next Word did not show between the clicks");
    // Reset before the second click was sent: the first one pressed Next Word.
    QVERIFY2(resetAt < 0 || resetAt >= 300, "the first click came after Next Word showed");
    QVERIFY2(resetAt >= 0, "Next Word was not pressed");
}

int main(int argc, char *argv[]) {
    return execOnXvfb<tst_Clicks>(argc, argv, display, QStringLiteral("1920x1080x24"));
}

#include "tst_clicks.moc"
