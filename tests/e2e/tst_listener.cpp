// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The built game in a real X window, read and played the way a screen-reader
// user does: over a private accessibility bus, by a small pyatspi script
// (listener.py) that presses buttons through their accessibility action and
// records every event the game sends. The test checks what a listener gets.

#include "support/ExecOnXvfb.h"
#include "support/GameOnDisplay.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

XvfbDisplay *display = nullptr;
constexpr const char *kPython = "/usr/bin/python3"; // Debian's, which has pyatspi

// Whether `program arguments...` runs and succeeds.
bool runs(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

QString describe(const QJsonObject &item) {
    return item["role"].toString() + " \"" + item["name"].toString() + "\"";
}

} // namespace

class tst_Listener : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aRoundAsAListenerGetsIt();
    void showingAndVisibleAreToldTogether();

private:
    // The window's tree as the listener read it at its n-th look.
    QJsonArray tree(int n) const;
    QJsonObject item(const QJsonArray &tree, const QString &role, const QString &name) const;

    QList<QJsonObject> m_log;
};

void tst_Listener::initTestCase() {
    if (!display->isRunning())
        QSKIP(qPrintable(display->failure()));
    for (const char *tool : {"dbus-run-session", "dbus-send", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(
                QString("%1 is not installed (scripts/setup.sh installs it)").arg(tool)));
    }
    if (!runs(kPython, {"-c", "import pyatspi"}))
        QSKIP("Debian's python3 has no pyatspi (scripts/setup.sh installs python3-pyatspi)");

    // Every word is OX.
    static QTemporaryDir dir;
    QVERIFY(writeWordLists(dir.path(), "OX"));
    QProcess listener;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display->name());
    listener.setProcessEnvironment(environment);
    listener.setProcessChannelMode(QProcess::SeparateChannels);
    listener.start(QStringLiteral(TERNOLAX_BUS_SCRIPT),
                   {kPython, QStringLiteral(TERNOLAX_LISTENER_SCRIPT),
                    QStringLiteral(TERNOLAX_BINARY), dir.path()});
    QVERIFY2(listener.waitForFinished(90000), "the listener did not finish");
    const QByteArray errors = listener.readAllStandardError();
    QVERIFY2(listener.exitCode() == 0, errors.constData());
    for (const QByteArray &line : listener.readAllStandardOutput().split('\n')) {
        if (line.startsWith('{')) // the bus's own services may print too
            m_log << QJsonDocument::fromJson(line).object();
    }
    for (const QJsonObject &entry : m_log)
        QVERIFY2(entry["kind"] != "error", qPrintable(entry["message"].toString()));
}

QJsonArray tst_Listener::tree(int n) const {
    for (const QJsonObject &entry : m_log) {
        if (entry["kind"] == "tree" && n-- == 0)
            return entry["items"].toArray();
    }
    return {};
}

QJsonObject tst_Listener::item(const QJsonArray &tree, const QString &role,
                               const QString &name) const {
    for (const QJsonValue &value : tree) {
        const QJsonObject candidate = value.toObject();
        if (candidate["role"] == role && candidate["name"] == name)
            return candidate;
    }
    return {};
}

// Readers cache two states of every object, showing and visible, and
// present an object only with both: whenever an object of the window's tree
// is told it starts or stops showing, it is told it is visible or not with
// it. (Qt tells of the shapes too, which the tree leaves out for the
// picture.) Up to the last press: what an event changed is told as it
// ends, and the next press comes later.
void tst_Listener::showingAndVisibleAreToldTogether() {
    QSet<QString> inTree;
    for (int look = 0; look < 3; ++look) {
        for (const QJsonValue &value : tree(look))
            inTree << value.toObject()["path"].toString();
    }
    QHash<QString, QPair<int, int>> told; // by path: showing, visible as last told
    QHash<QString, QString> names;
    qsizetype lastPress = 0;
    for (qsizetype i = 0; i < m_log.size(); ++i) {
        if (m_log[i]["kind"] == "step" && m_log[i]["name"].toString().startsWith("press "))
            lastPress = i;
    }
    for (qsizetype i = 0; i < lastPress; ++i) {
        const QJsonObject source = m_log[i]["source"].toObject();
        const QString path = source["path"].toString();
        const int detail = m_log[i]["detail1"].toInt();
        if (source["role"] == "notification" || !inTree.contains(path))
            continue; // told as it appears, or no part of the tree
        if (m_log[i]["type"] == "object:state-changed:showing")
            told[path] = {detail, -1};
        else if (m_log[i]["type"] == "object:state-changed:visible" && told.contains(path))
            told[path].second = detail;
        names[path] = describe(source);
    }
    QVERIFY(!told.isEmpty());
    for (auto it = told.cbegin(); it != told.cend(); ++it)
        QVERIFY2(it->first == it->second, qPrintable(names[it.key()]));
}

