// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Debian package as scripts/package.sh builds it: lintian finds no
// error, the dependencies hold the libraries, fonts and platforms, every
// installed file is in it, in Debian's games layout, the game unpacked
// from it starts, and the package builds again to the same bytes.

#include "DesktopEntry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kAppId = QStringLiteral(TERNOLAX_APPLICATION_ID);

// Runs a program to its end within `seconds`; returns its exit code (-1 if
// it did not end normally) and what it printed on `channel`, or on both.
int run(const QString &program, const QStringList &arguments, QString *output, int seconds = 60,
        QProcess::ProcessChannelMode channels = QProcess::MergedChannels) {
    QProcess process;
    process.setProcessChannelMode(channels);
    process.start(program, arguments);
    if (!process.waitForFinished(seconds * 1000))
        return -1;
    *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QByteArray sha256(const QString &path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result().toHex()
                                                                 : QByteArray();
}

// Builds the package with scripts/package.sh; its path, or empty with why in
// `output`.
// `umask` is the packager's, the test's own if empty.
QString buildPackage(QString *output, const QString &umask = {}) {
    // The suite's set-up has installed the tools: the script only builds and
    // checks.
    const QStringList command = {TERNOLAX_SOURCE_DIR "/scripts/package.sh", "--no-install",
                                 TERNOLAX_PACKAGE_BUILD_DIR};
    const int status =
        umask.isEmpty()
            ? run(command[0], command.mid(1), output, 1500, QProcess::ForwardedErrorChannel)
            : run("/bin/sh",
                  QStringList{"-c", "umask " + umask + R"( && exec "$0" "$@")"} + command, output,
                  1500, QProcess::ForwardedErrorChannel);
    const QString package = output->trimmed().section('\n', -1);
    return status == 0 && package.endsWith(".deb") && QFile::exists(package) ? package : QString();
}

} // namespace

class tst_Package : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void lintianReportsNoError();
    void dependsOnLibrariesFontsAndPlatforms();
    void holdsEveryInstalledFile_data();
    void holdsEveryInstalledFile();
    void menuEntryFollowsTheGamesLayout();
    void unpackedGameStarts();
    void theGameIsHardened();
    void buildsTheSameBytesAgain();

private:
    QTemporaryDir m_unpacked;
    QString m_package;
    QByteArray m_firstChecksum;
    QByteArray m_againChecksum; // packed again later, its icons rendered afresh
    QStringList m_listing;
};

