// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The built game in a real X window: a theme and letters are clicked with
// real X input (xdotool), and the screen shows the round won or lost.

#include "support/ExecOnXvfb.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

XvfbDisplay *display = nullptr;

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kYellow = 0xffffff00;
constexpr QRgb kBlack = 0xff000000;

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
    void init();
    void cleanup();

    void aRoundIsWon();
    void aRoundIsLostWithTheCollapsedScene();

private:
    QString xdotool(const QStringList &arguments);
    void clickAt(QPoint designPoint);
    QImage screenshot() const;
    QRgb pixel(const QImage &shot, QPoint designPoint) const;
    // Waits until `shown` holds for a fresh screenshot, or 8 s have passed.
    bool waitFor(const std::function<bool(const QImage &)> &shown) const;

    QTemporaryDir m_dir;
    QProcess m_game;
    QString m_window;
    double m_scale = 1.0;
};

void tst_EndToEnd::initTestCase() {
    if (!display->isRunning())
        QSKIP(qPrintable(display->failure()));
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed (scripts/setup.sh installs it)");
    // Every word is OX: O and X win, A to F are six wrong letters.
    for (const char *name : {"Animals.txt", "Body.txt", "Clothes.txt", "Comp.txt", "Nature.txt"}) {
        QFile list(m_dir.filePath(QString::fromLatin1(name)));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(QByteArray("OX\r\n").repeated(12));
    }
}

void tst_EndToEnd::init() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display->name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_game.setProcessEnvironment(environment);
    m_game.setWorkingDirectory(m_dir.path());
    m_game.start(QStringLiteral(TERNOLAX_BINARY), {});
    QVERIFY2(m_game.waitForStarted(), qPrintable(m_game.errorString()));

    m_window =
        xdotool({"search", "--sync", "--onlyvisible", "--name", "^Ternolax$"}).section('\n', 0, 0);
    QVERIFY2(!m_window.isEmpty(), "the game window did not appear");
    // Positions scale with the form's font; the window's width tells by how much.
    const QString geometry = xdotool({"getwindowgeometry", "--shell", m_window});
    const int width = geometry.section("WIDTH=", 1).section('\n', 0, 0).toInt();
    QVERIFY(width > 0);
    m_scale = width / 634.0;
}

void tst_EndToEnd::cleanup() {
    m_game.kill();
    m_game.waitForFinished();
}

QString tst_EndToEnd::xdotool(const QStringList &arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display->name());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

void tst_EndToEnd::clickAt(QPoint designPoint) {
    const QPoint at = designPoint * m_scale;
    xdotool({"mousemove", "--window", m_window, QString::number(at.x()), QString::number(at.y()),
             "click", "1"});
}

QImage tst_EndToEnd::screenshot() const {
    return QGuiApplication::primaryScreen()->grabWindow(m_window.toULongLong()).toImage();
}

QRgb tst_EndToEnd::pixel(const QImage &shot, QPoint designPoint) const {
    return shot.pixel(designPoint * m_scale) | 0xff000000;
}

bool tst_EndToEnd::waitFor(const std::function<bool(const QImage &)> &shown) const {
    return QTest::qWaitFor([&] { return shown(screenshot()); }, 8000);
}

void tst_EndToEnd::aRoundIsWon() {
    clickAt({289, 157}); // "Animals"
    // The theme panel gives way to the board: the gallows' top beam is white.
    QVERIFY(waitFor([&](const QImage &shot) { return pixel(shot, {432, 28}) == kWhite; }));
    clickAt(keyCentre('O'));
    clickAt(keyCentre('X'));

    // The medal on the freed figure, and no gallows.
    QVERIFY(waitFor([&](const QImage &shot) {
        return pixel(shot, {417, 113}) == kYellow && pixel(shot, {432, 28}) != kWhite &&
               pixel(shot, {460, 212}) != kWhite;
    }));
}

void tst_EndToEnd::aRoundIsLostWithTheCollapsedScene() {
    clickAt({289, 157}); // "Animals"
    QVERIFY(waitFor([&](const QImage &shot) { return pixel(shot, {432, 28}) == kWhite; }));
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

int main(int argc, char *argv[]) {
    return execOnXvfb<tst_EndToEnd>(argc, argv, display);
}

#include "tst_endtoend.moc"
