// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The built game on a desktop: a real X window under a window manager
// (openbox) on a screen of 1920 × 1080, played with real X input (xdotool)
// and looked at as the window manager sees it (xprop). An error box belongs
// to the game's window, and a held key presses once, on a button of the game
// and on its box.

#include "support/ExecOnXvfb.h"
#include "support/GameOnDisplay.h"
#include "support/HeldKeys.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <csignal>

namespace {

XvfbDisplay *display = nullptr;

// Waits on the desktop are generous: the machine may be busy.
constexpr int kWaitMs = 15000;
// Held past the keyboard's repeat delay, for dozens of repeats.
constexpr int kHoldMs = 3000;

// The error box's title: the game's file name.
const QString kBoxTitle = QStringLiteral("ternolax");

// The window ids in xprop's output ("window id # 0x600006, 0x60000f").
QSet<qulonglong> windowIds(const QString &text) {
    QSet<qulonglong> ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const QRegularExpressionMatch &match : hex.globalMatch(text))
        ids.insert(match.captured().toULongLong(nullptr, 16));
    return ids;
}

} // namespace

class tst_Desktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void theBoxIsTheGameWindowsOwn();
    void aHeldKeyPressesOnce_data();
    void aHeldKeyPressesOnce();
    void keysTypedWhileTheGameIsStoppedAllCount();

private:
    QString run(const QString &program, const QStringList &arguments) const {
        return m_game->run(program, arguments);
    }
    QString xdotool(const QStringList &arguments) const { return m_game->xdotool(arguments); }
    // The error boxes on the screen.
    QStringList boxes() const;
    QString activeWindow() const { return xdotool({"getactivewindow"}); }
    QRect geometry(const QString &window) const;
    // "Normal" or "Iconic", as the window manager keeps the window.
    QString state(const QString &window) const;
    void clickAnimals();
    // Every window the window manager took on from now until stopWatching().
    void watchWindows();
    QSet<qulonglong> stopWatching();

    QTemporaryDir m_dir;   // no word lists: every theme gives an error box
    QTemporaryDir m_words; // lists whose every word is YZ
    QProcess m_windowManager;
    std::unique_ptr<GameOnDisplay> m_game;
    QProcess m_watch;
};

