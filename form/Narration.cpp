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
    // The loss is told once, with the word, as the sequence ends: news at
    // its tenth step would be cut off by the word two steps later.
    if (Tick == kWordRevealedTick)
        tell(sentences({shown(m_form.Label15), shown(m_form.Label18) + QLatin1Char(' ') + word()}));
}

// The letter and the verdict, and on a win the word. Short, since a reader
// stops speaking at the next key: how far the figure has grown is in the
// picture's name, and the counts are in their labels.
QString Narration::guessOutcome(const Before &before, const ui::Button &key) const {
    const bool hit = Revealed > before.revealed;
    const QString guess = key.text() + (hit ? QStringLiteral(" is in the word")
                                            : QStringLiteral(" is not in the word"));
    if (Wins > before.wins) {
        if (WordLen == 0)
            return sentences({shown(m_form.Label17)}); // no letter was looked for
        return sentences({guess + QStringLiteral(": ") + word(), shown(m_form.Label17)});
    }
    if (hit || Mistakes > before.mistakes)
        return sentences({guess});
    return QString();
}

QString Narration::newWord() const {
    if (WordLen == 0)
        return QString(); // nothing was loaded: the error report speaks for itself
    const QString letters = WordLen == 1 ? QStringLiteral("letter") : QStringLiteral("letters");
    return sentences(
        {shown(m_form.Label17), QStringLiteral("A word of %1 %2").arg(WordLen).arg(letters)});
}

// The word as its cells read once they all show their letters.
QString Narration::word() const {
    QString read;
    for (int i = 1; i <= WordLen; ++i)
        read += m_form.labelNo(i)->spokenText();
    return read;
}

void Narration::tell(const QString &message) {
    if (!message.isEmpty())
        m_announcer.announce(message);
}

} // namespace Unit1
