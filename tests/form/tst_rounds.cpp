// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FormSuite.h"
#include "support/TestMain.h"

#include <stdexcept>

using namespace Unit1;

namespace {

// Plays rounds through the form's buttons and checks the game's global state against what the
// board shows. A test queues a draw in m_game->random before the click that uses it, then reads
// the word number, the marks in Used, the score and the cells. Next and Menu are shown by hand
// before they are clicked, which stands in for playing a round to its end. For loads that fail,
// the tests compare the reported text and ask failedLoadFault() about the board left behind.
QByteArray blanks(int n) {
    return QByteArray(n, '_');
}

} // namespace

// Starting a theme, the next word, the menu, and loads that fail.
class tst_Rounds : public FormSuite {
    Q_OBJECT

private slots:
    void themeClickStartsARound_data();
    void themeClickStartsARound();
    void nextWordKeepsTheScoreAndHidesALongerWord();
    void resetBoardRestoresTheStartingBoard();
    void menuKeepsTheScoreUntilTheNextTheme();
    void marksCarryAcrossThemes();
    void allWordsUsedSaysGameOver();
    void failedThemeLoad_data();
    void failedThemeLoad();
    void failedNextLoadLeavesTheWayOn();
    void nextWordWithoutAThemeReadsNothing();
    void doubleClickPressesOneButton_data();
    void doubleClickPressesOneButton();

private:
    void prepare() override;
    void setScore(int wins, int losses);
};

// The order of the words matters: a draw counts from 0 and word numbers from 1, so draw 2 on
// Body.txt gives word 3, ELBOW. CROCODILE is longer than the other words, which leaves cells to
// hide when one of them follows.
void tst_Rounds::prepare() {
    QVERIFY(m_game->writeList("Animals.txt", wordList({"CROCODILE", "HORSE", "CAT"})));
    QVERIFY(m_game->writeList("Body.txt", wordList({"ARM", "KNEE", "ELBOW", "HAND"})));
    QVERIFY(m_game->writeList("Clothes.txt", wordList({"HAT", "SCARF"})));
    QVERIFY(m_game->writeList("Comp.txt", wordList({"MOUSE", "DISK"})));
    QVERIFY(m_game->writeList("Nature.txt", wordList({"TREE", "RIVER"})));
}

// The score as a few finished rounds would leave it.
void tst_Rounds::setScore(int wins, int losses) {
    Wins = wins;
    Losses = losses;
    form().Label22->setCaption(ui::decimal(wins));
    form().Label23->setCaption(ui::decimal(losses));
}

void tst_Rounds::themeClickStartsARound_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("draw");
    QTest::addColumn<QByteArray>("word");

    QTest::newRow("Animals") << "Button27" << 1 << 0 << QByteArray("CROCODILE");
    QTest::newRow("Body") << "Button28" << 2 << 2 << QByteArray("ELBOW");
    QTest::newRow("Clothes") << "Button29" << 3 << 1 << QByteArray("SCARF");
    QTest::newRow("Computers reads Comp.txt") << "Button30" << 4 << 0 << QByteArray("MOUSE");
    QTest::newRow("Nature") << "Button31" << 5 << 0 << QByteArray("TREE");
}

void tst_Rounds::themeClickStartsARound() {
    QFETCH(QString, button);
    QFETCH(int, theme);
    QFETCH(int, draw);
    QFETCH(QByteArray, word);
    // The score starts away from 0, so that the zeros checked below can only come from the theme
    // click.
    setScore(4, 2);
    m_game->random.push(draw);

    click(qobject_cast<QWidget *>(form().FindComponent(button)));

    QVERIFY(m_game->reports.isEmpty());
    QCOMPARE(Theme, theme);
    QCOMPARE(WordNo, draw + 1);
    QCOMPARE(Used[draw + 1], 1);
    // The word lies in Letters from index 1: for SCARF, WordLen is 5 and the bytes compared are
    // Letters[1] to Letters[5].
    QCOMPARE(QByteArray(&Letters[1], WordLen), word);
    QCOMPARE(m_game->shownCells(), blanks(word.size()));
    QVERIFY(!form().Panel1->isVisible());
    QCOMPARE(Wins, 0);
    QCOMPARE(Losses, 0);
    QCOMPARE(form().Label22->caption(), QByteArray("0"));
    QCOMPARE(form().Label23->caption(), QByteArray("0"));
    QCOMPARE(ThemeFiles[4], std::string("Comp.txt"));
}

