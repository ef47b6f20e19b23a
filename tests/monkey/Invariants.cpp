// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey/Invariants.h"

#include "monkey/Game.h"

#include <array>

using namespace Unit1;

namespace monkey {

namespace {

// Letters counts from 1, so the copy starts at Letters[1]. The length is clamped because messages
// may quote the word before cellsSpellTheWord has checked WordLen: a WordLen of -3 gives an empty
// word, and one above kLetterCells gives kLetterCells letters.
QByteArray word() {
    return QByteArray(&Letters[1], qBound(0, WordLen, kLetterCells));
}

// The first line two boards differ in, as "was -> is".
QString firstDifference(const QStringList &was, const QStringList &is) {
    // Runs to the longer board's length; value() gives an empty string past the end, so boards "a"
    // and "a", "b" differ as "" -> "b".
    for (qsizetype i = 0; i < qMax(was.size(), is.size()); ++i) {
        const QString a = was.value(i), b = is.value(i);
        if (a != b)
            return QStringLiteral("\"%1\" -> \"%2\"").arg(a, b);
    }
    return {};
}

// A theme button started a round during the step: the panel was shown and a
// word was drawn.
bool themeStarted(const Step &step) {
    // A load that fails counts as a start too, since expected is then set and carries the report.
    return step.before.panelShown && step.expected.has_value();
}

// Judges only steps that found the panel shown. Either it stays, and then neither the board nor
// the reports may change, or it goes, and then a word must have been drawn.
QString panelCoversTheBoard(const Step &step) {
    if (!step.before.panelShown)
        return {};
    if (step.after.panelShown) {
        if (step.after.board != step.before.board)
            return "beneath the shown panel " +
                   firstDifference(step.before.board, step.after.board);
        // stateOf cuts the reports off the board, so the comparison above cannot see them.
        // Game::apply clears them before each event, so whatever stands here came from this one.
        const QStringList &reports = step.game.harness().reports;
        return reports.isEmpty() ? QString()
                                 : "beneath the shown panel, reported " + reports.join(" | ");
    }
    return themeStarted(step) ? QString() : QStringLiteral("the panel went without a theme button");
}

QString countLabelsShowTheCounts(const Step &step) {
    const TForm1 &form = step.game.form();
    const std::array<std::tuple<const Label *, int, const char *>, 3> counts{{
        {form.Label22, Wins, "Wins"},
        {form.Label23, Losses, "Losses"},
        {form.Label14, Mistakes, "Mistakes"},
    }};
    for (const auto &[label, count, name] : counts) {
        if (label->caption() != ui::decimal(count))
            return QStringLiteral("%1 is %2, its label shows \"%3\"")
                .arg(QLatin1String(name))
                .arg(count)
                .arg(QString::fromLatin1(label->caption()));
    }
    return {};
}

QString winsRiseOnlyForAWholeWord(const Step &step) {
    const int was = step.before.wins;
    // From 3 wins, staying at 3 passes, 0 passes only when a theme button started a round, 4 goes
    // on to the word check below, and 2 or 5 is broken.
    if (Wins == was || (Wins == 0 && themeStarted(step)))
        return {};
    if (Wins != was + 1)
        return QStringLiteral("Wins went from %1 to %2").arg(was).arg(Wins);
    // With no letters the loop below would not run at all, and the win would pass unchecked.
    if (WordLen < 1)
        return QStringLiteral("a win with no word");
    for (int i = 1; i <= WordLen; ++i) {
        const Label *shown = step.game.form().labelNo(i);
        // Stricter than cellsSpellTheWord, which lets a cell show "_": at a win each cell must
        // show its own letter.
        if (!shown->isVisible() || shown->caption() != QByteArray(1, Letters[i]))
            return QStringLiteral("a win on \"%1\" with cell %2 showing \"%3\"")
                .arg(QString::fromLatin1(word()))
                .arg(i)
                .arg(QString::fromLatin1(shown->caption()));
    }
    return {};
}

QString lossesRiseOnlyAtTheCountingStep(const Step &step) {
    const int was = step.before.losses;
    if (Losses == was || (Losses == 0 && themeStarted(step)))
        return {};
    if (Losses != was + 1)
        return QStringLiteral("Losses went from %1 to %2").arg(was).arg(Losses);
    // Action::Tick is the kind of event, while the bare Tick is the game's own step counter, read
    // after the beat. The loss must therefore come with the beat that leaves the counter at
    // kLossCountedTick.
    if (step.event.action != Action::Tick || Tick != kLossCountedTick)
        return QStringLiteral("a loss counted at step %1").arg(Tick);
    return {};
}

QString cellsSpellTheWord(const Step &step) {
    // Comes first because WordLen bounds the reads of Letters below. Zero is allowed and means
    // that every cell must be hidden.
    if (WordLen < 0 || WordLen > kLetterCells)
        return QStringLiteral("WordLen is %1").arg(WordLen);
    for (int i = 1; i <= kLetterCells; ++i) {
        const Label *shown = step.game.form().labelNo(i);
        // Holds both ways: with WordLen 5, cells 1 to 5 must be shown and all later ones hidden.
        if (shown->isVisible() != (i <= WordLen))
            return QStringLiteral("cell %1 is %2 with WordLen %3")
                .arg(i)
                .arg(shown->isVisible() ? "shown" : "hidden")
                .arg(WordLen);
        const QByteArray caption = shown->caption();
        if (i <= WordLen && caption != "_" && caption != QByteArray(1, Letters[i]))
            return QStringLiteral("cell %1 shows \"%2\" in \"%3\"")
                .arg(i)
                .arg(QString::fromLatin1(caption), QString::fromLatin1(word()));
    }
    return {};
}

// Before the loss sequence moves them, parts 1 to Mistakes hang on the
// standing gallows; a won round shows the whole figure, freed, with its
// medal.
QString figureShowsTheMistakes(const Step &step) {
    const TForm1 &form = step.game.form();
    if (Mistakes < 0 || Mistakes > kMaxMistakes)
        return QStringLiteral("Mistakes is %1").arg(Mistakes);
    // The range of Mistakes is checked at every step, but the places and visibility below hold
    // only while the step counter is 0.
    if (Tick > 0)
        return {};
    const bool won = form.Medal->isVisible();
    for (int i = 1; i <= kNumberedShapes; ++i) {
        // With 2 mistakes and no medal, Shape1 and Shape2 must show; with the medal, all up to
        // kFigureParts must. Shapes numbered above kFigureParts stay hidden in both cases.
        const bool part = i <= kFigureParts && (won || i <= Mistakes);
        // The message names what was seen, the opposite of part: a shape that should show is
        // reported as hidden.
        if (form.shapeNo(i)->isVisible() != part)
            return QStringLiteral("Shape%1 is %2 with %3 mistakes%4")
                .arg(i)
                .arg(part ? "hidden" : "shown")
                .arg(Mistakes)
                .arg(won ? ", won" : "");
    }
    for (const Shape *gallows : {form.Palka, form.Palka2, form.Palka3, form.Rope}) {
        // The gallows must show exactly when the round is not won, so equal values are the broken
        // case.
        if (gallows->isVisible() == won)
            return gallows->objectName() + (won ? " stands by the freed figure" : " is gone");
    }
    if (form.Udar->isVisible() || form.Shape1->y() != 56 || form.Palka3->y() != 208)
        return QStringLiteral("the scene has moved before the loss sequence");
    return {};
}

QString failedLoadOffersOnlyTheWayOn(const Step &step) {
    // The failure is checked at the step that caused it, and again after each later event for as
    // long as the board has neither word nor panel.
    const bool failed = step.expected && !step.expected->report.isEmpty();
    // Every way to a board with no word and no panel is a failed load.
    if (!failed && (step.after.panelShown || WordLen != 0))
        return {};
    return step.game.harness().failedLoadFault();
}

// The shown panel covers the whole board: all but itself and what lies on it.
bool beneathTheShownPanel(const TForm1 &form, const QWidget *widget) {
    // Needed beside isVisible(), which in Qt stays true for a widget that another one merely
    // covers.
    return form.Panel1->isVisible() && widget != form.Panel1 && !form.Panel1->isAncestorOf(widget);
}

QString focusRestsOnlyWhereItCanBeUsed(const Step &step) {
    const TForm1 &form = step.game.form();
    const QWidget *focus = form.focusWidget();
    // No focus, or focus on the form itself, means no component holds it, so there is nothing to
    // judge.
    if (!focus || focus == &form)
        return {};
    const char *why = !focus->isVisible()                 ? "hidden"
                      : !focus->isEnabled()               ? "disabled"
                      : beneathTheShownPanel(form, focus) ? "covered"
                                                          : nullptr;
    return why ? QStringLiteral("the focus rests on %1, which is %2")
                     .arg(focus->objectName(), QLatin1String(why))
               : QString();
}

QString timerRunsOnlyDuringTheLossSequence(const Step &step) {
    const bool running = step.game.form().Timer1->isActive();
    // Broken in either direction: a timer that stands during the sequence is as wrong as one that
    // runs before the last mistake or once kWordRevealedTick is reached.
    if (running != (Mistakes == kMaxMistakes && Tick < kWordRevealedTick))
        return QStringLiteral("the timer %1 with %2 mistakes at step %3")
            .arg(running ? "runs" : "stands")
            .arg(Mistakes)
            .arg(Tick);
    return {};
}

QString anEventPressesOneButtonAtMost(const Step &step) {
    // Game::apply zeroes the count before each event. Only the form's own buttons add to it, so a
    // click on the error box's OK is not counted.
    if (step.game.pressesInLastEvent() > 1)
        return QStringLiteral("one event pressed %1 buttons").arg(step.game.pressesInLastEvent());
    return {};
}

// Only a load reports, and only what its list gives: the word, or the
// list's error with its exact text.
QString onlyListErrorsAreReported(const Step &step) {
    const QStringList &added = step.game.harness().reports;
    if (!step.expected) {
        return added.isEmpty()
                   ? QString()
                   : "reported with no word drawn: " + added.join(QStringLiteral(" | "));
    }
    // The draw count runs on through the whole game, hence the difference. It is checked first
    // because expected describes a single load.
    if (step.game.draws() - step.drawsBefore > 1)
        return QStringLiteral("one event drew %1 words").arg(step.game.draws() - step.drawsBefore);
    const Load &load = *step.expected;
    // Whole lists are compared, so a good load must report nothing and a failed one exactly one
    // text; the same error reported twice is broken.
    if (added != (load.report.isEmpty() ? QStringList() : QStringList{load.report}))
        return QStringLiteral("word %1 of %2 reported \"%3\", not \"%4\"")
            .arg(WordNo)
            .arg(listFileName(Theme), added.join(QStringLiteral(" | ")), load.report);
    // Checked after failed loads too, so what they leave as the word must match load.word.
    if (word() != load.word)
        return QStringLiteral("word %1 of %2 read \"%3\", not \"%4\"")
            .arg(WordNo)
            .arg(listFileName(Theme), QString::fromLatin1(word()), QString::fromLatin1(load.word));
    return {};
}

// Qt's painting threads come and go with a wake-up descriptor each
// (anon_inode:[eventfd]); the game opens files, never one of those.
QString noDescriptorStaysOpen(const Step &step) {
    if (WordFile.isOpen())
        return QStringLiteral("the word list is still open");
    QStringList opened;
    for (const QString &fd : step.after.descriptors) {
        // Entries are compared as whole "fd -> target" texts, so a number open at the start that
        // now refers to something else counts as newly opened.
        if (!step.game.openAtStart().contains(fd) && !fd.endsWith(QLatin1String("[eventfd]")))
            opened << fd;
    }
    return opened.isEmpty() ? QString() : "open: " + opened.join(QStringLiteral(", "));
}

// The order here is the order of checking. A new invariant needs the size raised with it; a size
// larger than the list would leave entries with null function pointers.
constexpr std::array<NamedInvariant, 12> kInvariants{{
    {"panelCoversTheBoard", &panelCoversTheBoard},
    {"anEventPressesOneButtonAtMost", &anEventPressesOneButtonAtMost},
    {"countLabelsShowTheCounts", &countLabelsShowTheCounts},
    {"winsRiseOnlyForAWholeWord", &winsRiseOnlyForAWholeWord},
    {"lossesRiseOnlyAtTheCountingStep", &lossesRiseOnlyAtTheCountingStep},
    {"cellsSpellTheWord", &cellsSpellTheWord},
    {"figureShowsTheMistakes", &figureShowsTheMistakes},
    {"failedLoadOffersOnlyTheWayOn", &failedLoadOffersOnlyTheWayOn},
    {"focusRestsOnlyWhereItCanBeUsed", &focusRestsOnlyWhereItCanBeUsed},
    {"timerRunsOnlyDuringTheLossSequence", &timerRunsOnlyDuringTheLossSequence},
    {"onlyListErrorsAreReported", &onlyListErrorsAreReported},
    {"noDescriptorStaysOpen", &noDescriptorStaysOpen},
}};

} // namespace

// Copies the game's globals, so a State taken before an event keeps its values while the game
// moves on.
State stateOf(const Game &game) {
    State state;
    // The board without the event's reports, which follow it.
    state.board = game.harness().board();
    // Drops as many lines from the end as there are reports. Left in, the last event's reports
    // would look like a board change once the next event clears them.
    state.board.resize(state.board.size() - game.harness().reports.size());
    state.panelShown = game.form().Panel1->isVisible();
    state.wins = Wins;
    state.losses = Losses;
    state.descriptors = openDescriptors();
    return state;
}

std::span<const NamedInvariant> invariants() {
    // The span only refers to kInvariants, which lives as long as the program, so callers may keep
    // it.
    return kInvariants;
}

} // namespace monkey
