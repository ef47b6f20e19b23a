// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/Narration.h"

#include "form/GallowsPicture.h"
#include "form/GameState.h"
#include "ui/Announcer.h"

#include <QStringList>

namespace Unit1 {

namespace {

// A label's caption as read, "" while it is hidden.
QString shown(const Label *label) {
    return label->isVisible() ? label->spokenText() : QString();
}

// "Mistakes: 3" from a caption and its count.
QString counted(const Label *caption, const Label *count) {
    return caption->spokenText() + QLatin1Char(' ') + count->spokenText();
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

Narration::Narration(const TForm1 &form, GallowsPicture &picture, ui::Announcer &announcer)
    : m_form(form)
    , m_picture(picture)
    , m_announcer(announcer) {
}

Narration::Before Narration::before() {
    return {Mistakes, Revealed, Wins};
}

void Narration::afterClick(TForm1::ClickHandler handler, const Before &before,
                           const ui::Button &sender) {
    m_picture.refresh();
    if (handler == &TForm1::MenuClick)
        tell(m_form.Label19->spokenText()); // back at the theme menu
    else if (handler == &TForm1::Button27Click || handler == &TForm1::NextClick)
        tell(newWord());
    else if (handler == &TForm1::Button1Click)
        tell(guessOutcome(before, sender));
}

void Narration::afterTick() {
    m_picture.refresh();
    if (Tick == kLossCountedTick)
        tell(sentences({shown(m_form.Label15), counted(m_form.Label21, m_form.Label23)}));
    else if (Tick == kWordRevealedTick)
        tell(sentences({shown(m_form.Label18) + QLatin1Char(' ') + cells(QString()) +
                        QLatin1Char(':') + QLatin1Char(' ') + cells(QStringLiteral(" "))}));
}

QString Narration::guessOutcome(const Before &before, const ui::Button &key) const {
    const QString letter = key.text();
    const bool hit = Revealed > before.revealed;
    const QString guess =
        letter + (hit ? QStringLiteral(" is in the word") : QStringLiteral(" is not in the word"));
    if (Wins > before.wins)
        return sentences({WordLen > 0 ? guess : QString(), shown(m_form.Label17),
                          counted(m_form.Label20, m_form.Label22)});
    if (Mistakes > before.mistakes) {
        const QString count = counted(m_form.Label16, m_form.Label14);
        if (Mistakes == kMaxMistakes)
            return sentences({guess, count, QStringLiteral("The gallows falls")});
        return sentences({guess, count, m_picture.description()});
    }
    if (hit)
        return sentences(
            {guess + QLatin1Char(':') + QLatin1Char(' ') + cells(QStringLiteral(" "))});
    return QString();
}

QString Narration::newWord() const {
    if (WordLen == 0)
        return QString(); // nothing was loaded: the error report speaks for itself
    const QString letters = WordLen == 1 ? QStringLiteral("letter") : QStringLiteral("letters");
    return sentences(
        {shown(m_form.Label17), QStringLiteral("A word of %1 %2").arg(WordLen).arg(letters)});
}

// The letter cells shown, as read: letters and blanks.
QString Narration::cells(const QString &separator) const {
    QStringList read;
    for (int i = 1; i <= kLetterCells; ++i) {
        const Label *cell = m_form.labelNo(i);
        if (cell->isVisible())
            read << cell->spokenText();
    }
    return read.join(separator);
}

void Narration::tell(const QString &message) {
    if (!message.isEmpty())
        m_announcer.announce(message);
}

} // namespace Unit1
