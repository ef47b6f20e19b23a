#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QStringList kWordLists = {"Animals.txt", "Body.txt", "Clothes.txt", "Comp.txt", "Nature.txt"};

// Runs a program to its end; returns its exit code, its output in `output`.
int run(const QString &program, const QStringList &arguments, QString *output,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return -1;
    *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The keys of a desktop entry's [Desktop Entry] group.
QHash<QString, QString> desktopEntry(const QString &path) {
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && !line.startsWith('#'))
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// `cmake --install` into a temporary prefix, directly or staged under
// DESTDIR as packagers do: the game, its lists, its menu entry and its icon.
class tst_Install : public QObject {
    Q_OBJECT

private slots:
    void installsLikeADesktopGame_data();
    void installsLikeADesktopGame();
};

void tst_Install::installsLikeADesktopGame_data() {
    QTest::addColumn<bool>("staged");
    QTest::newRow("into the prefix") << false;
    QTest::newRow("staged under DESTDIR") << true;
}

void tst_Install::installsLikeADesktopGame() {
    QFETCH(bool, staged);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Staged, the files go under DESTDIR while the entry names the final prefix.
    const QString prefix = staged ? "/opt/ternolax-test" : dir.path();
    const QString root = staged ? dir.path() + prefix : prefix;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (staged)
        environment.insert("DESTDIR", dir.path());

    QString output;
    const int status =
        run(TERNOLAX_CMAKE_COMMAND, {"--install", TERNOLAX_BUILD_DIR, "--prefix", prefix}, &output,
            environment);
    QVERIFY2(status == 0, qPrintable(output));

    const QFileInfo game(root + "/bin/ternolax");
    QVERIFY2(game.isFile() && game.isExecutable(), qPrintable(game.filePath()));
    for (const QString &list : kWordLists) {
        const QByteArray installed = contents(root + "/share/ternolax/" + list);
        QVERIFY2(!installed.isEmpty(), qPrintable(list));
        QCOMPARE(installed, contents(QString(TERNOLAX_DATA_DIR) + "/" + list));
    }

    const QString icon = root + "/share/icons/hicolor/scalable/apps/ternolax.svg";
    QFile iconFile(icon);
    QVERIFY(iconFile.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&iconFile);
    QVERIFY(svg.readNextStartElement());
    QCOMPARE(svg.name(), QLatin1String("svg"));
    while (!svg.atEnd())
        svg.readNext();
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));

    const QString entryPath = root + "/share/applications/ternolax.desktop";
    const QHash<QString, QString> entry = desktopEntry(entryPath);
    QCOMPARE(entry.value("Type"), QString("Application"));
    QCOMPARE(entry.value("Name"), QString("Ternolax"));
    QCOMPARE(entry.value("Exec"), prefix + "/bin/ternolax");
    // The game reads its lists from the folder it starts in.
    QCOMPARE(entry.value("Path"), prefix + "/share/ternolax");
    QCOMPARE(entry.value("Icon"), QString("ternolax"));
    QCOMPARE(entry.value("Categories"), QString("Game;LogicGame;"));

    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    QVERIFY2(!validator.isEmpty(), "desktop-file-validate is missing: run scripts/setup.sh");
    const int verdict = run(validator, {entryPath}, &output);
    QVERIFY2(verdict == 0 && output.trimmed().isEmpty(), qPrintable(output));
}

QTEST_GUILESS_MAIN(tst_Install)
#include "tst_install.moc"
