// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameOnDisplay.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <algorithm>

namespace {

constexpr int kWaitMs = 20000;
constexpr double kDesignWidth = 634.0;

// A point inside each part of the figure and no other, in design pixels.
constexpr QPoint kFigureParts[] = {{416, 72},  {416, 116}, {396, 125},
                                   {437, 125}, {411, 170}, {421, 170}};

} // namespace

GameOnDisplay::GameOnDisplay(const QString &binary, const QString &display)
    : m_binary(binary)
    , m_environment(QProcessEnvironment::systemEnvironment()) {
    m_environment.insert(QStringLiteral("DISPLAY"), display);
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
}

bool GameOnDisplay::start(const QString &workDir, const QStringList &settings) {
    QProcessEnvironment environment = m_environment;
    for (const QString &setting : settings)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    m_game.setProcessEnvironment(environment);
    m_game.setWorkingDirectory(workDir);
    // What it says on stderr shows in the test's output.
    m_game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_game.setStandardOutputFile(QProcess::nullDevice());
    m_game.start(m_binary, {});
    if (!m_game.waitForStarted()) {
        m_failure = "the game did not start: " + m_game.errorString();
        return false;
    }
    // xdotool's search gives up at once, printing nothing, when a window it
    // looks at goes away under it (the previous game's, just stopped): look
    // again until the game's window is there or the wait is over.
    const QDeadlineTimer deadline(kWaitMs);
    for (;;) {
        m_window = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Ternolax$"})
                       .section('\n', 0, 0);
        if (!m_window.isEmpty() || m_game.state() != QProcess::Running || deadline.hasExpired())
            break;
        QThread::msleep(50);
    }
    if (m_window.isEmpty()) {
        m_failure = QStringLiteral("the game window did not appear");
        return false;
    }
    // Positions scale with the form's font and the display's pixel ratio; the
    // window's width tells by how much.
    const QString geometry = xdotool({"getwindowgeometry", "--shell", m_window});
    const int width = geometry.section("WIDTH=", 1).section('\n', 0, 0).toInt();
    if (width <= 0) {
        m_failure = "no size for the game window: " + geometry;
        return false;
    }
    m_scale = width / kDesignWidth;
    return true;
}

void GameOnDisplay::stop() {
    m_game.kill();
    m_game.waitForFinished();
    m_window.clear();
}

QRgb GameOnDisplay::pixelAt(QPoint designPoint) const {
    return QGuiApplication::primaryScreen()
               ->grabWindow(m_window.toULongLong())
               .toImage()
               .pixel(designPoint * m_scale) |
           0xff000000;
}

int GameOnDisplay::figureParts() const {
    const QImage shot =
        QGuiApplication::primaryScreen()->grabWindow(m_window.toULongLong()).toImage();
    return int(std::ranges::count_if(kFigureParts, [&](QPoint part) {
        return (shot.pixel(part * m_scale) | 0xff000000) == 0xffffffff; // parts are white
    }));
}

QString GameOnDisplay::run(const QString &program, const QStringList &arguments) const {
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start(program, arguments);
    if (!process.waitForFinished(kWaitMs))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

bool writeWordLists(const QString &dir, const QByteArray &word) {
    for (const char *name : {"Animals.txt", "Body.txt", "Clothes.txt", "Comp.txt", "Nature.txt"}) {
        QFile list(QDir(dir).filePath(QString::fromLatin1(name)));
        if (!list.open(QIODevice::WriteOnly) || list.write((word + "\r\n").repeated(12)) < 0)
            return false;
    }
    return true;
}
