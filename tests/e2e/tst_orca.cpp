// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The built game heard through the real screen reader, Orca, and played by
// keys alone, the way a blind player plays it: the theme menu reviewed line
// by line (Orca's flat review), a round started, a miss, the board
// reviewed, a hit, the win, "Next Word", a lost round to its end, "Menu",
// and the menu reviewed again. One scripted session; the tests check what
// Orca said.

#include "OrcaSession.h"
#include "support/ExecOnXvfb.h"
#include "support/GameOnDisplay.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

XvfbDisplay *display = nullptr;

// Every word of every list: the miss A is the first key, the hits Z and Y
// the last two, so each is a Tab or a Shift+Tab away.
constexpr const char *kWord = "YZ";
constexpr int kMaxLines = 20; // more would be a review that never ends

// The theme menu, line by line.
const QStringList kMenu = {"Choose the theme:", "Animals",   "Body",
                           "Clothes",           "Computers", "Nature"};

// A key press, or none, and what Orca is heard to say after it.
struct Step {
    QString keys, awaited;
};

const QString kTold = QStringLiteral("notification "); // how Orca says a notification

} // namespace

class tst_Orca : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theStartSaysThePromptWithTheFocusedButton();
    void theMenuReadsAsThePromptAndTheThemes_data();
    void theMenuReadsAsThePromptAndTheThemes();
    void aRoundReadsItsCellsCountsAndPicture();
    void eachNotificationIsSaidAsWritten();
    void cleanupTestCase();

private:
    void play(const QList<Step> &steps);
    // Flat review from the window's top, line by line, to its last line.
    QStringList reviewLines();
    // The notifications' texts, as Orca said them.
    QStringList told() const;

    QTemporaryDir m_dir;
    std::unique_ptr<OrcaSession> m_orca;
    QStringList m_start, m_menu, m_board, m_menuAgain;
};

void tst_Orca::initTestCase() {
    if (!display->isRunning())
        QSKIP(qPrintable(display->failure()));
    if (const QString missing = OrcaSession::missingProgram(); !missing.isEmpty())
        QSKIP(qPrintable(missing + " is not installed (scripts/setup.sh test installs it)"));
    QVERIFY(m_dir.isValid());
    const QString words = m_dir.filePath("words");
    QVERIFY(QDir().mkpath(words));
    QVERIFY(writeWordLists(words, kWord));
    m_orca = std::make_unique<OrcaSession>(display->name(), m_dir.filePath("session"));
    QVERIFY2(m_orca->start(), qPrintable(m_orca->failure()));
    QVERIFY2(m_orca->startGame(TERNOLAX_BINARY, words), qPrintable(m_orca->failure()));
    m_start = m_orca->await("Animals push button");
    QVERIFY2(!m_start.isEmpty(), qPrintable(m_orca->failure()));

    m_menu = reviewLines();
    // Each key waits for what it brings: a notification, or the button the
    // focus comes to. The notifications' texts are checked at the end.
    play({{"space", kTold}, {"Tab", "A push button"}, {"space", kTold}});
    m_board = reviewLines();
    play({{"shift+Tab", "Z push button"},
          {"space", kTold},
          {"shift+Tab", "Y push button"},
          {"space", kTold},
          {"Tab", "Next Word push button"},
          {"space", kTold}});
    for (const char *letter : {"A", "B", "C", "D", "E", "F"})
        play({{"Tab", QString("%1 push button").arg(letter)}, {"space", kTold}});
    // After the sixth miss, the collapse; at its end the word is told.
    play({{QString(), "The word was"},
          {"Tab", "Next Word push button"},
          {"Tab", "Menu push button"},
          {"space", kTold}});
    m_menuAgain = reviewLines();
}

void tst_Orca::cleanupTestCase() {
    if (m_orca)
        qInfo().noquote() << "Orca said:\n " << m_orca->said().join("\n  ");
    m_orca.reset(); // stops the game, Orca, the speech and the bus
}

void tst_Orca::play(const QList<Step> &steps) {
    for (const Step &step : steps) {
        if (QTest::currentTestFailed())
            return;
        const QStringList said = step.keys.isEmpty() ? m_orca->await(step.awaited)
                                                     : m_orca->press(step.keys, step.awaited);
        QVERIFY2(!said.isEmpty(), qPrintable(m_orca->failure()));
    }
}

QStringList tst_Orca::reviewLines() {
    if (QTest::currentTestFailed())
        return {};
    std::optional<QStringList> line = m_orca->command("Insert+KP_Home", "KP_Home");
    QStringList lines;
    for (int i = 0; line && !line->isEmpty() && i < kMaxLines; ++i) {
        lines << *line;
        line = m_orca->command("KP_Page_Up", "KP_Page_Up"); // the next line
    }
    [&] { QVERIFY2(line, qPrintable(m_orca->failure())); }();
    return lines;
}

// At start the player hears where the focus is: the menu's prompt with the
// focused theme.
void tst_Orca::theStartSaysThePromptWithTheFocusedButton() {
    const auto prompt = std::ranges::find_if(
        m_start, [](const QString &said) { return said.startsWith("Choose the theme:"); });
    const auto button = std::ranges::find(m_start, QString("Animals push button."));
    QVERIFY2(prompt != m_start.end() && button != m_start.end(), qPrintable(m_start.join(" | ")));
    QVERIFY2(prompt < button, qPrintable(m_start.join(" | ")));
}

void tst_Orca::theMenuReadsAsThePromptAndTheThemes_data() {
    QTest::addColumn<int>("review");
    QTest::newRow("at start") << 0;
    QTest::newRow("back from a round") << 1;
}

// Nothing beneath the menu is read at the menu: neither a board object nor
// the notification carrier.
void tst_Orca::theMenuReadsAsThePromptAndTheThemes() {
    QFETCH(int, review);
    QCOMPARE(review == 0 ? m_menu : m_menuAgain, kMenu);
}

// After a miss on YZ: the cells, the counts, the picture, each on a line of
// its own. The counts and the picture tell what the news leaves out; the
// news itself is no line of the board.
void tst_Orca::aRoundReadsItsCellsCountsAndPicture() {
    const QString board = m_board.join(" | ");
    for (const char *line : {"Right: 0 Wrong: 0", "The gallows with head.", "Mistakes: 1",
                             "blank blank", "A B C D E F G H I J K L M"})
        QVERIFY2(m_board.contains(QString::fromLatin1(line)),
                 qPrintable(QString("no line \"%1\" in: %2").arg(line, board)));
    for (const QString &news : told())
        QVERIFY2(!board.contains(news), qPrintable(QString("\"%1\" in: %2").arg(news, board)));
}

QStringList tst_Orca::told() const {
    QStringList told;
    for (const QString &said : m_orca->said()) {
        if (said.startsWith(kTold))
            told << said.mid(kTold.size());
    }
    return told;
}

void tst_Orca::eachNotificationIsSaidAsWritten() {
    const QStringList expected = {
        "A word of 2 letters.",  "A is not in the word.",
        "Z is in the word.",     "Y is in the word: YZ. YOU ARE THE BEST!!!",
        "A word of 2 letters.",  "A is not in the word.",
        "B is not in the word.", "C is not in the word.",
        "D is not in the word.", "E is not in the word.",
        "F is not in the word.", "LOSER! The word was YZ.",
        "Choose the theme:",
    };
    QCOMPARE(told(), expected);
}

int main(int argc, char *argv[]) {
    return execBesideXvfb<tst_Orca>(argc, argv, display);
}

#include "tst_orca.moc"