void tst_Listener::aRoundAsAListenerGetsIt() {
    // At start: the frame, its labels, one picture for the scene, and the
    // panel's buttons; nothing beneath the panel showing or pressable.
    const QJsonArray start = tree(0);
    QVERIFY(!item(start, "frame", "Ternolax").isEmpty());
    int pictures = 0;
    for (const QJsonValue &value : start) {
        const QJsonObject each = value.toObject();
        QVERIFY2(each["role"] != "filler", qPrintable(describe(each))); // no nameless shapes
        pictures += each["role"] == "image";
    }
    QCOMPARE(pictures, 1);
    QVERIFY(!item(start, "image", "The empty gallows.").isEmpty());
    for (const char *name : {"Right:", "Wrong:", "Mistakes:", "Choose the theme:"})
        QVERIFY2(!item(start, "label", QString::fromLatin1(name)).isEmpty(), name);
    const QJsonObject covered = item(start, "push button", "A");
    QVERIFY(!covered["states"].toArray().contains("showing"));
    QVERIFY(!covered["states"].toArray().contains("focusable"));
    QCOMPARE(covered["actions"].toArray(), QJsonArray());
    QVERIFY(item(start, "push button", "Animals")["actions"].toArray().contains("Press"));

    // What the listener was told, in order: each notification as it showed.
    QStringList told;
    QStringList cellsNamed;
    for (const QJsonObject &entry : m_log) {
        const QJsonObject source = entry["source"].toObject();
        if (entry["type"] == "object:state-changed:showing" && entry["detail1"] == 1 &&
            source["role"] == "notification")
            told << source["name"].toString();
        if (entry["type"] == "object:property-change:accessible-name" && source["role"] == "label")
            cellsNamed << source["name"].toString();
    }
    const QStringList expected = {
        "A word of 2 letters.",  "A is not in the word.",
        "O is in the word.",     "X is in the word: OX. YOU ARE THE BEST!!!",
        "A word of 2 letters.",  "A is not in the word.",
        "B is not in the word.", "C is not in the word.",
        "D is not in the word.", "E is not in the word.",
        "F is not in the word.", "LOSER! The word was OX.",
        "Choose the theme:",
    };
    QCOMPARE(told, expected);
    // The labels themselves tell their changes: a revealed cell, the counts.
    for (const char *name : {"O", "X", "YOU ARE THE BEST!!!", "6"})
        QVERIFY2(cellsNamed.contains(QString::fromLatin1(name)), name);

    // The carrier of the news holds nothing that a review reads as a line.
    for (int look = 0; look < 3; ++look) {
        for (const QJsonValue &value : tree(look))
            QVERIFY2(value.toObject()["parent"] != "notification",
                     qPrintable(describe(value.toObject())));
    }

    // At the end: the collapsed scene, the word in its cells.
    const QJsonArray end = tree(2);
    QVERIFY(!item(end, "image", "The gallows lies collapsed on the figure.").isEmpty());
    QVERIFY(item(end, "label", "O")["states"].toArray().contains("showing"));
}

int main(int argc, char *argv[]) {
    return execBesideXvfb<tst_Listener>(argc, argv, display);
}

#include "tst_listener.moc"
