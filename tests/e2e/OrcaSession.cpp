// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OrcaSession.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

namespace {

// Waits on a loaded machine, a sanitizer build of the program included.
constexpr int kTimeoutMs = 90000;
constexpr int kPollMs = 100;
constexpr int kKeyPauseMs = 1000; // a player's pace

const QRegularExpression kSpeech(QStringLiteral(R"(SPEECH OUTPUT: '(.*)'\s*[\[{])"));
// `text` as one word for the shell.
QString quoted(QString text) {
    return "'" + text.replace("'", R"('\'')") + "'";
}

const QRegularExpression
    kCommandDone(QStringLiteral(R"(^\^\^\^\^\^ CONSUME ATSPI_KEY_PRESSED_EVENT: '([^']+)')"));

} // namespace

OrcaSession::OrcaSession(const QString &display, const QString &dir)
    : m_dir(dir)
    , m_environment(QProcessEnvironment::systemEnvironment()) {
    for (const char *folder : {"home", "config", "data", "cache", "runtime", "prefs", "bin"})
        QDir(dir).mkpath(QString::fromLatin1(folder));
    QFile::setPermissions(dir + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const char *name : {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "SPEECHD_ADDRESS",
                             "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        m_environment.remove(QString::fromLatin1(name));
    m_environment.insert("DISPLAY", display);
    m_environment.insert("HOME", dir + "/home");
    m_environment.insert("XDG_CONFIG_HOME", dir + "/config");
    m_environment.insert("XDG_DATA_HOME", dir + "/data");
    m_environment.insert("XDG_CACHE_HOME", dir + "/cache");
    m_environment.insert("XDG_RUNTIME_DIR", dir + "/runtime");
    m_environment.insert("SPEECHD_ADDRESS", "unix_socket:" + dir + "/runtime/speechd.sock");
    // Orca will not start while another Orca of the same user runs, on any
    // display: a developer's own screen reader, or this test in another
    // build. It looks for one with pgrep; this one, on a display and a bus
    // of its own, is told it finds none.
    QFile pgrep(dir + "/bin/pgrep");
    if (pgrep.open(QIODevice::WriteOnly))
        pgrep.write("#!/bin/sh\nexit 1\n");
    pgrep.close();
    pgrep.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    m_environment.insert("PATH", dir + "/bin:" + m_environment.value("PATH"));
}

OrcaSession::~OrcaSession() {
    // The last started first: the game, Orca, the speech, then the bus,
    // whose going ends the services it started.
    m_game.reset();
    for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
        QProcess &process = **it;
        if (process.state() == QProcess::NotRunning)
            continue;
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
}

QString OrcaSession::missingProgram() {
    for (const char *program : {"orca", "speech-dispatcher", "dbus-daemon", "dbus-send", "xdotool",
                                "xkbcomp", "script"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            return QString::fromLatin1(program);
    }
    if (!QFile::exists("/usr/lib/speech-dispatcher-modules/sd_generic"))
        return QStringLiteral("speech-dispatcher's sd_generic module");
    return QString();
}

bool OrcaSession::start() {
    QProcess *bus = launch("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (!bus->waitForReadyRead(kTimeoutMs)) {
        m_failure = "dbus-daemon gave no address";
        return false;
    }
    m_environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromUtf8(bus->readLine()).trimmed());
    // The accessibility bus, as a desktop starts it.
    if (!run("dbus-send", {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                           "org.a11y.Bus.GetAddress"})) {
        m_failure = "the accessibility bus did not start";
        return false;
    }
    writeSpeechConfig();
    launch("speech-dispatcher", {"--run-single", "--timeout", "0", "--config-dir",
                                 m_dir + "/speechd", "--communication-method", "unix_socket",
                                 "--socket-path", m_dir + "/runtime/speechd.sock"});
    // Orca's debug log goes out as it is written only to a terminal; to a
    // file it would come in blocks, the last one held back while Orca waits
    // for the next key. So it goes to the terminal `script` gives it, which
    // writes it on to the log at once.
    launch("script", {"--quiet", "--flush", "--return", "--command",
                      "exec orca -u " + quoted(m_dir + "/prefs") + " --debug-file=/dev/stdout",
                      m_dir + "/orca.log"});
    return !await(QStringLiteral("Screen reader on.")).isEmpty();
}

bool OrcaSession::startGame(const QString &binary, const QString &workDir) {
    m_game = std::make_unique<GameOnDisplay>(binary, m_environment.value("DISPLAY"));
    m_game->environment() = m_environment;
    m_game->environment().insert("QT_QPA_PLATFORM", "xcb");
    m_game->environment().insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    readLog();
    m_sinceKey.start();
    m_keyAt = m_entries.size();
    if (!m_game->start(workDir)) {
        m_failure = m_game->failure();
        return false;
    }
    // Without a window manager the window has the focus once it is given it.
    m_game->xdotool({"windowfocus", m_game->window()});
    return true;
}

QStringList OrcaSession::await(const QString &awaited) {
    const bool heard = waitFor(
        [&] {
            const QStringList spoken = spokenSince(m_keyAt);
            return std::ranges::any_of(spoken,
                                       [&](const QString &s) { return s.contains(awaited); });
        },
        "Orca to say \"" + awaited + "\"");
    return heard ? spokenSince(m_keyAt) : QStringList();
}

QStringList OrcaSession::press(const QString &keys, const QString &awaited) {
    if (!pressKeys(keys))
        return {};
    return await(awaited);
}

std::optional<QStringList> OrcaSession::command(const QString &keys, const QString &handledKey) {
    if (!pressKeys(keys))
        return std::nullopt;
    const size_t from = m_keyAt;
    size_t done = 0;
    const bool handled = waitFor(
        [&] {
            for (size_t i = from; i < m_entries.size(); ++i) {
                if (!m_entries[i].spoken && m_entries[i].text == handledKey) {
                    done = i;
                    return true;
                }
            }
            return false;
        },
        "Orca to handle " + keys);
    if (!handled)
        return std::nullopt;
    QStringList spoken;
    for (size_t i = from; i < done; ++i) {
        if (m_entries[i].spoken)
            spoken << m_entries[i].text;
    }
    return spoken;
}

QStringList OrcaSession::said() const {
    return spokenSince(0);
}

QProcess *OrcaSession::launch(const QString &program, const QStringList &arguments) {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(m_environment);
    process->setWorkingDirectory(m_dir);
    const QString name = QFileInfo(program).fileName();
    process->setStandardErrorFile(m_dir + "/" + name + ".err");
    if (name != "dbus-daemon") // whose address is read from its output
        process->setStandardOutputFile(m_dir + "/" + name + ".out");
    process->start(program, arguments);
    m_processes.push_back(std::move(process));
    return m_processes.back().get();
}

// Runs a short program to its end.
bool OrcaSession::run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool OrcaSession::pressKeys(const QString &keys) {
    if (const qint64 left = kKeyPauseMs - m_sinceKey.elapsed(); left > 0)
        QTest::qWait(int(left));
    readLog();
    m_keyAt = m_entries.size();
    m_sinceKey.start();
    if (!run("xdotool", {"key", keys})) {
        m_failure = "xdotool could not press " + keys;
        return false;
    }
    return true;
}

void OrcaSession::readLog() {
    QFile log(m_dir + "/orca.log");
    if (!log.open(QIODevice::ReadOnly) || !log.seek(m_logRead))
        return;
    const QByteArray more = log.readAll();
    m_logRead += more.size();
    m_partial += more;
    const qsizetype end = m_partial.lastIndexOf('\n');
    if (end < 0)
        return;
    const QByteArray lines = m_partial.left(end);
    m_partial.remove(0, end + 1);
    for (const QByteArray &line : lines.split('\n')) {
        const QString text =
            QString::fromUtf8(line).remove(QLatin1Char('\r')); // a terminal's line ends
        if (const auto speech = kSpeech.match(text); speech.hasMatch())
            m_entries.push_back({true, speech.captured(1).trimmed()});
        else if (const auto done = kCommandDone.match(text); done.hasMatch())
            m_entries.push_back({false, done.captured(1)});
    }
}

bool OrcaSession::waitFor(const std::function<bool()> &done, const QString &what) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        readLog();
        if (done())
            return true;
        if (waited.elapsed() > kTimeoutMs)
            break;
        QTest::qWait(kPollMs);
    }
    const QStringList last = said().mid(std::max<qsizetype>(0, said().size() - 8));
    m_failure = "waited " + QString::number(kTimeoutMs / 1000) + " s for " + what +
                "; Orca last said: " + last.join(" | ");
    return false;
}

