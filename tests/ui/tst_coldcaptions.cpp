// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Captions in code page 1251 drawn from a cold start, many times over: each
// run is a fresh process with a fontconfig cache of its own that starts
// empty, so fonts, their fallbacks and the glyph caches all load for the
// first paint.

#include "ui/Components.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace ui;

namespace {

constexpr int kRuns = 12;
const char *const kDrawOption = "--draw-cold-captions";

// The 32 Cyrillic capitals of code page 1251 (bytes 0xC0..0xDF), then the
// Latin O and X, which look like two of them.
QList<QByteArray> captions() {
    QList<QByteArray> all;
    for (int byte = 0xC0; byte <= 0xDF; ++byte)
        all << QByteArray(1, char(byte));
    return all << "O"
               << "X";
}

// In the child: one letter cell per caption, as the game's cells are, and
// the window's picture at its first paint and again once everything has
// settled, side by side. Exits 1 where a cell's text is not its character.
int drawCold(const QString &out) {
    QWidget window;
    QList<Label *> cells;
    const QList<QByteArray> all = captions();
    for (int i = 0; i < all.size(); ++i) {
        auto *cell = new Label(&window);
        cell->setLook({designFont(Face::ComicSansMs, 35), {}, Charset::Cyrillic});
        cell->setCaption(all[i]);
        cell->move(40 * (i % 12), 60 * (i / 12));
        const QString expected = i < 32 ? QString(QChar(0x0410 + i)) : QString(all[i]);
        if (cell->text() != expected)
            return 1;
        cells << cell;
    }
    window.resize(480, 180);
    window.show();
    const QImage first = window.grab().toImage();
    QTest::qWait(200);
    for (Label *cell : cells) // a new font: measured and drawn afresh
        cell->setLook({designFont(Face::ComicSansMs, 35), {}, Charset::Cyrillic});
    const QImage settled = window.grab().toImage();
    QImage both(first.width() * 2, first.height(), first.format());
    both.fill(Qt::black);
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            both.setPixel(x, y, first.pixel(x, y));
            both.setPixel(first.width() + x, y, settled.pixel(x, y));
        }
    }
    return both.save(out) ? 0 : 2;
}

// A cell's picture in `half` (0 first paint, 1 settled) of a child's image.
QImage cell(const QImage &both, int half, int i) {
    return both.copy(half * both.width() / 2 + 40 * (i % 12), 60 * (i / 12), 40, 60);
}

} // namespace

class tst_ColdCaptions : public QObject {
    Q_OBJECT

private slots:
    void sameGlyphsFromEveryColdStart();
};

// Every run draws every caption at its first paint exactly as once settled,
// and exactly as every other run; and the Cyrillic О and Х are drawn
// otherwise than the Latin O and X where they come from another face.
void tst_ColdCaptions::sameGlyphsFromEveryColdStart() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage firstRun;
    for (int run = 0; run < kRuns; ++run) {
        const QString cache = dir.filePath(QString("cache%1").arg(run));
        const QString config = dir.filePath(QString("fonts%1.conf").arg(run));
        QFile conf(config);
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write(QString("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM "
                           "\"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
                           "  <dir>/usr/share/fonts</dir>\n  <cachedir>%1</cachedir>\n"
                           "</fontconfig>\n")
                       .arg(cache)
                       .toUtf8());
        conf.close();

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("FONTCONFIG_FILE", config);
        child.setProcessEnvironment(environment);
        const QString out = dir.filePath(QString("run%1.png").arg(run));
        child.start(QCoreApplication::applicationFilePath(), {kDrawOption, out});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);

        const QImage both(out);
        QVERIFY(!both.isNull());
        for (int i = 0; i < captions().size(); ++i) {
            QVERIFY2(cell(both, 0, i) == cell(both, 1, i),
                     qPrintable(QString("run %1: caption %2 drawn otherwise at its first paint")
                                    .arg(run)
                                    .arg(i)));
        }
        if (run == 0)
            firstRun = both;
        QVERIFY2(both == firstRun,
                 qPrintable(QString("run %1 drew otherwise than run 0").arg(run)));
    }
    // О is byte 0xCE (cell 14), Х 0xD5 (cell 21); O and X follow the 32.
    // Where the face has no Cyrillic letters they come from another face.
    const QFont font = designFont(Face::ComicSansMs, 35);
    if (drawingFont(font, u"\u041E") != drawingFont(font, u"O")) {
        QVERIFY(cell(firstRun, 0, 14) != cell(firstRun, 0, 32));
        QVERIFY(cell(firstRun, 0, 21) != cell(firstRun, 0, 33));
    }
}

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == kDrawOption)
        return drawCold(QString::fromLocal8Bit(argv[2]));
    tst_ColdCaptions test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_coldcaptions.moc"
