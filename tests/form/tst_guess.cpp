// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FormSuite.h"
#include "support/TestMain.h"

using namespace Unit1;

namespace {

// Losing means the sixth mistake has been made and Timer1 is running, while Losses is still 0.
enum class Outcome { Playing, Won, Losing };

} // namespace

// Lets QtTest carry an Outcome in a data column; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Outcome)

// Guesses on the letter keys, played with real clicks.
class tst_Guess : public FormSuite {
    Q_OBJECT

private slots:
    void guesses_data();
    void guesses();
    void aWinShowsTheFreedFigureAndLocksTheKeys();
    void aFailedLoadTakesNoGuess();

private:
    Button *key(char letter) { return m_game->key(letter); }
    // Starts Animals with `word` as its only word.
    void start(const QByteArray &word);
    QString shownParts() const;
};

// The draw is queued before the click that uses it, and 0 picks the first line. A failed check
// here leaves only start(), so the calling test still runs on.
void tst_Guess::start(const QByteArray &word) {
    QVERIFY(m_game->writeList("Animals.txt", word + "\r\n"));
    m_game->random.push(0);
    click(form().Button27);
    QVERIFY(m_game->reports.isEmpty());
}

// Gives the numbers of the visible parts in ascending order, so parts 1 to 3 read "123" and a gap
// would show as a missing digit.
QString tst_Guess::shownParts() const {
    QString parts;
    for (int i = 1; i <= kFigureParts; ++i) {
        if (m_game->form->shapeNo(i)->isVisible())
            parts += QString::number(i);
    }
    return parts;
}

void tst_Guess::guesses_data() {
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QByteArray>("cells");
    QTest::addColumn<int>("revealed");
    QTest::addColumn<int>("mistakes");
    QTest::addColumn<QString>("parts");
    QTest::addColumn<Outcome>("outcome");

    QTest::newRow("BALL: L shows both") << QByteArray("BALL") << QByteArray("L")
                                        << QByteArray("__LL") << 2 << 0 << "" << Outcome::Playing;
    // L fills two cells, then B and A one each, which makes 4 revealed. The win shows all six
    // parts although no mistake was made.
    QTest::newRow("BALL: then B and A win")
        << QByteArray("BALL") << QByteArray("LBA") << QByteArray("BALL") << 4 << 0 << "123456"
        << Outcome::Won;
    QTest::newRow("2 to 3 shows the left arm")
        << QByteArray("CAT") << QByteArray("XYZ") << QByteArray("___") << 0 << 3 << "123"
        << Outcome::Playing;
    // X and Y miss and A hits, so the mistakes stay at 2 and no third part appears.
    QTest::newRow("a right letter counts nothing")
        << QByteArray("CAT") << QByteArray("XYA") << QByteArray("_A_") << 1 << 2 << "12"
        << Outcome::Playing;
    QTest::newRow("win after mistakes") << QByteArray("CAT") << QByteArray("XCYTA")
                                        << QByteArray("CAT") << 3 << 2 << "123456" << Outcome::Won;
    QTest::newRow("sixth wrong letter")
        << QByteArray("CAT") << QByteArray("BDEFGH") << QByteArray("___") << 0 << 6 << "123456"
        << Outcome::Losing;
    // The A key does not match the small a: C and T reveal two cells, A counts as mistake 1, and
    // the middle cell stays blank.
    QTest::newRow("lower case is never revealed")
        << QByteArray("CaT") << QByteArray("CTA") << QByteArray("C_T") << 2 << 1 << "1"
        << Outcome::Playing;
    // C and T hit, then A, B, D, E, F and G miss, which makes the six mistakes of a loss. The
    // small a can never be filled, so this word cannot be won.
    QTest::newRow("lower case: only a loss ends it")
        << QByteArray("CaT") << QByteArray("CTABDEFG") << QByteArray("C_T") << 2 << 6 << "123456"
        << Outcome::Losing;
}

