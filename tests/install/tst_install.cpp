// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopEntry.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Installs the finished build under several prefixes and checks each result from the outside, as a
// launcher, a software centre or a reader of the man page would meet it. initTestCase() makes the
// installations once, and installations() then hands them to each test as rows. Where a staging
// folder is used, installed files must name the prefix alone, while the files themselves are
// looked up under stage and prefix. Outside checkers run last in their tests, and a missing one
// skips the rest of that row.
const QString kAppId = QStringLiteral(TERNOLAX_APPLICATION_ID);
const QStringList kWordLists = {"Animals.txt", "Body.txt", "Clothes.txt", "Comp.txt", "Nature.txt"};
const QList<int> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// Runs a program to its end; returns its exit code (-1 if it did not end
// normally) and what it printed, both channels, in `output`.
int run(const QString &program, const QStringList &arguments, QString *output,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // False both when the program could not be started and when it runs longer than 60 seconds.
    // `output` then keeps its earlier contents.
    if (!process.waitForFinished(60000))
        return -1;
    *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// A file that cannot be opened looks the same as an empty one, so callers must check that
// something was read or look for text in it.
QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One `cmake --install` of the build: `prefix` is the prefix the installed
// files name; they land under `stage` + `prefix` (DESTDIR, or nothing).
struct Installation {
    QString prefix;
    QString stage;
    // With the stage <tmp>/stage and the prefix /opt/ternolax test, bin/ternolax becomes
    // <tmp>/stage/opt/ternolax test/bin/ternolax. Without a stage it is simply the path below the
    // prefix.
    QString at(const QString &path) const { return stage + prefix + QLatin1Char('/') + path; }
};

} // namespace

// The path of a tool the test runs, or a skip with the reason.
#define TOOL_OR_SKIP(path, name, package)                                                          \
    const QString path = QStandardPaths::findExecutable(QStringLiteral(name));                     \
    if (path.isEmpty())                                                                            \
    QSKIP(name " is missing: scripts/setup.sh test installs " package)

// `cmake --install` into prefixes a user or a packager might choose, among
// them one with a space (a home folder "word games") and one with the
// characters a command line must quote: every installed file is in place,
// the menu entry starts the installed game in its lists, and the desktop's
// own checkers accept the entry, the metainfo and the man page.
class tst_Install : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once, before any data slot, so m_installations is filled by the time the
    // rows are made.
    void initTestCase();

    void installsTheGameListsAndIcons_data() { installations(); }
    void installsTheGameListsAndIcons();
    void menuEntryStartsTheGameInItsLists_data() { installations(); }
    void menuEntryStartsTheGameInItsLists();
    void metainfoDescribesThisRelease_data() { installations(); }
    void metainfoDescribesThisRelease();
    void manPageNamesTheInstalledLists_data() { installations(); }
    void manPageNamesTheInstalledLists();
    void helpNamesTheInstalledLists_data() { installations(); }
    void helpNamesTheInstalledLists();

private:
    void installations();

    QTemporaryDir m_dir;
    QList<std::pair<QString, Installation>> m_installations;
};

void tst_Install::initTestCase() {
    QVERIFY(m_dir.isValid());
    const QString tmp = m_dir.path();
    // Row name, prefix, and whether DESTDIR is used. $HOME stands in the third prefix as plain
    // text: no shell is involved here, and the installed files must keep it as it is.
    const QList<std::tuple<QString, QString, bool>> cases = {
        {"plain prefix", tmp + "/usr", false},
        {"prefix with a space", tmp + "/word games", false},
        {"prefix with quotes, a dollar and a backquote", tmp + "/it's \"our\" $HOME `games`",
         false},
        {"staged under DESTDIR", "/opt/ternolax test", true},
    };
    for (const auto &[name, prefix, staged] : cases) {
        // The staged prefix lies outside the temporary folder, but with DESTDIR set all its files
        // still land below <tmp>/stage.
        const Installation installation{prefix, staged ? tmp + "/stage" : QString()};
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (staged)
            environment.insert("DESTDIR", installation.stage);
        QString output;
        // The arguments go to cmake as a list, so blanks and quotes in the prefix need no
        // escaping.
        const int status =
            run(TERNOLAX_CMAKE_COMMAND, {"--install", TERNOLAX_BUILD_DIR, "--prefix", prefix},
                &output, environment);
        QVERIFY2(status == 0, qPrintable(name + ": " + output));
        m_installations += {name, installation};
    }
}

void tst_Install::installations() {
    QTest::addColumn<Installation>("installation");
    for (const auto &[name, installation] : m_installations)
        QTest::newRow(qPrintable(name)) << installation;
}

