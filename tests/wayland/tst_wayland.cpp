// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The built game natively under a Wayland compositor: Weston, shown in a
// window of a private Xvfb display. The game's Wayland traffic
// (WAYLAND_DEBUG) tells its app_id and the size it keeps when the compositor
// asks for another; a round is played with X key presses (xdotool), which
// Weston passes on as Wayland keyboard input, and seen on Weston's window.

#include "Weston.h"
#include "support/ExecOnXvfb.h"

#include <QGuiApplication>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

XvfbDisplay *display = nullptr;

constexpr QSize kDesignSize(634, 448);
// Larger than the game in both directions, within Xvfb's 1024 x 768.
constexpr QSize kOutputSize(900, 640);
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kYellow = 0xffffff00;

// The arguments of the last request or event `name` of an interface in a
// WAYLAND_DEBUG log: "0, 0, 634, 448" for ("xdg_surface",
// "set_window_geometry") from "... xdg_surface@16.set_window_geometry(0, 0, 634, 448)".
QString lastMessage(const QString &log, const QString &interface, const QString &name) {
    const QRegularExpression message(interface + R"(@\d+\.)" + name + R"(\((.*)\)$)",
                                     QRegularExpression::MultilineOption);
    QString arguments;
    for (QRegularExpressionMatchIterator it = message.globalMatch(log); it.hasNext();)
        arguments = it.next().captured(1);
    return arguments;
}

} // namespace

class tst_Wayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void windowHasTheApplicationIdAndKeepsItsSize();
    void aRoundIsWonByKeyboard();

private:
    QString log();
    void xdotool(const QStringList &arguments);
    // The game's pixel at a design point, on Weston's window.
    QRgb pixel(QPoint designPoint);

    std::unique_ptr<Weston> m_weston;
    QTemporaryDir m_lists;
    QProcess m_game;
    QString m_log;
};

void tst_Wayland::initTestCase() {
    if (!display->isRunning())
        QSKIP(qPrintable(display->failure()));
    if (QStandardPaths::findExecutable("weston").isEmpty())
        QSKIP("weston is missing: scripts/setup.sh test installs it");
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        QSKIP("xdotool is missing: scripts/setup.sh test installs it");
    const QString plugin =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqwayland-generic.so";
    if (!QFile::exists(plugin))
        QSKIP("Qt's Wayland platform is missing: scripts/setup.sh test installs qt6-wayland");
    m_weston = std::make_unique<Weston>(display->name(), kOutputSize);
    QVERIFY2(m_weston->isRunning(), qPrintable(m_weston->failure()));

    // Every word is AB: the first two letter keys win.
    for (const char *name : {"Animals.txt", "Body.txt", "Clothes.txt", "Comp.txt", "Nature.txt"}) {
        QFile list(m_lists.filePath(QString::fromLatin1(name)));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(QByteArray("AB\r\n").repeated(12));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY"); // no way back to X11
    environment.insert("QT_QPA_PLATFORM", "wayland");
    environment.insert("WAYLAND_DISPLAY", m_weston->socket());
    environment.insert("XDG_RUNTIME_DIR", m_weston->runtimeDir());
    environment.insert("WAYLAND_DEBUG", "1");
    m_game.setProcessEnvironment(environment);
    m_game.setWorkingDirectory(m_lists.path());
    m_game.start(TERNOLAX_BINARY, {});
    QVERIFY2(m_game.waitForStarted(), qPrintable(m_game.errorString()));
    // Shown once it has answered the compositor's first configure.
    QTRY_VERIFY2_WITH_TIMEOUT(log().contains("ack_configure("), qPrintable(m_log), 10000);
}

void tst_Wayland::cleanupTestCase() {
    m_game.kill();
    m_game.waitForFinished();
    m_weston.reset();
}

QString tst_Wayland::log() {
    m_log += QString::fromLocal8Bit(m_game.readAllStandardError());
    return m_log;
}

void tst_Wayland::xdotool(const QStringList &arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display->name());
    process.setProcessEnvironment(environment);
    process.start("xdotool", arguments);
    QVERIFY(process.waitForFinished(10000) && process.exitCode() == 0);
}

QRgb tst_Wayland::pixel(QPoint designPoint) {
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(m_weston->window()).toImage();
    // The kiosk shell centres a window smaller than its output.
    const QPoint origin((kOutputSize.width() - kDesignSize.width()) / 2,
                        (kOutputSize.height() - kDesignSize.height()) / 2);
    return shot.pixel(origin + designPoint) | 0xff000000;
}

void tst_Wayland::windowHasTheApplicationIdAndKeepsItsSize() {
    const QString traffic = log();
    QCOMPARE(lastMessage(traffic, "xdg_toplevel", "set_app_id"), "\"" TERNOLAX_APPLICATION_ID "\"");
    // The kiosk shell asked for the whole output...
    QVERIFY2(lastMessage(traffic, "xdg_toplevel", "configure")
                 .startsWith(QString("%1, %2,").arg(kOutputSize.width()).arg(kOutputSize.height())),
             qPrintable(traffic));
    // ... and the game keeps its fixed size, and says so.
    const QString size = QString("%1, %2").arg(kDesignSize.width()).arg(kDesignSize.height());
    QCOMPARE(lastMessage(traffic, "xdg_toplevel", "set_min_size"), size);
    QCOMPARE(lastMessage(traffic, "xdg_toplevel", "set_max_size"), size);
    QVERIFY2(lastMessage(traffic, "xdg_surface", "set_window_geometry").endsWith(", " + size),
             qPrintable(traffic));
}

void tst_Wayland::aRoundIsWonByKeyboard() {
    // X sends keys to the window under the pointer: Weston's.
    xdotool({"mousemove", QString::number(kOutputSize.width() / 2),
             QString::number(kOutputSize.height() / 2)});
    // The focus starts on "Animals"; Space presses it.
    xdotool({"key", "space"});
    QTRY_COMPARE_WITH_TIMEOUT(pixel({432, 28}), kWhite, 8000); // the gallows' top beam
    // Tab goes to the first letter key that can be pressed: A, then B.
    xdotool({"key", "Tab", "space"});
    xdotool({"key", "Tab", "space"});
    // The medal on the freed figure, and no gallows.
    QTRY_COMPARE_WITH_TIMEOUT(pixel({417, 113}), kYellow, 8000);
    QVERIFY(pixel({432, 28}) != kWhite);
}

int main(int argc, char *argv[]) {
    return execOnXvfb<tst_Wayland>(argc, argv, display);
}

#include "tst_wayland.moc"