QStringList OrcaSession::spokenSince(size_t from) const {
    QStringList spoken;
    for (size_t i = from; i < m_entries.size(); ++i) {
        if (m_entries[i].spoken)
            spoken << m_entries[i].text;
    }
    return spoken;
}

// speech-dispatcher with one voice, which appends each text to a file. It
// opens a sound device even so, and aborts without one: ALSA's null device.
void OrcaSession::writeSpeechConfig() const {
    QDir(m_dir).mkpath("speechd/modules");
    QFile config(m_dir + "/speechd/speechd.conf");
    if (config.open(QIODevice::WriteOnly)) {
        config.write("LogDir \"" + m_dir.toUtf8() +
                     "/speechd\"\n"
                     "AudioOutputMethod \"alsa\"\nAudioALSADevice \"null\"\n"
                     "AddModule \"file\" \"sd_generic\" \"file.conf\"\n"
                     "DefaultModule file\nDefaultLanguage \"en\"\n");
    }
    QFile module(m_dir + "/speechd/modules/file.conf");
    if (module.open(QIODevice::WriteOnly)) {
        module.write("GenericExecuteSynth \"printf '%s\\\\n' \\'$DATA\\' >> '" + m_dir.toUtf8() +
                     "/spoken.txt'\"\n"
                     "GenericLanguage \"en\" \"en\" \"utf-8\"\n"
                     "AddVoice \"en\" \"MALE1\" \"file\"\nDefaultVoice \"file\"\n");
    }
}
