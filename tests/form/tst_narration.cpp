// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/Narration.h"
#include "ui/Announcer.h"
#include "ui/Components.h"

#include <QTest>

#include <memory>

using namespace Unit1;

// Checks the sentence a game event turns into, building only the labels that a narration reads.
// For each data row init() makes a fresh board with the message line and the letter cells, the
// test sets the message, tells the event and compares what the announcer holds, and cleanup()
// deletes the board. The metatype declaration lets a GameEvent pass through the data table to
// QFETCH.
Q_DECLARE_METATYPE(Unit1::GameEvent)

// What a listener is told of each event, from the event and a few labels
// alone: no form is built.
class tst_Narration : public QObject {
    Q_OBJECT

private slots:
    void init();
    // The labels are children of the board and die with it. m_message and m_cells then dangle
    // until init() fills them again for the next row.
    void cleanup() { m_board.reset(); }
    void eachEventIsToldInAFewWords_data();
    void eachEventIsToldInAFewWords();

private:
    ui::Label *label(const ui::Caption &caption, bool shown) const;

    std::unique_ptr<QWidget> m_board;
    ui::Label *m_message = nullptr;
    std::vector<const ui::Label *> m_cells;
};

// The board owns the new label, so init() must have made m_board first; with a null parent the
// label would belong to nobody.
ui::Label *tst_Narration::label(const ui::Caption &caption, bool shown) const {
    auto *label = new ui::Label(m_board.get());
    label->setCaption(caption);
    label->setVisible(shown);
    return label;
}

void tst_Narration::init() {
    m_board = std::make_unique<QWidget>();
    m_message = label("", false);
    m_cells.clear();
    for (const char letter : QByteArray("BALL_")) { // a word of four, and a cell beyond it
        ui::Label *cell = label(ui::Caption(1, letter), true);
        cell->setBlankMark("_");
        m_cells.push_back(cell);
    }
    // A child's isVisible() is true only while its parent is shown too, so without this step the
    // labels would all count as hidden.
    m_board->show();
}

void tst_Narration::eachEventIsToldInAFewWords_data() {
    QTest::addColumn<GameEvent>("event");
    QTest::addColumn<QByteArray>("message"); // the message line, shown unless empty
    QTest::addColumn<QString>("told");       // empty: nothing is told

    const GameEvent win = Guess{.letter = "B", .hit = true, .won = true, .letters = 4};
    QTest::newRow("a theme") << GameEvent(ThemeChosen{4}) << QByteArray() << "A word of 4 letters.";
    QTest::newRow("one letter") << GameEvent(NextWord{1}) << QByteArray() << "A word of 1 letter.";
    QTest::newRow("every word played")
        << GameEvent(NextWord{3}) << QByteArray("GameOver!") << "GameOver! A word of 3 letters.";
    QTest::newRow("a load that failed") << GameEvent(ThemeChosen{0}) << QByteArray() << "";
    QTest::newRow("a hit") << GameEvent(Guess{.letter = "A", .hit = true, .letters = 4})
                           << QByteArray() << "A is in the word.";
    QTest::newRow("a mistake") << GameEvent(Guess{.letter = "Q", .mistake = true, .letters = 4})
                               << QByteArray() << "Q is not in the word.";
    QTest::newRow("a win, with the word read from its cells")
        << win << QByteArray("YOU ARE THE BEST!!!")
        << "B is in the word: BALL. YOU ARE THE BEST!!!";
    // With letters at 0 and neither hit nor mistake set, only the message line is left to tell.
    QTest::newRow("a win on no word") << GameEvent(Guess{.letter = "A", .won = true})
                                      << QByteArray("YOU ARE THE BEST!!!") << "YOU ARE THE BEST!!!";
    QTest::newRow("a press that changed nothing")
        << GameEvent(Guess{.letter = "A", .letters = 4}) << QByteArray() << "";
    QTest::newRow("the menu") << GameEvent(BackToMenu{}) << QByteArray() << "Choose the theme:";
    QTest::newRow("a step of the collapse") << GameEvent(LossStep{10, 4}) << QByteArray() << "";
    // Step 12 joins the banner without its padding, the heading and the first 4 cells; the fifth
    // cell's "_" must not follow BALL.
    QTest::newRow("the loss, as the word is revealed")
        << GameEvent(LossStep{12, 4}) << QByteArray() << "LOSER! The word was BALL.";
}

void tst_Narration::eachEventIsToldInAFewWords() {
    QFETCH(GameEvent, event);
    QFETCH(QByteArray, message);
    QFETCH(QString, told);

    m_message->setCaption(message);
    m_message->setVisible(!message.isEmpty());
    ui::Announcer announcer(m_board.get());
    Narration narration({.prompt = label("Choose the theme:", true),
                         .message = m_message,
                         .banner = label("            LOSER!        ", true),
                         .heading = label("The word was", true),
                         .cells = m_cells},
                        announcer);
    // An earlier announcement tells silence apart from an empty one: an event that says nothing
    // must leave "(before)" standing.
    announcer.announce(QStringLiteral("(before)"));
    narration.tell(event);
    QCOMPARE(announcer.message(), told.isEmpty() ? QStringLiteral("(before)") : told);
}

QTEST_MAIN(tst_Narration)
#include "tst_narration.moc"
