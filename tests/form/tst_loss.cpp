// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FormSuite.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QThread>

using namespace Unit1;

// The timed collapse after the sixth mistake.
class tst_Loss : public FormSuite {
    Q_OBJECT

private slots:
    void stepsOneByOne();
    void realTimerTakesAtLeastTwelveIntervals();
    void lateTimerEventsAdvanceOneStepEach();
    void aLaterLossStartsAgainAtStepOne_data();
    void aLaterLossStartsAgainAtStepOne();

private:
    void prepare() override;
    void loseRound(); // six wrong letters on CAT, the "A" guessed first
    QStringList shownScene() const;
};

void tst_Loss::prepare() {
    QVERIFY(m_game->writeList("Animals.txt", wordList({"CAT", "CAT"})));
    m_game->random.push(0);
    click(form().Button27);
}

void tst_Loss::loseRound() {
    for (const char *name :
         {"Button1", "Button2", "Button4", "Button5", "Button6", "Button7", "Button8"})
        click(qobject_cast<QWidget *>(form().FindComponent(name))); // A, then B D E F G H
    QCOMPARE(Mistakes, 6);
    QVERIFY(form().Timer1->isActive());
}

// The scene's components that are shown, by name.
QStringList tst_Loss::shownScene() const {
    QStringList shown;
    for (QObject *component : m_game->form->components()) {
        const QString name = component->objectName();
        const bool scene = qobject_cast<Shape *>(component) || name == "Label15" ||
                           name == "Label18" || name == "Next" || name == "Menu";
        if (scene && static_cast<QWidget *>(component)->isVisible())
            shown << name;
    }
    shown.sort();
    return shown;
}

// The test takes the timer's place: no event reaches the loop while it
// steps, and the timer is seen to stop itself at step 12.
void tst_Loss::stepsOneByOne() {
    loseRound();

    struct Step {
        QStringList show, hide;
        int palka3Top, headTop, losses;
    };
    const Step steps[] = {
        {{}, {}, 240, 56, 0},
        {{"Shape7"}, {"Shape5"}, 240, 56, 0},
        {{"Shape8"}, {"Shape6"}, 240, 56, 0},
        {{"Shape9"}, {"Shape3"}, 240, 56, 0},
        {{"Shape10"}, {"Shape4"}, 240, 56, 0},
        {{"Shape11"}, {"Shape2"}, 240, 56, 0},
        {{"Shape12"}, {"Palka2"}, 240, 56, 0},
        {{}, {"Rope"}, 240, 88, 0},
        {{}, {}, 240, 88, 0},
        {{"Udar", "Shape13", "Shape14", "Shape15", "Shape16", "Label15"}, {"Palka"}, 240, 88, 1},
        {{"Shape17"}, {"Udar", "Shape13", "Shape14", "Shape15", "Shape16"}, 240, 88, 1},
        {{"Label18", "Next", "Menu"}, {}, 240, 146, 1},
        {{}, {}, 240, 146, 1}, // 13 and later, were they ever called, change nothing
        {{}, {}, 240, 146, 1},
    };

    QStringList expected = shownScene();
    QCOMPARE(expected, QStringList({"Palka", "Palka2", "Palka3", "Rope", "Shape1", "Shape2",
                                    "Shape3", "Shape4", "Shape5", "Shape6"}));
    int tick = 0;
    for (const Step &step : steps) {
        if (++tick <= 12)
            QCOMPARE(m_game->shownCells(), QByteArray("_A_"));
        form().Timer1Timer(form().Timer1);
        QCOMPARE(Tick, tick);
        QCOMPARE(form().Timer1->isActive(), tick < 12);
        for (const QString &name : step.hide)
            expected.removeAll(name);
        expected << step.show;
        expected.sort();
        QCOMPARE(shownScene(), expected);
        QCOMPARE(form().Palka3->y(), step.palka3Top);
        QCOMPARE(form().Shape1->y(), step.headTop);
        QCOMPARE(Losses, step.losses);
        QCOMPARE(form().Label23->caption(), ui::decimal(step.losses));
    }
    // The guessed letter kept, the rest revealed; the keys stay locked.
    QCOMPARE(m_game->shownCells(), QByteArray("CAT"));
    QVERIFY(!form().Button3->isEnabled());
}

void tst_Loss::realTimerTakesAtLeastTwelveIntervals() {
    QElapsedTimer clock;
    clock.start();
    loseRound();
    QTRY_VERIFY_WITH_TIMEOUT(form().Next->isVisible(), 10000);
    QVERIFY2(clock.elapsed() >= 12 * 200, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(Losses, 1);
    QCOMPARE(m_game->shownCells(), QByteArray("CAT"));
    QVERIFY2(!form().Timer1->isActive(), "the timer runs on after step 12");
}

// The loop is busy for 700 ms right after the sixth mistake, three and a
// half intervals: the late event still gives one step, not a burst that
// catches up, and each later event gives one more, a full interval on.
void tst_Loss::lateTimerEventsAdvanceOneStepEach() {
    QList<int> stepPerEvent;
    QElapsedTimer sinceFirstStep;
    connect(form().Timer1, &QTimer::timeout, this, [&] {
        if (stepPerEvent.isEmpty())
            sinceFirstStep.start();
        stepPerEvent << Tick; // the handler, connected first, has run
    });
    loseRound();
    QThread::msleep(700);

    QTRY_VERIFY_WITH_TIMEOUT(form().Next->isVisible(), 10000);
    const qint64 lastStepAt = sinceFirstStep.elapsed();
    QCOMPARE(stepPerEvent, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // Qt starts the beat afresh from a late event: steps 2 to 12 take at
    // least eleven intervals after step 1 (a few milliseconds of rounding
    // allowed).
    QVERIFY2(lastStepAt >= 11 * 200 - 5, qPrintable(QString::number(lastStepAt)));
    QVERIFY(!form().Timer1->isActive());
}

void tst_Loss::aLaterLossStartsAgainAtStepOne_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Next Word") << "Next";
    QTest::newRow("Menu") << "Menu";
}

void tst_Loss::aLaterLossStartsAgainAtStepOne() {
    QFETCH(QString, way);
    loseRound();
    form().Timer1->stop();
    for (int i = 0; i < 15; ++i)
        form().Timer1Timer(form().Timer1);

    m_game->random.push(0);
    click(qobject_cast<QWidget *>(form().FindComponent(way)));
    if (way == "Menu") {
        m_game->random.push(0);
        click(form().Button27);
    }
    // The gallows stands again, with no figure.
    QCOMPARE(shownScene(), QStringList({"Palka", "Palka2", "Palka3", "Rope"}));
    QCOMPARE(form().Palka3->y(), 208);
    QCOMPARE(form().Shape1->y(), 56);
    QCOMPARE(Tick, 0);

    loseRound();
    form().Timer1->stop();
    form().Timer1Timer(form().Timer1);
    QCOMPARE(Tick, 1);
    QCOMPARE(form().Palka3->y(), 240);
    QVERIFY(form().Shape5->isVisible());
    QCOMPARE(Losses, way == "Menu" ? 0 : 1);
}

TERNOLAX_TEST_MAIN(tst_Loss)
#include "tst_loss.moc"