void tst_Rounds::nextWordKeepsTheScoreAndHidesALongerWord() {
    m_game->random.push(0); // CROCODILE
    click(form().Button27);
    QCOMPARE(m_game->shownCells(), blanks(9));
    // This has to follow the theme click, which puts the score back to 0.
    setScore(3, 1);

    m_game->random.push(1); // HORSE
    form().Next->show();    // as at the end of a round
    click(form().Next);

    QCOMPARE(QByteArray(&Letters[1], WordLen), QByteArray("HORSE"));
    QCOMPARE(m_game->shownCells(), blanks(5));
    // CROCODILE used nine cells and HORSE needs five, so cells 6 to 9 must be hidden again.
    for (int i = 6; i <= 9; ++i)
        QVERIFY(!form().labelNo(i)->isVisible());
    // Draw 1 starts at word 2, which is unmarked, so nothing is skipped although word 1 is marked.
    QCOMPARE(WordNo, 2);
    QCOMPARE(Skipped, 0);
    QCOMPARE(Wins, 3);
    QCOMPARE(Losses, 1);
    QCOMPARE(form().Label22->caption(), QByteArray("3"));
    QCOMPARE(form().Label23->caption(), QByteArray("1"));
    QVERIFY(!form().Next->isVisible());
}

void tst_Rounds::resetBoardRestoresTheStartingBoard() {
    m_game->random.push(0);
    click(form().Button27);

    // A board as a lost round leaves it, and then some.
    TForm1 &f = form();
    f.Label3->setCaption("O");
    f.Button5->setEnabled(false);
    f.Button26->setEnabled(false);
    f.Palka->hide();
    f.Palka2->hide();
    f.Rope->hide();
    f.Palka3->setTop(240);
    f.Shape1->setTop(146);
    for (Shape *shape : {f.Shape1, f.Shape7, f.Shape13, f.Shape17})
        shape->show();
    for (Label *label : {f.Label15, f.Label17, f.Label18})
        label->show();
    f.Label14->hide();
    f.Label14->setCaption("6");
    f.Medal->show();
    f.Menu->show();
    // A Qt timer fires only from the event loop, which does not run before ResetBoard(), so Tick
    // still holds the 12 set below when the reset begins.
    f.Timer1->setEnabled(true);
    Mistakes = 6;
    Revealed = 4;
    Tick = 12;
    Skipped = 3;

    f.ResetBoard();

    for (int i = 1; i <= kLetterCells; ++i) {
        const Label *cell = f.labelNo(i);
        QCOMPARE(cell->caption(), QByteArray("_"));
        QVERIFY(!cell->isVisible());
    }
    for (int i = 1; i <= kLetterKeys; ++i)
        QVERIFY(f.buttonNo(i)->isEnabled());
    for (int i = 1; i <= kNumberedShapes; ++i)
        QVERIFY(!f.shapeNo(i)->isVisible());
    // The list's type is spelled out because these members point to different classes, from which
    // a bare brace list could not deduce one.
    for (QWidget *hidden :
         std::initializer_list<QWidget *>{f.Label15, f.Label17, f.Label18, f.Next, f.Menu, f.Medal})
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    for (QWidget *shown : std::initializer_list<QWidget *>{f.Palka, f.Palka2, f.Palka3, f.Rope,
                                                           f.Label14, f.Label16})
        QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
    QCOMPARE(f.Shape1->y(), 56);
    QCOMPARE(f.Palka3->y(), 208);
    QCOMPARE(f.Label14->caption(), QByteArray("0"));
    QVERIFY(!f.Timer1->isActive());
    QCOMPARE(Mistakes, 0);
    QCOMPARE(Revealed, 0);
    QCOMPARE(Tick, 0);
    QCOMPARE(WordLen, 0);
    QCOMPARE(Skipped, 0);
    QCOMPARE(Theme, 1); // the theme and the marks stay
    QCOMPARE(Used[1], 1);
}