void tst_Guess::guesses() {
    QFETCH(QByteArray, word);
    QFETCH(QByteArray, keys);
    QFETCH(QByteArray, cells);
    QFETCH(int, revealed);
    QFETCH(int, mistakes);
    QFETCH(QString, parts);
    QFETCH(Outcome, outcome);
    start(word);

    for (char letter : keys) {
        click(key(letter));
        // Checked after each click, so a right letter must disable its key just as a wrong one
        // does.
        QVERIFY2(!key(letter)->isEnabled(), "a used key stays enabled");
    }

    QCOMPARE(m_game->shownCells(), cells);
    QCOMPARE(Revealed, revealed);
    QCOMPARE(Mistakes, mistakes);
    QCOMPARE(form().Label14->caption(), ui::decimal(mistakes));
    QCOMPARE(shownParts(), parts);
    // The exact count of 1 needs Wins to be 0 when the row begins.
    QCOMPARE(Wins, outcome == Outcome::Won ? 1 : 0);
    // Label17 must be visible and carry the winning text at once; either one alone does not count
    // as a win.
    QCOMPARE(form().Label17->isVisible() && form().Label17->caption() == "YOU ARE THE BEST!!!",
             outcome == Outcome::Won);
    QCOMPARE(form().Timer1->isActive(), outcome == Outcome::Losing);
    QCOMPARE(form().Next->isVisible(), outcome == Outcome::Won);
    QCOMPARE(Losses, 0); // a loss is counted by the sequence, not at the mistake
    int enabledKeys = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        enabledKeys += key(letter)->isEnabled() ? 1 : 0;
    // While the round goes on only the used keys are off: after C, T and A, 23 remain. This holds
    // because no row repeats a letter in its keys. A win or a coming loss turns off all 26.
    QCOMPARE(enabledKeys, outcome == Outcome::Playing ? 26 - int(keys.size()) : 0);
}

void tst_Guess::aWinShowsTheFreedFigureAndLocksTheKeys() {
    start("OX");
    click(key('O'));
    click(key('X'));

    TForm1 &f = form();
    QCOMPARE(f.Label22->caption(), QByteArray("1"));
    for (QWidget *shown : std::initializer_list<QWidget *>{f.Medal, f.Next, f.Menu, f.Label17})
        QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
    // The win takes away the gallows pieces and the two labels, even though no mistake was made in
    // this round.
    for (QWidget *hidden : std::initializer_list<QWidget *>{f.Palka, f.Palka2, f.Palka3, f.Rope,
                                                            f.Label14, f.Label16})
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));

    // Clicks after the win change nothing: no second win, no mistake, no loss.
    for (char letter : QByteArray("ABCDEFGH"))
        click(key(letter));
    // None of A to H is in OX, so eight live keys would have passed six mistakes and started
    // Timer1.
    QCOMPARE(Wins, 1);
    QCOMPARE(f.Label22->caption(), QByteArray("1"));
    QCOMPARE(Mistakes, 0);
    QVERIFY(!f.Timer1->isActive());
    QVERIFY(!f.Udar->isVisible());

    // The next round takes guesses again.
    QVERIFY(m_game->writeList("Animals.txt", "OX\r\nYAK\r\n"));
    // A draw of 1 picks the second line, YAK. Its A stands in the middle, so the click below
    // proves both that the new word was loaded and that the keys work again.
    m_game->random.push(1);
    click(f.Next);
    QVERIFY(key('A')->isEnabled());
    click(key('A'));
    QCOMPARE(m_game->shownCells(), QByteArray("_A_"));
}

// An empty line gives no word to guess: the load is refused, and no key
// takes a click, so nothing can win the round the load never started.
void tst_Guess::aFailedLoadTakesNoGuess() {
    // start() would fail here, as it demands an empty report list, so the steps are written out.
    // The draw of 0 lands on the empty line, and CAT below it is not taken instead.
    QVERIFY(m_game->writeList("Animals.txt", "\r\nCAT\r\n"));
    m_game->random.push(0);
    click(form().Button27);
    // The report counts words from 1, so draw 0 is named as word 1.
    QCOMPARE(m_game->reports, QStringList{"Word 1 in Animals.txt is empty."});

    for (char letter : QByteArray("EQ"))
        click(key(letter));
    QCOMPARE(m_game->failedLoadFault(), QString());
    // Neither a win nor a mistake may be counted: E and Q are not in CAT either, so a click that
    // got through would have no hit to hide behind.
    QCOMPARE(Wins, 0);
    QCOMPARE(Mistakes, 0);
    QCOMPARE(form().Label22->caption(), QByteArray("0"));
    QCOMPARE(shownParts(), QString());
}

TERNOLAX_TEST_MAIN(tst_Guess)
#include "tst_guess.moc"