void tst_Package::initTestCase() {
#ifdef TERNOLAX_SANITIZE
    QSKIP("This build runs under the sanitizers; the package script makes a release build of "
          "its own, checked from the normal build");
#endif
    for (const char *tool : {"dpkg-deb", "dpkg-shlibdeps", "file", "lintian", "rsvg-convert"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(
                qPrintable(QString("%1 is missing: scripts/setup.sh test installs it").arg(tool)));
    }
    QString output;
    m_package = buildPackage(&output);
    QVERIFY2(!m_package.isEmpty(), qPrintable(output));

    QVERIFY(run("dpkg-deb", {"--contents", m_package}, &output) == 0);
    // "-rw-r--r-- root/root 373 2026-12-16 00:03 ./usr/share/..."
    for (const QString &line : output.split('\n', Qt::SkipEmptyParts))
        m_listing += line.section(' ', 5, -1, QString::SectionSkipEmpty);
    QVERIFY(m_unpacked.isValid());
    QVERIFY(run("dpkg-deb", {"--extract", m_package, m_unpacked.path()}, &output) == 0);

    // Here, not in its test function: a loaded machine takes longer than a
    // test function may.
    m_firstChecksum = sha256(m_package);
    QTest::qWait(1100); // every time now differs by a second or more
    const QDir icons(TERNOLAX_PACKAGE_BUILD_DIR "/app/icons");
    QVERIFY(!icons.entryList({"*.png"}).isEmpty());
    for (const QString &png : icons.entryList({"*.png"}))
        QVERIFY(QFile::remove(icons.filePath(png)));
    const QString again = buildPackage(&output, "077"); // and a packager's strict umask
    QVERIFY2(!again.isEmpty(), qPrintable(output));
    m_againChecksum = sha256(again);
}

void tst_Package::lintianReportsNoError() {
    QString output;
    const int status = run("lintian", {"--fail-on", "error", m_package}, &output);
    QVERIFY2(status == 0, qPrintable(output));
}

void tst_Package::dependsOnLibrariesFontsAndPlatforms() {
    QString depends, recommends;
    QVERIFY(run("dpkg-deb", {"--field", m_package, "Depends"}, &depends) == 0);
    QVERIFY(run("dpkg-deb", {"--field", m_package, "Recommends"}, &recommends) == 0);
    QStringList names;
    for (const QString &each : depends.split(',', Qt::SkipEmptyParts))
        names += each.trimmed().section(' ', 0, 0);
    // dpkg-shlibdeps found the libraries; the rest the game loads by name.
    for (const char *name :
         {"libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "qt6-qpa-plugins",
          "fonts-dejavu-core", "fonts-comic-neue", "fonts-rufscript"})
        QVERIFY2(names.contains(name), qPrintable(name + QString(" is missing from ") + depends));
    QVERIFY2(!depends.contains("libasan") && !depends.contains("libubsan"), qPrintable(depends));
    QCOMPARE(recommends.trimmed(), QString("qt6-wayland"));
}

void tst_Package::holdsEveryInstalledFile_data() {
    QTest::addColumn<QString>("path");
    QStringList paths = {"usr/games/ternolax",
                         "usr/share/applications/" + kAppId + ".desktop",
                         "usr/share/metainfo/" + kAppId + ".metainfo.xml",
                         "usr/share/man/man6/ternolax.6.gz",
                         "usr/share/icons/hicolor/scalable/apps/" + kAppId + ".svg",
                         "usr/share/doc/ternolax/copyright",
                         "usr/share/doc/ternolax/changelog.gz"};
    for (const char *list : {"Animals", "Body", "Clothes", "Comp", "Nature"})
        paths += QString("usr/share/games/ternolax/%1.txt").arg(list);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        paths += QString("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId);
    for (const QString &path : paths)
        QTest::newRow(qPrintable(path)) << path;
}

void tst_Package::holdsEveryInstalledFile() {
    QFETCH(QString, path);
    QVERIFY2(m_listing.contains("./" + path), qPrintable(m_listing.join('\n')));
}

void tst_Package::menuEntryFollowsTheGamesLayout() {
    const QHash<QString, QString> entry =
        desktopEntryKeys(m_unpacked.filePath("usr/share/applications/" + kAppId + ".desktop"));
    QCOMPARE(desktopEntryCommand(entry.value("Exec")).value_or(QStringList()),
             QStringList{"/usr/games/ternolax"});
    QCOMPARE(desktopEntryString(entry.value("Path")).value_or(QString()),
             QString("/usr/share/games/ternolax"));
}

void tst_Package::unpackedGameStarts() {
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    // Every symbol bound at start, so a library too old shows at once.
    environment.insert("LD_BIND_NOW", "1");
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.setWorkingDirectory(m_unpacked.filePath("usr/share/games/ternolax"));
    game.start(m_unpacked.filePath("usr/games/ternolax"), {});
    QVERIFY2(game.waitForStarted(), qPrintable(game.errorString()));
    // A game that cannot start ends at once, with the reason on its output.
    const bool ended = game.waitForFinished(2000);
    const QString output = QString::fromLocal8Bit(game.readAll());
    QVERIFY2(!ended, qPrintable(QString("exit code %1: %2").arg(game.exitCode()).arg(output)));
    QVERIFY2(output.isEmpty(), qPrintable(output));
    game.kill();
    game.waitForFinished();
}

// Debian's hardening reached the game. hardening-check judges fortified
// calls, stack clash probes and control flow protection only where the
// compiler had something to protect and Debian 12 asks for them; the rest it
// can tell from the file.
void tst_Package::theGameIsHardened() {
    if (QStandardPaths::findExecutable("hardening-check").isEmpty())
        QSKIP("hardening-check is missing: scripts/setup.sh test installs devscripts");
    QString output;
    run("hardening-check", {m_unpacked.filePath("usr/games/ternolax")}, &output);
    for (const char *protection : {"Position Independent Executable: yes", "Stack protected: yes",
                                   "Read-only relocations: yes", "Immediate binding: yes"})
        QVERIFY2(output.contains(protection), qPrintable(output));
}

// The cheap half of scripts/reproducible.sh, which builds twice from two
// copies: the same tree packed again later under a umask of 077, its icons
// rendered afresh, gives the same bytes, so no file time, icon time, build
// time or umask is in the package;
// and the game names neither the source nor the build folder.
void tst_Package::buildsTheSameBytesAgain() {
    QVERIFY(!m_firstChecksum.isEmpty());
    QCOMPARE(m_againChecksum, m_firstChecksum);
    const QByteArray game = [&] {
        QFile file(m_unpacked.filePath("usr/games/ternolax"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!game.isEmpty());
    QVERIFY2(!game.contains(TERNOLAX_SOURCE_DIR), "the game holds the source folder's path");
}

QTEST_GUILESS_MAIN(tst_Package)
#include "tst_package.moc"
