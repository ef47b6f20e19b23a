// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/Application.h"
#include "form/GameState.h"
#include "form/TForm1.h"
#include "game/FixedRandom.h"
#include "support/Fixtures.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Clicks the way a player does: at the middle of the widget's place, through
// the window, so whatever lies on top there takes the click.
inline void click(QWidget *widget) {
    QWidget *window = widget->window();
    const QPoint at = widget->mapTo(window, widget->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

// A fresh game: zeroed state, a shown form, fixed draws, and a working folder
// holding the word lists the test writes. Reports from the error handler are
// collected instead of shown. A test checks exposed() before it plays, in its
// own function, where a failure ends the test.
class FormHarness {
public:
    FormHarness() {
        Unit1::resetGameState();
        Unit1::setRandomSource(&random);
        QDir::setCurrent(dir.path());
        app()->setErrorReporter(
            [this](const QString &, const QString &message) { reports << message; });
        form = std::make_unique<Unit1::TForm1>();
        form->show();
    }
    ~FormHarness() {
        app()->setErrorReporter({});
        Unit1::resetGameState();
    }

    static Application *app() { return static_cast<Application *>(qApp); }

    // Waits until the window is on the screen; false when it never gets there.
    [[nodiscard]] bool exposed() const { return QTest::qWaitForWindowExposed(form.get()); }

    // The form's component of that name, as T; nullptr when there is none of that kind.
    template<typename T = QWidget> T *component(const QString &name) const {
        return qobject_cast<T *>(form->FindComponent(name));
    }

    bool writeList(const char *name, const QByteArray &bytes) const {
        return writeFile(dir.path(), QString::fromLatin1(name), bytes);
    }

    // The letter key of `letter`, 'A' to 'Z'.
    Unit1::Button *key(char letter) const { return form->buttonNo(letter - 'A' + 1); }

    // The letter cells shown, as their captions joined ("_A__").
    QByteArray shownCells() const {
        QByteArray cells;
        for (int i = 1; i <= Unit1::kLetterCells; ++i) {
            const Unit1::Label *cell = form->labelNo(i);
            if (cell->isVisible())
                cells += cell->caption();
        }
        return cells;
    }

    // What keeps the board from being the one every failed load leaves: no
    // word and no cell, every letter key disabled, no message line, "Next
    // Word" and "Menu" shown. Empty when the board is that one.
    QString failedLoadFault() const {
        QStringList faults;
        if (Unit1::WordLen != 0)
            faults << QStringLiteral("WordLen is %1").arg(Unit1::WordLen);
        if (!shownCells().isEmpty())
            faults << "cells " + QString::fromLatin1(shownCells()) + " are shown";
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            if (key(letter)->isEnabled())
                faults << QStringLiteral("key %1 is enabled").arg(letter);
        }
        if (form->Label17->isVisible())
            faults << "the message line is shown";
        if (!form->Next->isVisible() || !form->Menu->isVisible())
            faults << "\"Next Word\" or \"Menu\" is hidden";
        if (form->Timer1->isActive())
            faults << "the timer runs";
        return faults.join("; ");
    }

    // Everything on the board a click can change, one line per component,
    // then the game state: two boards are alike when these are equal.
    QStringList board() const {
        using namespace Unit1;
        QStringList lines;
        for (QObject *component : form->components()) {
            auto *widget = qobject_cast<QWidget *>(component);
            QString line = component->objectName();
            if (widget)
                line += QStringLiteral(" shown %1 enabled %2 at %3")
                            .arg(widget->isVisible())
                            .arg(widget->isEnabled())
                            .arg(widget->y());
            if (auto *label = qobject_cast<Label *>(component))
                line += " \"" + QString::fromLatin1(label->caption()) + '"';
            if (auto *timer = qobject_cast<Timer *>(component))
                line += QStringLiteral(" running %1").arg(timer->isActive());
            lines << line;
        }
        QString used;
        for (int mark : Used)
            used += QString::number(mark);
        lines << QStringLiteral("Theme %1 WordNo %2 Used %3 word \"%4\"")
                     .arg(Theme)
                     .arg(WordNo)
                     .arg(used, QString::fromLatin1(QByteArray(&Letters[1], WordLen)));
        lines << QStringLiteral("Mistakes %1 Revealed %2 Tick %3 Wins %4 Losses %5")
                     .arg(Mistakes)
                     .arg(Revealed)
                     .arg(Tick)
                     .arg(Wins)
                     .arg(Losses);
        lines << reports;
        return lines;
    }

    QTemporaryDir dir;
    game::FixedRandom random;
    QStringList reports;
    std::unique_ptr<Unit1::TForm1> form;
};
