// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FormSuite.h"
#include "support/TestMain.h"

#include <QDir>

#include <algorithm>
#include <random>

using namespace Unit1;

namespace {

constexpr int kRounds = 10000;
constexpr int kRoundsPerRepaint = 100;
constexpr int kLossSteps = 12;
constexpr int kNatureTheme = 5;
const char *const kListNames[] = {"Animals.txt", "Body.txt", "Clothes.txt", "Comp.txt",
                                  "Nature.txt"};

// Lists of every kind a player may leave: plain words, words no key can
// complete, an empty line (word 5 of Body.txt), an over-long line (word 7 of
// Clothes.txt), a short list with a Ctrl-Z tail, and Nature.txt, its lines
// ended CR CR LF, which comes and goes while the game runs.
QByteArray listOf(int theme) {
    switch (theme) {
    case 1:
        return wordList({"CAT", "HORSE", "ZEBRA", "EAGLE", "RABBIT", "TIGER", "MONKEY", "SNAKE",
                         "HIPPOPOTAMUSE", "GIRAFFE", "LION", "PENGUIN"});
    case 2:
        return "ARM\r\nknee\r\nR2D2\nELBOW \r\n\r\nHAND\rFOOT\r\n" + QByteArray("A\0B", 3) +
               "\r\n\xc0\xe9Z\r\nTOE\r\nLEG\r\nNECK\r\n";
    case 3:
        return wordList({"HAT", "SCARF", "COAT", "SOCK", "SHOE", "GLOVE", "OVERCOATLINING", "BELT",
                         "DRESS", "SKIRT", "TIE", "VEST"});
    case 4:
        return "MOUSE\r\nDISK\r\nCA\x1a"
               "BLE AND MORE\r\nCPU\r\nRAM\x1a";
    default:
        return wordList({"TREE", "RIVER", "ROSE", "SUN", "MOON", "RAIN", "SNOW", "LEAF", "ROCK",
                         "SEA", "SKY", "WIND"})
            .replace("\r\n", "\r\r\n");
    }
}

class SeededRandom : public game::RandomSource {
public:
    int below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(m_engine); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_engine); }
    std::mt19937 &engine() { return m_engine; }

private:
    std::mt19937 m_engine{20240607};
};

// What a load of word k of a theme's list above gives: the word, or the
// report the player reads.
struct ExpectedWord {
    ExpectedWord() = default;
    ExpectedWord(const QByteArray &word, const QString &report = {})
        : word(word)
        , report(report) {}

    QByteArray word;
    QString report; // empty when the load succeeds
};

ExpectedWord empty(const char *list, int wordNo) {
    return {{}, QString("Word %1 in %2 is empty.").arg(wordNo).arg(list)};
}

// clang-format off
const ExpectedWord kExpectedWords[kThemes][game::kWordsPerList] = {
    {{"CAT"}, {"HORSE"}, {"ZEBRA"}, {"EAGLE"}, {"RABBIT"}, {"TIGER"}, {"MONKEY"}, {"SNAKE"},
     {"HIPPOPOTAMUSE"}, {"GIRAFFE"}, {"LION"}, {"PENGUIN"}},
    {{"ARM"}, {"knee"}, {"R2D2"}, {"ELBOW "}, empty("Body.txt", 5), {"HAND"}, {"FOOT"},
     {QByteArray("A\0B", 3)}, {"\xc0\xe9Z"}, {"TOE"}, {"LEG"}, {"NECK"}},
    {{"HAT"}, {"SCARF"}, {"COAT"}, {"SOCK"}, {"SHOE"}, {"GLOVE"},
     {"", "Word 7 in Clothes.txt is longer than 13 letters."}, {"BELT"}, {"DRESS"}, {"SKIRT"},
     {"TIE"}, {"VEST"}},
    {{"MOUSE"}, {"DISK"}, {"CA"}, {"CPU"}, {"RAM"}, empty("Comp.txt", 6), empty("Comp.txt", 7),
     empty("Comp.txt", 8), empty("Comp.txt", 9), empty("Comp.txt", 10), empty("Comp.txt", 11),
     empty("Comp.txt", 12)},
    {{"TREE"}, {"RIVER"}, {"ROSE"}, {"SUN"}, {"MOON"}, {"RAIN"}, {"SNOW"}, {"LEAF"}, {"ROCK"},
     {"SEA"}, {"SKY"}, {"WIND"}},
};
// clang-format on

