// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey/EventSource.h"

#include "form/FormDescription.h"
#include "form/GameState.h"

using namespace Unit1;

namespace monkey {

namespace {

const ComponentRow *rowNamed(const char *name) {
    for (const ComponentRow &row : formDescription()) {
        if (qstrcmp(row.name, name) == 0)
            return &row;
    }
    return nullptr;
}

// The capital letters of the current word.
QByteArray lettersOfTheWord() {
    QByteArray letters;
    for (int i = 1; i <= WordLen && i <= kLetterCells; ++i) {
        if (Letters[i] >= 'A' && Letters[i] <= 'Z')
            letters += Letters[i];
    }
    return letters;
}

} // namespace

// The mix: clicks and keys most, enough beats to see every loss through,
// a box answered now and then, and a list swapped now and then.
Event EventSource::next() {
    Event event;
    event.draw = below(12);
    const int roll = below(1000);
    if (roll < 330) {
        event.action = Action::Click;
        event.at = below(2) ? onComponent() : anywhere();
    } else if (roll < 410) {
        event.action = Action::DoubleClick;
        event.at = below(4) ? onComponent() : anywhere();
    } else if (roll < 660) {
        event.action = Action::Key;
        event.key = anyKey();
    } else if (roll < 910) {
        event.action = Action::Tick;
    } else if (roll < 950) {
        event.action = Action::Answer;
    } else {
        event.action = Action::Swap;
        event.list = 1 + below(5);
        // Half of the swaps mend a list, so rounds go on being played.
        event.variant = below(2) ? Variant::Good : Variant(1 + below(kVariants - 1));
    }
    return event;
}

QPoint EventSource::anywhere() {
    return {below(kClientWidth), below(kClientHeight)};
}

// A point on a component: a letter key most often, and then the word's own
// letters more often than chance, so rounds are won as well as lost.
QPoint EventSource::onComponent() {
    const int roll = below(100);
    if (roll < 55) {
        const QByteArray word = lettersOfTheWord();
        const char letter = !word.isEmpty() && below(5) < 2 ? word.at(below(int(word.size())))
                                                            : char('A' + below(26));
        return inside(qPrintable(QStringLiteral("Button%1").arg(letter - 'A' + 1)));
    }
    if (roll < 67)
        return inside("Next");
    if (roll < 77)
        return inside("Menu");
    if (roll < 92)
        return inside(qPrintable(QStringLiteral("Button%1").arg(27 + below(5))));
    const auto rows = formDescription();
    const ComponentRow &row = rows[std::size_t(below(int(rows.size())))];
    return row.kind == Kind::Timer ? anywhere() : inside(row.name);
}

// A point within the component's design place, on the window. The panel
// stands at the window's corner, so its children's places are the window's.
QPoint EventSource::inside(const char *name) {
    const ComponentRow *row = rowNamed(name);
    const Bounds &b = row->bounds;
    const QPoint at(b.left + below(qMax(1, b.width)), b.top + below(qMax(1, b.height)));
    return {qBound(0, at.x(), kClientWidth - 1), qBound(0, at.y(), kClientHeight - 1)};
}

int EventSource::anyKey() {
    const int roll = below(100);
    if (roll < 20)
        return Qt::Key_Tab;
    if (roll < 30)
        return Qt::Key_Backtab;
    if (roll < 50) {
        constexpr int arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        return arrows[below(4)];
    }
    if (roll < 70)
        return Qt::Key_Space;
    if (roll < 90)
        return Qt::Key_Return;
    return Qt::Key_A + below(26);
}

} // namespace monkey