void tst_Install::installsTheGameListsAndIcons() {
    QFETCH(Installation, installation);
    const QFileInfo game(installation.at("bin/ternolax"));
    QVERIFY2(game.isFile() && game.isExecutable(), qPrintable(game.filePath()));
    for (const QString &list : kWordLists) {
        const QByteArray installed = contents(installation.at("share/ternolax/" + list));
        // Must come before the comparison: if both files were missing, two empty arrays would
        // compare as equal.
        QVERIFY2(!installed.isEmpty(), qPrintable(list));
        QCOMPARE(installed, contents(QString(TERNOLAX_DATA_DIR) + "/" + list));
    }

    for (int size : kIconSizes) {
        // The first arg() fills both places of %1, so 48 gives 48x48, and the second puts the
        // application id in %2.
        const QString png = QString("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId);
        QImageReader reader(installation.at(png));
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), QSize(size, size));
    }
    QFile svgFile(installation.at("share/icons/hicolor/scalable/apps/" + kAppId + ".svg"));
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&svgFile);
    QVERIFY(svg.readNextStartElement());
    QCOMPARE(svg.name(), QLatin1String("svg"));
    // atEnd() is also true after an error, so the loop stops at the first fault and hasError()
    // then tells the two cases apart. This proves that the whole file is well-formed, not just its
    // root element.
    while (!svg.atEnd())
        svg.readNext();
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
}

void tst_Install::menuEntryStartsTheGameInItsLists() {
    QFETCH(Installation, installation);
    const QString entryPath = installation.at("share/applications/" + kAppId + ".desktop");
    const QHash<QString, QString> entry = desktopEntryKeys(entryPath);
    QCOMPARE(entry.value("Type"), QString("Application"));
    QCOMPARE(entry.value("Icon"), kAppId);
    QVERIFY2(entry.value("Keywords").split(';').contains("hangman"),
             qPrintable(entry.value("Keywords")));

    // A launcher reads Exec this way and runs what it names, in Path.
    const QString game = installation.prefix + "/bin/ternolax";
    const std::optional<QStringList> command = desktopEntryCommand(entry.value("Exec"));
    QVERIFY2(command.has_value(),
             qPrintable("Exec breaks the quoting rules: " + entry.value("Exec")));
    // Exactly one argument. Were the prefix not quoted, "word games" would be split at the blank
    // and give two.
    QCOMPARE(*command, QStringList{game});
    // TryExec and Path are plain string values, so only the escapes are undone: the quotes that
    // Exec needs would here be part of the path.
    QCOMPARE(desktopEntryString(entry.value("TryExec")), std::optional<QString>(game));
    QVERIFY(QFileInfo(installation.stage + game).isExecutable());
    const QString lists = installation.prefix + "/share/ternolax";
    QCOMPARE(desktopEntryString(entry.value("Path")), std::optional<QString>(lists));
    QVERIFY(QFileInfo::exists(installation.stage + lists + "/Animals.txt"));

    // Placed after the checks made with Qt alone, so that those still run on a system without the
    // tool.
    TOOL_OR_SKIP(validator, "desktop-file-validate", "desktop-file-utils");
    QString output;
    const int verdict = run(validator, {entryPath}, &output);
    // The validator also prints remarks on entries that it passes with 0, so the output has to be
    // empty too.
    QVERIFY2(verdict == 0 && output.trimmed().isEmpty(), qPrintable(output));
}

