// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The built game in a real X window: a theme and letters are clicked with
// real X input (xdotool), and the screen shows the round won or lost, at the
// designed size and where the display's pixels are denser.

#include "support/ExecOnXvfb.h"
#include "support/GameOnDisplay.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

XvfbDisplay *display = nullptr;

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kYellow = 0xffffff00;
constexpr QRgb kBlack = 0xff000000;

// Densities the game is started at: as designed, large fonts (a device
// pixel ratio of 1.5) and a ratio of 2.
void densities() {
    QTest::addColumn<QString>("setting");
    QTest::newRow("as designed") << QString();
    QTest::newRow("QT_FONT_DPI=144") << QStringLiteral("QT_FONT_DPI=144");
    QTest::newRow("QT_SCALE_FACTOR=2") << QStringLiteral("QT_SCALE_FACTOR=2");
}

// The middles of the letter keys the test clicks, in design pixels.
QPoint keyCentre(char letter) {
    static const QHash<char, QPoint> centres = {
        {'A', {68, 348}},  {'B', {108, 348}}, {'C', {148, 348}}, {'D', {188, 348}},
        {'E', {228, 348}}, {'F', {268, 348}}, {'O', {108, 388}}, {'X', {468, 388}},
    };
    return centres.value(letter);
}

} // namespace

class tst_EndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void aRoundIsWon();
    void aRoundIsLostWithTheCollapsedScene();
    void theFreedFigureIsExact_data() { densities(); }
    void theFreedFigureIsExact();
    void quickClicksOnNeighbouringKeysBothCount_data() { densities(); }
    void quickClicksOnNeighbouringKeysBothCount();
    void theWindowCarriesTheGamesIcon();

private:
    // Starts the game, with one more environment setting such as
    // "QT_FONT_DPI=144" unless `setting` is empty.
    void launch(const QString &setting = {});
    void startRound();
    QString xdotool(const QStringList &arguments) { return m_game->xdotool(arguments); }
    void clickAt(QPoint designPoint);
    QImage screenshot() const;
    QRgb pixel(const QImage &shot, QPoint designPoint) const;
    // The colours along `count` device pixels from `from` on, `step` apart.
    QString runs(const QImage &shot, QPoint from, QPoint step, int count) const;
    // Waits until `shown` holds for a fresh screenshot, or 8 s have passed.
    bool waitFor(const std::function<bool(const QImage &)> &shown) const;

    QTemporaryDir m_dir;
    std::unique_ptr<GameOnDisplay> m_game;
};

void tst_EndToEnd::initTestCase() {
    if (!display->isRunning())
        QSKIP(qPrintable(display->failure()));
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed (scripts/setup.sh installs it)");
    // Every word is OX: O and X win, A to F are six wrong letters.
    QVERIFY(writeWordLists(m_dir.path(), "OX"));
    m_game = std::make_unique<GameOnDisplay>(TERNOLAX_BINARY, display->name());
}

void tst_EndToEnd::launch(const QString &setting) {
    const QStringList settings = setting.isEmpty() ? QStringList() : QStringList{setting};
    QVERIFY2(m_game->start(m_dir.path(), settings), qPrintable(m_game->failure()));
}

void tst_EndToEnd::cleanup() {
    if (m_game)
        m_game->stop();
}

void tst_EndToEnd::clickAt(QPoint designPoint) {
    const QPoint at = designPoint * m_game->scale();
    xdotool({"mousemove", "--window", m_game->window(), QString::number(at.x()),
             QString::number(at.y()), "click", "1"});
}

QImage tst_EndToEnd::screenshot() const {
    return QGuiApplication::primaryScreen()->grabWindow(m_game->window().toULongLong()).toImage();
}

QRgb tst_EndToEnd::pixel(const QImage &shot, QPoint designPoint) const {
    return shot.pixel(designPoint * m_game->scale()) | 0xff000000;
}

QString tst_EndToEnd::runs(const QImage &shot, QPoint from, QPoint step, int count) const {
    // Black (K), white (W), yellow (Y) and the background (bg) with their
    // lengths, as "bg3 K1 W12"; any other colour is "?".
    const QRgb background = pixel(shot, {600, 240}); // nothing is drawn there
    auto name = [&](QRgb colour) {
        switch (colour | 0xff000000) {
        case kBlack:
            return QStringLiteral("K");
        case kWhite:
            return QStringLiteral("W");
        case kYellow:
            return QStringLiteral("Y");
        default:
            return (colour | 0xff000000) == background ? QStringLiteral("bg") : QStringLiteral("?");
        }
    };
    QStringList seen;
    QString last;
    int length = 0;
    for (int i = 0; i <= count; ++i) {
        const QString colour = i < count ? name(shot.pixel(from + i * step)) : QString();
        if (colour != last && length > 0)
            seen << last + QString::number(length);
        length = colour == last ? length + 1 : 1;
        last = colour;
    }
    return seen.join(' ');
}

bool tst_EndToEnd::waitFor(const std::function<bool(const QImage &)> &shown) const {
    return QTest::qWaitFor([&] { return shown(screenshot()); }, 8000);
}

void tst_EndToEnd::startRound() {
    if (QTest::currentTestFailed())
        return;          // the game did not start
    clickAt({289, 157}); // "Animals"
    // The theme panel gives way to the board: the gallows' top beam is white.
    QVERIFY(waitFor([&](const QImage &shot) { return pixel(shot, {432, 28}) == kWhite; }));
}