int openDescriptors() {
    return int(QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

} // namespace

// Ten thousand rounds in one process through the real handlers: theme
// clicks, guesses, wins, losses stepped through the timer, "Next Word",
// "Menu", lists that fail to load. The state is checked after every step.
class tst_Soak : public FormSuite {
    Q_OBJECT

private slots:
    void tenThousandRounds();

private:
    void prepare() override;
    Button *key(char letter) { return m_game->key(letter); }

    void playRound();
    void press(Button *button);
    void startRound();
    void chooseTheme();
    void toggleNature();
    bool checkLoaded();
    void guessUntilTheRoundEnds();
    void stepTheLoss();
    void checkWon();
    void checkLost();
    void checkScore();
    void checkCells(const QByteArray &expected);

    SeededRandom m_random;
    ExpectedWord m_expected;
    bool m_byNext = false; // the round was asked for with "Next Word"
    int m_wins = 0;        // since the theme was chosen
    int m_losses = 0;      // since the theme was chosen
    int m_reports = 0;
    struct {
        int themes = 0, nexts = 0, menus = 0, wins = 0, losses = 0, failedLoads = 0;
    } m_count;
};

void tst_Soak::prepare() {
    setRandomSource(&m_random);
    for (int theme = 1; theme <= kThemes; ++theme)
        QVERIFY(m_game->writeList(kListNames[theme - 1], listOf(theme)));
}

void tst_Soak::tenThousandRounds() {
    const int descriptors = openDescriptors();
    const auto children = form().children().size();

    for (int round = 1; round <= kRounds && !QTest::currentTestFailed(); ++round) {
        playRound();
        // Let the window repaint now and then, while the timer is stopped
        // (every round would triple the run time).
        if (round % kRoundsPerRepaint == 0 && !form().Timer1->isActive())
            QCoreApplication::processEvents();
    }
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(openDescriptors(), descriptors);
    QCOMPARE(form().children().size(), children);
    // Every road was taken, and often.
    for (int count : {m_count.themes, m_count.nexts, m_count.menus, m_count.wins, m_count.losses,
                      m_count.failedLoads})
        QVERIFY(count > 200);
}

// A round that failed to load is over at once: its "Next Word" and "Menu"
// lead to the next one.
void tst_Soak::playRound() {
    startRound();
    if (!QTest::currentTestFailed() && checkLoaded() && !QTest::currentTestFailed())
        guessUntilTheRoundEnds();
}

// A player can click only what is shown, enabled and not under the panel.
void tst_Soak::press(Button *button) {
    QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->objectName()));
    button->click();
}

void tst_Soak::startRound() {
    if (m_random.chance(0.05))
        toggleNature();
    m_byNext = false;
    if (form().Panel1->isVisible()) {
        chooseTheme();
    } else if (m_random.chance(0.2)) {
        press(form().Menu);
        ++m_count.menus;
        QVERIFY(form().Panel1->isVisible());
        QVERIFY(!form().Timer1->isActive());
        QCOMPARE(Tick, 0);
        checkScore(); // kept under the panel until the next theme
        chooseTheme();
    } else {
        press(form().Next);
        ++m_count.nexts;
        m_byNext = true;
    }
}

void tst_Soak::chooseTheme() {
    const int theme = 1 + m_random.below(kThemes);
    press(form().buttonNo(26 + theme));
    ++m_count.themes;
    m_wins = m_losses = 0;
    QCOMPARE(Theme, theme);
}

// Nature.txt is deleted, or written back.
void tst_Soak::toggleNature() {
    const QString path = m_game->dir.filePath(kListNames[kNatureTheme - 1]);
    if (QFile::exists(path))
        QVERIFY(QFile::remove(path));
    else
        QVERIFY(m_game->writeList(kListNames[kNatureTheme - 1], listOf(kNatureTheme)));
}

// Returns whether a round started.
bool tst_Soak::checkLoaded() {
    const bool natureMissing =
        Theme == kNatureTheme && !QFile::exists(m_game->dir.filePath(kListNames[Theme - 1]));
    m_expected =
        natureMissing ? ExpectedWord{{}, "File not found."} : kExpectedWords[Theme - 1][WordNo - 1];
    const bool failed = !m_expected.report.isEmpty();
    if (failed) {
        ++m_reports;
        ++m_count.failedLoads;
    }
    [&] {
        QCOMPARE(m_game->reports.size(), m_reports);
        if (failed)
            QCOMPARE(m_game->reports.back(), m_expected.report);

        QVERIFY(!form().Panel1->isVisible());
        QVERIFY(!WordFile.isOpen());
        QVERIFY(WordNo >= 1 && WordNo <= game::kWordsPerList);
        QCOMPARE(Used[WordNo], 1);
        QVERIFY(
            std::all_of(Used.begin(), Used.end(), [](int mark) { return mark == 0 || mark == 1; }));
        // The board as the reset left it.
        QVERIFY(!form().Timer1->isActive());
        QCOMPARE(Tick, 0);
        QCOMPARE(Mistakes, 0);
        QCOMPARE(Revealed, 0);
        QCOMPARE(form().Shape1->y(), 56);
        QCOMPARE(form().Palka3->y(), 208);
        for (QWidget *hidden :
             std::initializer_list<QWidget *>{form().Medal, form().Shape1, form().Label15})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        checkScore();
        if (failed) {
            QCOMPARE(m_game->failedLoadFault(), QString());
            return;
        }
        QCOMPARE(QByteArray(&Letters[1], WordLen), m_expected.word);
        checkCells(QByteArray(WordLen, '_'));
        QVERIFY(!form().Next->isVisible() && !form().Menu->isVisible());
        // Once every word number is marked, each next word says so.
        if (m_byNext) {
            QCOMPARE(form().Label17->isVisible(), Skipped == game::kWordsPerList);
            if (Skipped == game::kWordsPerList)
                QCOMPARE(form().Label17->caption(), QByteArray("GameOver!"));
        }
    }();
    return !failed;
}