void tst_Install::metainfoDescribesThisRelease() {
    QFETCH(Installation, installation);
    const QString path = installation.at("share/metainfo/" + kAppId + ".metainfo.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // What software centres read: "element" or "element@attribute=value" for
    // the elements told apart by an attribute, and the text.
    QMultiHash<QString, QString> found;
    QString release, releaseDate, releaseNotes, developer;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        // Held as a copy because readElementText() moves the reader on, and it may run before
        // attributes.value() in the same insert() call.
        const QXmlStreamAttributes attributes = xml.attributes();
        // Only the first release element is taken, so the newest release has to stand first in the
        // file.
        if (name == "release" && release.isEmpty()) {
            release = attributes.value("version").toString();
            releaseDate = attributes.value("date").toString();
        } else if (name == "developer") {
            // Reads the attribute only and leaves the reader inside the element, so the
            // developer's name below it is still met and counted.
            developer = attributes.value("id").toString();
        } else if (name == "description" && !release.isEmpty() && releaseNotes.isEmpty()) {
            // The notes sit in nested elements such as paragraphs. Without IncludeChildElements
            // the first of them would be an error.
            releaseNotes = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == "url") {
            found.insert("url@" + attributes.value("type").toString(), xml.readElementText());
        } else if (name == "color") {
            found.insert("color@" + attributes.value("scheme_preference").toString(),
                         xml.readElementText());
        } else if (name == "id" || name == "launchable" || name == "summary" || name == "name") {
            found.insert(name, xml.readElementText());
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(found.value("id"), kAppId);
    QCOMPARE(found.value("launchable"), kAppId + ".desktop");
    QVERIFY2(found.value("summary").size() <= 35, qPrintable(found.value("summary")));
    QVERIFY(!developer.isEmpty());
    QCOMPARE(found.values("name").size(), 2); // the game's and its developer's
    // A missing address gives an empty string, which fails the same check.
    for (const char *url : {"url@homepage", "url@bugtracker", "url@vcs-browser"})
        QVERIFY2(found.value(url).startsWith("https://"), url);
    // An empty string is no valid colour, so this also catches a colour that is missing.
    for (const char *colour : {"color@light", "color@dark"})
        QVERIFY2(QColor::isValidColorName(found.value(colour)), colour);
    QVERIFY(found.value("color@light") != found.value("color@dark"));
    QCOMPARE(release, QString(TERNOLAX_VERSION));
    QCOMPARE(releaseDate, QString(TERNOLAX_RELEASE_DATE));
    QVERIFY2(releaseNotes.contains("screen reader") && releaseNotes.contains("any display scale"),
             qPrintable(releaseNotes));

    // Pedantic: no warning, no error; Debian 12's appstream, older than
    // the developer element, may only note it as unknown.
    TOOL_OR_SKIP(appstreamcli, "appstreamcli", "appstream");
    QString output;
    // --no-net keeps the result independent of whether the addresses can be reached from the test
    // machine.
    const int verdict =
        run(appstreamcli, {"validate", "--pedantic", "--no-net", "--no-color", path}, &output);
    QVERIFY2(verdict == 0, qPrintable(output));
    // The exit code alone does not rule out warnings, so each line is searched for the marks W:
    // and E:, and lines with other marks pass.
    for (const QString &line : output.split('\n', Qt::SkipEmptyParts)) {
        const QString verdictLine = line.trimmed();
        QVERIFY2(!verdictLine.startsWith("W:") && !verdictLine.startsWith("E:"),
                 qPrintable(output));
    }
}

void tst_Install::manPageNamesTheInstalledLists() {
    QFETCH(Installation, installation);
    const QString page = installation.at("share/man/man6/ternolax.6");
    // The adjacent literals join into one, so the page must hold the name and version together
    // inside one pair of quotes.
    QVERIFY(contents(page).contains("\"Ternolax " TERNOLAX_VERSION "\""));

    TOOL_OR_SKIP(groff, "groff", "groff-base");
    QString output;
    // -z drops the formatted page and -ww turns on all warnings, so whatever is printed is a
    // complaint.
    const int verdict = run(groff, {"-ww", "-z", "-man", "-Tutf8", page}, &output);
    QVERIFY2(verdict == 0 && output.isEmpty(), qPrintable(output));

    // As a reader sees it: plain text, one line per paragraph.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The width keeps the sentence with the path on one line. At the usual width it could be
    // broken at a blank, and the search below would miss it.
    environment.insert("MANWIDTH", "1000");
    TOOL_OR_SKIP(man, "man", "man-db");
    // -E ascii keeps the hyphens of the options as plain characters, so that "--version" can be
    // found as typed. -l reads the page from its path and not from the manual's folders.
    QVERIFY(run(man, {"-E", "ascii", "-l", page}, &output, environment) == 0);
    const QString lists = installation.prefix + "/share/ternolax";
    QVERIFY2(output.contains("The lists installed with the game are in " + lists + ";"),
             qPrintable(output));
    for (const char *option : {"-v, --version", "-h, --help"})
        QVERIFY2(output.contains(option), qPrintable(output));
}

// The installed game's help, with no display, names the installed lists,
// found from where the game was installed.
void tst_Install::helpNamesTheInstalledLists() {
    QFETCH(Installation, installation);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With QT_QPA_PLATFORM removed too, no platform chosen for the test run can hide a need for a
    // display.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    QString output;
    QCOMPARE(run(installation.at("bin/ternolax"), {"--help"}, &output, environment), 0);
    // Unlike in the menu entry and the man page, the stage belongs here: the game runs from below
    // it and reports the folder it finds from there.
    const QString lists = installation.stage + installation.prefix + "/share/ternolax";
    // The path has to fill a line of its own, indented by two blanks, so a longer path that only
    // contains this one does not match.
    QVERIFY2(output.contains("\n  " + lists + "\n"), qPrintable(output));
}

// No GUI application object is made, so the checks of images and colours run without a display as
// well.
QTEST_GUILESS_MAIN(tst_Install)
#include "tst_install.moc"