void tst_Rounds::menuKeepsTheScoreUntilTheNextTheme() {
    m_game->random.push(0);
    click(form().Button27);
    setScore(2, 5);

    form().Menu->show();
    click(form().Menu);
    QVERIFY(form().Panel1->isVisible());
    QVERIFY(!form().Label1->isVisible());
    QCOMPARE(form().Label22->caption(), QByteArray("2"));
    QCOMPARE(form().Label23->caption(), QByteArray("5"));

    m_game->random.push(1);
    click(form().Button28);
    QCOMPARE(form().Label22->caption(), QByteArray("0"));
    QCOMPARE(form().Label23->caption(), QByteArray("0"));
    QCOMPARE(m_game->shownCells(), blanks(4)); // KNEE
}

// Used holds marks by number, not by theme. CROCODILE marks 1 and KNEE marks 2, so the next search
// in Body.txt, starting at 1, passes over both and stops at 3. ARM is skipped although it was
// never played.
void tst_Rounds::marksCarryAcrossThemes() {
    m_game->random.push(0); // Animals, word 1
    click(form().Button27);
    form().Menu->show();
    click(form().Menu);
    m_game->random.push(1); // Body, word 2
    click(form().Button28);

    m_game->random.push(0); // starts at 1: 1 and 2 are marked
    form().Next->show();
    click(form().Next);
    QCOMPARE(WordNo, 3);
    QCOMPARE(Skipped, 2);
    QCOMPARE(QByteArray(&Letters[1], WordLen), QByteArray("ELBOW"));
}

void tst_Rounds::allWordsUsedSaysGameOver() {
    for (int k = 1; k <= game::kWordsPerList; ++k)
        Used[k] = 1;
    m_game->random.push(0);
    click(form().Button28);
    // A theme click gives no "GameOver!" even with every number marked; only the Next click below
    // does. A hidden label and an empty one both pass.
    QVERIFY(!form().Label17->isVisible() || form().Label17->caption().isEmpty());

    m_game->random.push(2); // every number marked: the start's word is replayed
    form().Next->show();
    click(form().Next);
    QCOMPARE(Skipped, 12);
    QCOMPARE(WordNo, 3);
    QCOMPARE(m_game->shownCells(), blanks(5)); // ELBOW
    QVERIFY(form().Label17->isVisible());
    QCOMPARE(form().Label17->caption(), QByteArray("GameOver!"));
}

void tst_Rounds::failedThemeLoad_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("draw");
    QTest::addColumn<QString>("report");

    QTest::newRow("missing list") << "Button31" << 0 << "File not found.";
    QTest::newRow("list is a folder") << "Button28" << 0 << "File access denied.";
    // HIPPOPOTAMUSES has 14 letters, one more than the limit named in the report.
    QTest::newRow("word too long")
        << "Button27" << 0 << "Word 1 in Animals.txt is longer than 13 letters.";
    // Draw 11 asks for word 12, while prepare() gave Clothes.txt only HAT and SCARF.
    QTest::newRow("line past the end") << "Button29" << 11 << "Word 12 in Clothes.txt is empty.";
}