void tst_EndToEnd::aRoundIsWon() {
    launch();
    startRound();
    if (QTest::currentTestFailed())
        return;
    clickAt(keyCentre('O'));
    clickAt(keyCentre('X'));

    // The medal on the freed figure, and no gallows.
    QVERIFY(waitFor([&](const QImage &shot) {
        return pixel(shot, {417, 113}) == kYellow && pixel(shot, {432, 28}) != kWhite &&
               pixel(shot, {460, 212}) != kWhite;
    }));
}

void tst_EndToEnd::aRoundIsLostWithTheCollapsedScene() {
    launch();
    startRound();
    if (QTest::currentTestFailed())
        return;
    for (char letter : {'A', 'B', 'C', 'D', 'E', 'F'})
        clickAt(keyCentre(letter));

    // The end of the collapse: the top beam gone from above, lying fallen with
    // its outline; the floor board lowered to 240; the post down.
    QVERIFY(waitFor([&](const QImage &shot) {
        return pixel(shot, {432, 28}) != kWhite && pixel(shot, {424, 181}) == kWhite &&
               pixel(shot, {424, 177}) == kBlack && pixel(shot, {520, 244}) == kWhite &&
               pixel(shot, {520, 212}) != kWhite && pixel(shot, {476, 100}) != kWhite;
    }));
}

// The freed figure keeps the design's pixels: its straight outlines are
// solid black, as wide on every side, with nothing half drawn beside them,
// and the medal's top and bottom rows are where its box puts them.
void tst_EndToEnd::theFreedFigureIsExact() {
    QFETCH(QString, setting);
    launch(setting);
    startRound();
    if (QTest::currentTestFailed())
        return;
    clickAt(keyCentre('O'));
    clickAt(keyCentre('X'));
    QVERIFY(waitFor([&](const QImage &shot) { return pixel(shot, {417, 113}) == kYellow; }));
    const QImage shot = screenshot();
    const qreal s = m_game->scale();
    const QString k = QStringLiteral("K%1").arg(qFloor(s)); // one design pixel, in whole pixels
    const QString kk = QStringLiteral("K%1").arg(2 * qFloor(s));

    // Across both legs (407 and 416, 9 wide), which meet.
    const QString legs =
        runs(shot, QPoint(qFloor(404 * s), qFloor(164 * s)), {1, 0}, qRound(24 * s));
    QVERIFY2(QRegularExpression(QString("^bg\\d+ %1 W\\d+ %2 W\\d+ %1 bg\\d+$").arg(k, kk))
                 .match(legs)
                 .hasMatch(),
             qPrintable(legs));
    // Down through the left leg's bottom outline (its bottom is at 185).
    const QString bottom =
        runs(shot, QPoint(qFloor(411 * s), qFloor(175 * s)), {0, 1}, qRound(15 * s));
    QVERIFY2(QRegularExpression(QString("^W\\d+ %1 bg\\d+$").arg(k)).match(bottom).hasMatch(),
             qPrintable(bottom));
    // Down the middle of the medal (rows 100 to 125) over the white body.
    const QString medal =
        runs(shot, QPoint(qFloor(417 * s), qFloor(97 * s)), {0, 1}, qRound(32 * s));
    QVERIFY2(
        QRegularExpression(QString("^W\\d+ %1 Y\\d+ %1 W\\d+$").arg(k)).match(medal).hasMatch(),
        qPrintable(medal));
}

// Two quick clicks on the facing edges of neighbouring keys, 4 device
// pixels and 80 ms apart, make a double-click whose second press is a
// guess of its own.
void tst_EndToEnd::quickClicksOnNeighbouringKeysBothCount() {
    QFETCH(QString, setting);
    launch(setting);
    startRound();
    if (QTest::currentTestFailed())
        return;
    const int b = qRound(88 * m_game->scale()); // where B's key begins, after A's
    const QString y = QString::number(qRound(348 * m_game->scale()));
    xdotool({"mousemove", "--window", m_game->window(), QString::number(b - 2), y, "click", "1",
             "sleep", "0.08", "mousemove", "--window", m_game->window(), QString::number(b + 2), y,
             "click", "1"});

    // A and B are both wrong: the head, then the body.
    QVERIFY(waitFor([&](const QImage &shot) { return pixel(shot, {416, 116}) == kWhite; }));
}

// The window manager gets the game's icon at each size built in, though the
// game gives it only once its window has painted.
void tst_EndToEnd::theWindowCarriesTheGamesIcon() {
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        QSKIP("xprop is not installed (scripts/setup.sh installs it)");
    launch();
    if (QTest::currentTestFailed())
        return;
    const QStringList sizes = {"16 x 16", "22 x 22", "24 x 24", "32 x 32", "48 x 48", "64 x 64"};
    QString icon;
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            icon = m_game->run("xprop", {"-id", m_game->window(), "_NET_WM_ICON"});
            return std::ranges::all_of(
                sizes, [&](const QString &size) { return icon.contains("Icon (" + size + ")"); });
        }(),
        qPrintable(icon.left(200)), 10000);
}

int main(int argc, char *argv[]) {
    return execOnXvfb<tst_EndToEnd>(argc, argv, display);
}

#include "tst_endtoend.moc"
