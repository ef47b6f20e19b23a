// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/WordListCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each file of the fuzzer's corpus, loaded at every word number and checked
// against the word-list rules.
class tst_FuzzCorpus : public QObject {
    Q_OBJECT

private slots:
    void corpusFileKeepsTheRules_data();
    void corpusFileKeepsTheRules();

private:
    QString check(const QByteArray &bytes);

    QTemporaryDir m_dir;
};

QString tst_FuzzCorpus::check(const QByteArray &bytes) {
    const std::span<const unsigned char> view(reinterpret_cast<const unsigned char *>(bytes.data()),
                                              static_cast<std::size_t>(bytes.size()));
    return QString::fromStdString(
        fuzz::checkWordList(view, m_dir.filePath("Animals.txt").toStdString()));
}

void tst_FuzzCorpus::corpusFileKeepsTheRules_data() {
    QTest::addColumn<QString>("path");
    const QDir corpus(TERNOLAX_FUZZ_CORPUS_DIR);
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    // A missing corpus must fail, not pass with no rows.
    if (names.isEmpty())
        QTest::newRow("no corpus found") << corpus.filePath("missing");
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << corpus.filePath(name);
}

void tst_FuzzCorpus::corpusFileKeepsTheRules() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString failure = check(file.readAll());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_GUILESS_MAIN(tst_FuzzCorpus)
#include "tst_fuzzcorpus.moc"