void tst_Rounds::failedThemeLoad() {
    QFETCH(QString, button);
    QFETCH(int, draw);
    QFETCH(QString, report);
    // The broken lists are all set up for every row, and the row's button picks the one to load.
    // Body.txt must be removed before a folder can take its name.
    QVERIFY(QFile::remove(m_game->dir.filePath("Nature.txt")));
    QVERIFY(QFile::remove(m_game->dir.filePath("Body.txt")));
    QVERIFY(QDir(m_game->dir.path()).mkdir("Body.txt"));
    QVERIFY(m_game->writeList("Animals.txt", wordList({"HIPPOPOTAMUSES"})));
    setScore(1, 1);
    m_game->random.push(draw);

    click(qobject_cast<QWidget *>(form().FindComponent(button)));

    QCOMPARE(m_game->reports, QStringList{report});
    // The steps before the load keep their effect; the board offers the way on.
    QVERIFY(!form().Panel1->isVisible());
    QCOMPARE(form().Label22->caption(), QByteArray("0"));
    QCOMPARE(Wins, 0);
    // The number stays marked although its word could not be loaded, so a failed load uses it up.
    QCOMPARE(Used[draw + 1], 1);
    QCOMPARE(m_game->failedLoadFault(), QString());
}

// Every word used, and the list gone: no message line, not even
// "GameOver!", only the way on from a reset board.
void tst_Rounds::failedNextLoadLeavesTheWayOn() {
    m_game->random.push(0);
    click(form().Button27);
    QVERIFY(QFile::remove(m_game->dir.filePath("Animals.txt")));
    for (int k = 1; k <= game::kWordsPerList; ++k)
        Used[k] = 1;
    // A piece of the figure is put on the board, so that finding it hidden below shows the reset
    // took place despite the failed load.
    form().Shape1->show();

    m_game->random.push(1);
    form().Next->show();
    click(form().Next);

    QCOMPARE(m_game->reports, QStringList{"File not found."});
    QCOMPARE(Skipped, 12);
    QVERIFY(!form().Shape1->isVisible());
    QCOMPARE(m_game->failedLoadFault(), QString());
}

void tst_Rounds::nextWordWithoutAThemeReadsNothing() {
    // Theme is still 0: there is no list to read, whatever lies in the folder.
    m_game->random.push(0);
    try {
        // The handler is called directly so that its exception reaches this catch; Qt does not
        // support exceptions passing through its event delivery, as they would after a real click.
        form().NextClick(form().Next);
        QFAIL("a next word was loaded without a theme");
    } catch (const std::runtime_error &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("No theme has been chosen yet"));
    }
    QCOMPARE(m_game->failedLoadFault(), QString());
}

void tst_Rounds::doubleClickPressesOneButton_data() {
    QTest::addColumn<QString>("button");
    // The second press lands on a letter key the panel uncovered.
    QTest::newRow("Nature") << "Button31";
    // The second press lands on "Animals", on the panel "Menu" brought back.
    QTest::newRow("Menu") << "Menu";
}

// A double-click leaves the board as one click does: the second press
// presses nothing the first click uncovered.
void tst_Rounds::doubleClickPressesOneButton() {
    QFETCH(QString, button);
    auto play = [&](bool twice) {
        QVERIFY(restart());
        QVERIFY(m_game->writeList("Animals.txt", wordList({"CROCODILE", "HORSE"})));
        QVERIFY(m_game->writeList("Nature.txt", wordList({"TREE", "RIVER"})));
        m_game->random.push(0);
        if (button == "Menu") {
            click(form().Button27);
            form().Menu->show(); // as at the end of a round
        }
        auto *pressed = qobject_cast<QWidget *>(form().FindComponent(button));
        // The point is taken before the press, while the button is still in place, and in the
        // form's coordinates, because the events go to the window.
        const QPoint at = pressed->mapTo(&form(), pressed->rect().center());
        // Events sent to the window let Qt look up the widget under the point for each press. Sent
        // to the button itself, the second press could not land on what the first one uncovered.
        if (twice)
            QTest::mouseDClick(form().windowHandle(), Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {}, at);
    };
    play(false);
    const QStringList once = m_game->board();
    // A QVERIFY that fails inside the lambda returns from the lambda only, so the test has to ask
    // here whether to go on.
    QVERIFY(!QTest::currentTestFailed());
    play(true);
    // For "Menu", a second press that reached "Animals" would start a round and hide the panel, so
    // the two boards would differ.
    QCOMPARE(m_game->board(), once);
}

TERNOLAX_TEST_MAIN(tst_Rounds)
#include "tst_rounds.moc"
