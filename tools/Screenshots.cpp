// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Renders the game's window offscreen at four moments of play and saves them
// as PNG pictures: the theme menu, a round in play, a win and the end of a
// loss. The real handlers play a short game on word lists of its own.
//
//   ternolax_screenshots [folder]     (default: docs)

#include "app/Application.h"
#include "form/GameState.h"
#include "form/TForm1.h"
#include "game/FixedRandom.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>

using namespace Unit1;

namespace {

void writeWordList(const QString &dir, const char *name, const QByteArray &lines) {
    QFile file(QDir(dir).filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::WriteOnly) || file.write(lines) != lines.size())
        throw std::runtime_error("cannot write the word list " + file.fileName().toStdString());
}

// Clicks the letter keys of `letters` in turn.
void guess(TForm1 &form, const char *letters) {
    for (const char *c = letters; *c; ++c)
        form.buttonNo(*c - 'A' + 1)->click();
}

void save(TForm1 &form, const QString &folder, const char *name) {
    QCoreApplication::processEvents();
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    if (!form.grab().save(path))
        throw std::runtime_error("cannot save " + path.toStdString());
    std::printf("%s\n", qPrintable(path));
}

// A picture of the wrong moment is worse than none.
void expect(bool reached, const char *moment) {
    if (!reached)
        throw std::logic_error(std::string("the game did not reach ") + moment);
}

void playAndShoot(TForm1 &form, const QString &folder) {
    save(form, folder, "menu.png");

    form.Button27->click(); // Animals: GIRAFFE
    guess(form, "GEORUS");  // three right, three wrong
    expect(Mistakes == 3 && Revealed == 3, "a round in play");
    save(form, folder, "play.png");

    guess(form, "IAF");
    expect(Wins == 1, "a win");
    save(form, folder, "win.png");

    form.Next->click(); // MONKEY
    guess(form, "MBCDHJL");
    form.Timer1->setEnabled(false); // the loss sequence, stepped to its end
    for (int step = 1; step <= kWordRevealedTick; ++step)
        form.Timer1Timer(form.Timer1);
    expect(Losses == 1 && form.Label18->isVisible(), "the end of a loss");
    save(form, folder, "loss.png");
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    // The pictures' folder, taken before the game moves to its word lists.
    const QString folder =
        QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs")).absolutePath();
    int failures = 0;
    app.setErrorReporter([&failures](const QString &, const QString &message) {
        std::fprintf(stderr, "error: %s\n", qPrintable(message));
        ++failures;
    });
    try {
        QTemporaryDir lists;
        writeWordList(lists.path(), "Animals.txt", "GIRAFFE\r\nMONKEY\r\n");
        if (!QDir().mkpath(folder) || !QDir::setCurrent(lists.path()))
            throw std::runtime_error("cannot prepare the folders");

        game::FixedRandom draws{0, 1}; // word 1, then word 2: the same words every time
        setRandomSource(&draws);
        TForm1 form;
        Form1 = &form;
        form.show();
        playAndShoot(form, folder);
        setRandomSource(nullptr);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
