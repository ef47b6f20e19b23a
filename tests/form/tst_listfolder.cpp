// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/ListFolder.h"
#include "support/FormSuite.h"
#include "support/TestMain.h"

#include <QFile>

using namespace Unit1;

// Where a theme click reads its list: the folder the game was started in
// when it holds any of the five lists, the installed folder otherwise.
class tst_ListFolder : public FormSuite {
    Q_OBJECT

private slots:
    void cleanup() {
        setInstalledListFolder({});
        m_game.reset();
    }
    void theFolderStartedInDecides_data();
    void theFolderStartedInDecides();

private:
    QTemporaryDir m_installed;
};

void tst_ListFolder::theFolderStartedInDecides_data() {
    QTest::addColumn<QString>("here");             // what the working folder holds
    QTest::addColumn<bool>("installed");           // whether the installed folder is named
    QTest::addColumn<QByteArray>("installedWord"); // Animals.txt there
    QTest::addColumn<QString>("report");           // "" for none
    QTest::addColumn<QByteArray>("word");

    const QString none;
    QTest::newRow("nothing here: the installed list")
        << "" << true << QByteArray("CAT") << none << QByteArray("CAT");
    QTest::newRow("Animals.txt here")
        << "Animals.txt" << true << QByteArray("CAT") << none << QByteArray("DOG");
    // Any list makes the folder the player's: its missing ones are missing.
    QTest::newRow("another theme's list here")
        << "Body.txt" << true << QByteArray("CAT") << "File not found." << QByteArray();
    QTest::newRow("a folder named like a list")
        << "Comp.txt/" << true << QByteArray("CAT") << "File not found." << QByteArray();
    QTest::newRow("a broken link named like a list")
        << "Nature.txt@" << true << QByteArray("CAT") << "File not found." << QByteArray();
    // Started on its own, without the application naming the folder.
    QTest::newRow("no installed folder named")
        << "" << false << QByteArray("CAT") << "File not found." << QByteArray();
    QTest::newRow("an installed list refused, with its path")
        << "" << true << QByteArray("ABCDEFGHIJKLMN")
        << "Word 1 in %1/Animals.txt is longer than 13 letters." << QByteArray();
}

void tst_ListFolder::theFolderStartedInDecides() {
    QFETCH(QString, here);
    QFETCH(bool, installed);
    QFETCH(QByteArray, installedWord);
    QFETCH(QString, report);
    QFETCH(QByteArray, word);
    QVERIFY(m_installed.isValid());
    QVERIFY(writeFile(m_installed.path(), "Animals.txt", installedWord + "\r\n"));
    const QDir dir(m_game->dir.path());
    if (here.endsWith('/'))
        QVERIFY(dir.mkdir(here.chopped(1)));
    else if (here.endsWith('@'))
        QVERIFY(QFile::link(dir.filePath("gone"), dir.filePath(here.chopped(1))));
    else if (!here.isEmpty())
        QVERIFY(m_game->writeList(qPrintable(here), "DOG\r\n"));
    if (installed)
        setInstalledListFolder(m_installed.path().toStdString());
    m_game->random.push(0);

    click(form().Button27); // "Animals"

    const QStringList reports =
        report.isEmpty() ? QStringList() : QStringList{report.arg(m_installed.path())};
    QCOMPARE(m_game->reports, reports);
    QCOMPARE(QByteArray(&Letters[1], WordLen), word);
}

TERNOLAX_TEST_MAIN(tst_ListFolder)
#include "tst_listfolder.moc"