// Letter keys in a random order, the word's own letters first in about half
// the rounds, until a win locks the keys or the sixth mistake starts the timer.
void tst_Soak::guessUntilTheRoundEnds() {
    QByteArray order;
    if (m_random.chance(0.5))
        order = m_expected.word;
    QByteArray alphabet("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    std::shuffle(alphabet.begin(), alphabet.end(), m_random.engine());
    order += alphabet;

    for (char letter : order) {
        if (form().Next->isVisible() || form().Timer1->isActive())
            break;
        if (letter < 'A' || letter > 'Z' || !key(letter)->isEnabled())
            continue;
        press(key(letter));
        QVERIFY(Mistakes >= 0 && Mistakes <= kMaxMistakes);
        QVERIFY(Revealed >= 0 && Revealed <= WordLen);
        QCOMPARE(form().Label14->caption(), ui::decimal(Mistakes));
    }
    if (form().Timer1->isActive())
        stepTheLoss();
    else
        checkWon();
}

void tst_Soak::checkWon() {
    ++m_wins;
    ++m_count.wins;
    QVERIFY(form().Next->isVisible() && form().Menu->isVisible() && form().Medal->isVisible());
    QVERIFY(!form().Palka->isVisible());
    QCOMPARE(form().Label17->caption(), QByteArray("YOU ARE THE BEST!!!"));
    QCOMPARE(Revealed, WordLen);
    for (int i = 1; i <= kLetterKeys; ++i)
        QVERIFY(!form().buttonNo(i)->isEnabled());
    checkCells(m_expected.word);
    checkScore();
}

// The timer's place is taken by the test: twelve steps, after which the
// timer has stopped, and sometimes a few more calls, which change nothing.
void tst_Soak::stepTheLoss() {
    QCOMPARE(Mistakes, kMaxMistakes);
    const int steps = kLossSteps + m_random.below(4);
    for (int step = 1; step <= steps; ++step) {
        QCOMPARE(form().Next->isVisible(), step > kLossSteps); // shown at the last step
        form().Timer1Timer(form().Timer1);
        QCOMPARE(Tick, step);
        QCOMPARE(form().Timer1->isActive(), step < kLossSteps);
        if (step == 10) {
            ++m_losses;
            ++m_count.losses;
            checkScore();
        }
        if (step == kLossSteps - 1)
            QVERIFY(!form().Udar->isVisible());
    }
    checkLost();
}

void tst_Soak::checkLost() {
    QVERIFY(form().Next->isVisible() && form().Menu->isVisible());
    QVERIFY(form().Shape17->isVisible() && form().Label15->isVisible());
    QCOMPARE(form().Shape1->y(), 146);
    for (int i = 1; i <= kLetterKeys; ++i)
        QVERIFY(!form().buttonNo(i)->isEnabled());
    checkCells(m_expected.word);
    checkScore();
}

void tst_Soak::checkScore() {
    QCOMPARE(Wins, m_wins);
    QCOMPARE(Losses, m_losses);
    QCOMPARE(form().Label22->caption(), ui::decimal(m_wins));
    QCOMPARE(form().Label23->caption(), ui::decimal(m_losses));
}

// The cells shown are exactly the word's first WordLen cells, with these captions.
void tst_Soak::checkCells(const QByteArray &expected) {
    QVERIFY(WordLen >= 0 && WordLen <= kLetterCells);
    for (int i = 1; i <= kLetterCells; ++i) {
        Label *cell = form().labelNo(i);
        QCOMPARE(cell->isVisible(), i <= WordLen);
        if (i <= WordLen)
            QCOMPARE(cell->caption(), QByteArray(1, expected[i - 1]));
    }
}

TERNOLAX_TEST_MAIN(tst_Soak)
#include "tst_soak.moc"
