// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

namespace ui {
class Announcer;
class Button;
} // namespace ui

namespace Unit1 {

class Scene;
class TForm1;

// What a listener is told after each event of the game, in the game's own
// words: a hit, a mistake, a win, the loss, a new word. The handlers know
// nothing of it: the form runs it around every handler it calls, and it
// reads what the handler changed.
class Narration : public QObject {
    Q_OBJECT
public:
    explicit Narration(TForm1 &form);

    // The counts a handler may change, taken just before it runs.
    struct Before {
        int mistakes, revealed, wins;
    };
    static Before before();

    // After a click on `sender`, or after a step of the loss sequence.
    void afterClick(const Before &before, const ui::Button *sender);
    void afterTick();

    const ui::Announcer &announcer() const { return *m_announcer; }
    Scene &scene() const { return *m_scene; }

private:
    QString guessOutcome(const Before &before, const ui::Button &key) const;
    QString newWord() const;
    QString cells(const QString &separator) const;
    void tell(const QString &message);

    TForm1 &m_form;
    ui::Announcer *m_announcer; // owned by the form, as its child
    Scene *m_scene;             // owned by the form, as its child
};

} // namespace Unit1
