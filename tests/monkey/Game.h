// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "monkey/Event.h"
#include "support/FormHarness.h"

#include "game/RandomSource.h"

#include <QMessageBox>
#include <QObject>

#include <array>
#include <memory>

// The real game on the offscreen form, as the monkey plays it: a fresh form
// at the design scale, five good word lists in its own working folder, word
// draws that take the number each event carries, and the error box a failed
// load brings up. Events reach the game through Qt's own input path, so
// whatever lies on top at a point, or a modal box, takes them.
namespace monkey {

// Hands every word draw of an event the number that event carries.
class EventDraws : public game::RandomSource {
public:
    int below(int n) override {
        ++m_count;
        return m_next % n;
    }
    void setNext(int number) { m_next = number; }
    int count() const { return m_count; }

private:
    int m_next = 0;
    int m_count = 0;
};

class Game : public QObject {
    Q_OBJECT
public:
    Game();
    ~Game() override;

    // False when the window never reached the screen or a list was not written.
    [[nodiscard]] bool ready() const { return m_ready; }

    // Does the event, then lets Qt deliver what it posted. The harness's
    // reports are then the event's own.
    void apply(const Event &event);

    Unit1::TForm1 &form() const { return *m_harness->form; }
    const FormHarness &harness() const { return *m_harness; }
    Variant variant(int theme) const { return m_variants.at(theme - 1); }
    int draws() const { return m_draws.count(); }
    bool boxShown() const { return m_box && m_box->isVisible(); }
    // How many times the game's buttons were pressed during the last event.
    int pressesInLastEvent() const { return m_presses; }
    // The descriptors that were open once the game was ready.
    const QStringList &openAtStart() const { return m_openAtStart; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showErrorBox(const QString &title, const QString &message);
    void tick();
    void answerBox();
    void pressKey(int key);
    void settle();

    EventDraws m_draws; // outlives the form, whose draws it serves
    std::unique_ptr<FormHarness> m_harness;
    std::array<Variant, 5> m_variants{};
    std::unique_ptr<QMessageBox> m_box;
    bool m_ticking = false;
    int m_presses = 0;
    bool m_ready = false;
    QStringList m_openAtStart;
};

// "fd -> what it refers to" for every descriptor the process holds open.
QStringList openDescriptors();

} // namespace monkey
