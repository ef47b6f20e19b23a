// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/TextFile.h"
#include "game/WordList.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

// The word lists that ship with the game: twelve words each, capitals A-Z
// only, one to thirteen letters, every line ended by CR LF.
class tst_ShippedLists : public QObject {
    Q_OBJECT

private slots:
    void eachList_data();
    void eachList();
};

void tst_ShippedLists::eachList_data() {
    QTest::addColumn<QString>("name");
    for (const char *name : {"Animals.txt", "Body.txt", "Clothes.txt", "Comp.txt", "Nature.txt"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_ShippedLists::eachList() {
    QFETCH(QString, name);
    const QString path = QDir(TERNOLAX_DATA_DIR).filePath(name);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray bytes = file.readAll();

    QVERIFY2(bytes.endsWith("\r\n"), "the last line must end with CR LF");
    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    QCOMPARE(lines.size(), game::kWordsPerList);

    QSet<QByteArray> seen;
    game::TextFile textFile;
    for (int k = 1; k <= lines.size(); ++k) {
        const QByteArray &line = lines[k - 1];
        const QByteArray word = line.endsWith('\r') ? line.chopped(1) : line;
        QVERIFY2(k == lines.size() || line.endsWith('\r'), "every line ends with CR LF");
        QVERIFY2(word.size() >= 1 && word.size() <= game::kMaxWordLen, word.constData());
        for (char c : word)
            QVERIFY2(c >= 'A' && c <= 'Z', word.constData());
        QVERIFY2(!seen.contains(word), word.constData());
        seen.insert(word);

        // And the game reads back exactly that word.
        game::Letters letters;
        int wordLen = 0;
        game::readWord(textFile, path.toStdString(), k, letters, wordLen);
        QCOMPARE(QByteArray(&letters[1], wordLen), word);
    }
}

QTEST_GUILESS_MAIN(tst_ShippedLists)
#include "tst_shippedlists.moc"