void tst_Desktop::initTestCase() {
    if (!display->isRunning())
        QSKIP(qPrintable(display->failure()));
    for (const char *tool : {"xdotool", "openbox", "xprop", "xset"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(
                QString("%1 is not installed (scripts/setup.sh test installs it)").arg(tool)));
    }
    QVERIFY(writeWordLists(m_words.path(), "YZ"));
    m_game = std::make_unique<GameOnDisplay>(TERNOLAX_BINARY, display->name());
    run("xset", {"r", "on"});

    m_windowManager.setProcessEnvironment(m_game->environment());
    m_windowManager.setStandardErrorFile(QProcess::nullDevice());
    m_windowManager.start(QStringLiteral("openbox"), {});
    QVERIFY2(m_windowManager.waitForStarted(), qPrintable(m_windowManager.errorString()));
    // A window manager names its own window on the root window.
    const auto managing = [&] {
        return !windowIds(run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"})).isEmpty();
    };
    QVERIFY2(QTest::qWaitFor(managing, kWaitMs), "openbox did not take the screen");
}

void tst_Desktop::cleanupTestCase() {
    m_windowManager.terminate();
    m_windowManager.waitForFinished();
}

// The game in a folder with no word lists, where every theme gives an error
// box, unless the test plays a round.
void tst_Desktop::init() {
    const bool playsARound =
        QTest::currentTestFunction() == QLatin1String("keysTypedWhileTheGameIsStoppedAllCount");
    QVERIFY2(m_game->start(playsARound ? m_words.path() : m_dir.path()),
             qPrintable(m_game->failure()));
    QVERIFY2(QTest::qWaitFor([&] { return activeWindow() == m_game->window(); }, kWaitMs),
             "the game window did not take the focus");
}

void tst_Desktop::cleanup() {
    m_watch.kill();
    m_watch.waitForFinished();
    if (m_game)
        m_game->stop();
}

QStringList tst_Desktop::boxes() const {
    QStringList found;
    // The search ignores case, and the game's own title differs only in it.
    const QString windows = xdotool({"search", "--onlyvisible", "--name", "^" + kBoxTitle + "$"});
    for (const QString &window : windows.split('\n', Qt::SkipEmptyParts)) {
        if (xdotool({"getwindowname", window}) == kBoxTitle)
            found << window;
    }
    return found;
}

QRect tst_Desktop::geometry(const QString &window) const {
    const QString shell = xdotool({"getwindowgeometry", "--shell", window});
    auto value = [&](const char *name) {
        return shell.section(QString(name) + '=', 1).section('\n', 0, 0).toInt();
    };
    return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
}

QString tst_Desktop::state(const QString &window) const {
    return run("xprop", {"-id", window, "WM_STATE"})
        .section("window state: ", 1)
        .section('\n', 0, 0);
}

void tst_Desktop::clickAnimals() {
    const QPoint at = QPoint(289, 157) * m_game->scale();
    xdotool({"mousemove", "--window", m_game->window(), QString::number(at.x()),
             QString::number(at.y()), "click", "1"});
}

void tst_Desktop::watchWindows() {
    m_watch.setProcessEnvironment(m_game->environment());
    m_watch.start(QStringLiteral("xprop"), {"-root", "-spy", "_NET_CLIENT_LIST"});
    QVERIFY(m_watch.waitForStarted());
    // The first line is the list as it stands.
    QVERIFY(QTest::qWaitFor([&] { return m_watch.canReadLine(); }, kWaitMs));
}

QSet<qulonglong> tst_Desktop::stopWatching() {
    m_watch.kill();
    m_watch.waitForFinished();
    return windowIds(QString::fromLocal8Bit(m_watch.readAll()));
}

// The box is transient for the game's window, lies over it, centred, and
// goes and comes back with it.
void tst_Desktop::theBoxIsTheGameWindowsOwn() {
    // The game in the top left corner, far from the middle of the screen.
    xdotool({"windowmove", m_game->window(), "0", "0"});
    QVERIFY(QTest::qWaitFor(
        [&] { return geometry(m_game->window()).topLeft().manhattanLength() < 60; }, kWaitMs));
    clickAnimals();
    QVERIFY2(QTest::qWaitFor([&] { return boxes().size() == 1; }, kWaitMs), "no error box");
    const QString box = boxes().value(0);

    const QSet<qulonglong> owner = windowIds(run("xprop", {"-id", box, "WM_TRANSIENT_FOR"}));
    QCOMPARE(owner, QSet<qulonglong>{m_game->window().toULongLong()});
    const QRect game = geometry(m_game->window());
    const QRect over = geometry(box);
    const QPoint offCentre = over.center() - game.center();
    const auto text = [](const QRect &r) {
        return QString("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    };
    QVERIFY2(game.contains(over) && qAbs(offCentre.x()) <= game.width() / 8 &&
                 qAbs(offCentre.y()) <= game.height() / 8,
             qPrintable("the box " + text(over) + " is not centred over the game " + text(game)));

    // Minimised and restored together, whichever of the two is minimised.
    auto both = [&](const char *wanted) {
        return QTest::qWaitFor(
            [&] { return state(m_game->window()) == wanted && state(box) == wanted; }, kWaitMs);
    };
    xdotool({"windowminimize", m_game->window()});
    QVERIFY2(both("Iconic"), "the box stayed when the game was minimised");
    xdotool({"windowactivate", m_game->window()});
    QVERIFY2(both("Normal"), "the box did not come back with the game");
    QVERIFY(QTest::qWaitFor([&] { return activeWindow() == box; }, kWaitMs));
    xdotool({"windowminimize", box});
    QVERIFY2(both("Iconic"), "the game stayed when its box was minimised");
    xdotool({"windowactivate", box});
    QVERIFY2(both("Normal"), "the game did not come back with its box");
}

void tst_Desktop::aHeldKeyPressesOnce_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("onTheBox"); // else on "Animals", which has the focus at start
    QTest::addColumn<RepeatRate>("rate");
    for (const RepeatRate &rate : kRepeatRates) {
        for (const char *key : {"Return", "KP_Enter", "space"}) {
            for (bool onTheBox : {false, true}) {
                QTest::addRow("%s on %s, repeats after %d ms at %d/s", key,
                              onTheBox ? "the box" : "a button of the game", rate.delayMs,
                              rate.perSecond)
                    << QString(key) << onTheBox << rate;
            }
        }
    }
}

// With no word lists, "Animals" opens an error box. A key held on it opens
// one box and no more; held on the box, it answers the box and presses
// nothing beneath it.
void tst_Desktop::aHeldKeyPressesOnce() {
    QFETCH(QString, key);
    QFETCH(bool, onTheBox);
    QFETCH(RepeatRate, rate);
    run("xset", {"r", "rate", QString::number(rate.delayMs), QString::number(rate.perSecond)});
    QVERIFY(
        run("xset", {"q"})
            .contains(QRegularExpression(QString("auto repeat delay: *%1 ").arg(rate.delayMs))));
    QString box;
    if (onTheBox) {
        clickAnimals();
        QVERIFY2(QTest::qWaitFor([&] { return boxes().size() == 1; }, kWaitMs), "no error box");
        box = boxes().value(0);
        QVERIFY2(QTest::qWaitFor([&] { return activeWindow() == box; }, kWaitMs),
                 "the box did not take the focus");
    }

    watchWindows();
    xdotool({"keydown", key});
    QTest::qWait(kHoldMs);
    xdotool({"keyup", key});
    // What the key does comes as it goes down (Return, Enter) or up (Space).
    QVERIFY(QTest::qWaitFor([&] { return boxes().size() == (onTheBox ? 0 : 1); }, kWaitMs));
    // The last repeats have reached the game, however busy the machine.
    QTest::qWait(2000);
    QSet<qulonglong> windows = stopWatching();
    windows.remove(m_game->window().toULongLong());

    const QStringList open = boxes();
    if (onTheBox) {
        QCOMPARE(open, QStringList());
        windows.remove(box.toULongLong());
        QVERIFY2(windows.isEmpty(), "the held key opened another box");
    } else {
        QCOMPARE(open.size(), 1);
        QCOMPARE(windows, QSet<qulonglong>{open.value(0).toULongLong()});
    }
}

// The game falls behind the keyboard: it is stopped for 0.4 s while Tab,
// Space and Tab are typed 60 ms apart and Space goes down again; it comes up
// 120 ms after the game goes on. Both Spaces guess a letter (A, then B, both
// wrong), though the second is down as the game handles the first one's
// release.
void tst_Desktop::keysTypedWhileTheGameIsStoppedAllCount() {
    xdotool({"key", "space"}); // "Animals", which has the focus at start
    // The board is up once the gallows' top beam shows; its first letter key
    // is a Tab away.
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return m_game->pixelAt({432, 28}) == 0xffffffff;
                 },
                 kWaitMs),
             "no round");
    const qint64 game = m_game->process().processId();
    QElapsedTimer stopped;
    QCOMPARE(::kill(pid_t(game), SIGSTOP), 0);
    stopped.start();
    xdotool({"key", "--delay", "60", "Tab", "space", "Tab", "sleep", "0.06", "keydown", "space"});
    if (const qint64 left = 400 - stopped.elapsed(); left > 0)
        QTest::qWait(int(left));
    QCOMPARE(::kill(pid_t(game), SIGCONT), 0);
    QTest::qWait(120);
    xdotool({"keyup", "space"});

    QVERIFY2(QTest::qWaitFor([&] { return m_game->figureParts() >= 2; }, kWaitMs),
             qPrintable(QString("%1 letters guessed").arg(m_game->figureParts())));
    QTest::qWait(1000);
    QCOMPARE(m_game->figureParts(), 2);
}

int main(int argc, char *argv[]) {
    return execOnXvfb<tst_Desktop>(argc, argv, display, QStringLiteral("1920x1080x24"));
}

#include "tst_desktop.moc"
