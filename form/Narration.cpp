// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/Narration.h"

#include "form/Rules.h"
#include "ui/Announcer.h"
#include "ui/Components.h"

#include <QStringList>

#include <algorithm>

namespace Unit1 {

namespace {

// A label's caption as read, "" while it is hidden.
QString shown(const ui::Label *label) {
    return label->isVisible() ? label->spokenText() : QString();
}

// Sentences joined, each ending in a full stop unless it has its own mark.
QString sentences(const QStringList &parts) {
    QStringList done;
    for (QString part : parts) {
        if (part.isEmpty())
            continue;
        if (!part.back().isPunct())
            part += QLatin1Char('.');
        done << part;
    }
    return done.join(QLatin1Char(' '));
}

} // namespace

Narration::Narration(NarratedLabels labels, ui::Announcer &announcer)
    : m_labels(std::move(labels))
    , m_announcer(announcer) {
}

void Narration::tell(const GameEvent &event) {
    const QString message = std::visit([this](const auto &e) { return said(e); }, event);
    if (!message.isEmpty())
        m_announcer.announce(message);
}

// The letter and the verdict, and on a win the word. Short, since a reader
// stops speaking at the next key: how far the figure has grown is in the
// picture's name, and the counts are in their labels.
QString Narration::said(const Guess &event) const {
    const QString guess = event.letter + (event.hit ? QStringLiteral(" is in the word")
                                                    : QStringLiteral(" is not in the word"));
    if (event.won) {
        if (event.letters == 0)
            return sentences({shown(m_labels.message)}); // no letter was looked for
        return sentences(
            {guess + QStringLiteral(": ") + word(event.letters), shown(m_labels.message)});
    }
    if (event.hit || event.mistake)
        return sentences({guess});
    return QString();
}

QString Narration::said(const BackToMenu &) const {
    return m_labels.prompt->spokenText();
}

// The loss is told once, with the word, as the sequence ends: news at its
// tenth step would be cut off by the word two steps later.
QString Narration::said(const LossStep &event) const {
    if (event.tick != kWordRevealedTick)
        return QString();
    return sentences(
        {shown(m_labels.banner), shown(m_labels.heading) + QLatin1Char(' ') + word(event.letters)});
}

QString Narration::newWord(int letters) const {
    if (letters == 0)
        return QString(); // nothing was loaded: the error report speaks for itself
    const QString unit = letters == 1 ? QStringLiteral("letter") : QStringLiteral("letters");
    return sentences(
        {shown(m_labels.message), QStringLiteral("A word of %1 %2").arg(letters).arg(unit)});
}

// The word as its cells read once they all show their letters.
QString Narration::word(int letters) const {
    QString read;
    const int count = std::min<int>(letters, static_cast<int>(m_labels.cells.size()));
    for (int i = 0; i < count; ++i)
        read += m_labels.cells[size_t(i)]->spokenText();
    return read;
}

} // namespace Unit1
