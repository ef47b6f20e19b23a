// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form/GameEvents.h"
#include "ui/Components.h"

#include <QHash>
#include <QWidget>

#include <memory>
#include <span>
#include <vector>

namespace ui {
class Announcer;
} // namespace ui

namespace Unit1 {

class GallowsPicture;
class Keyboard;
class Narration;
struct ComponentRow;

using ui::Button;
using ui::Caption;
using ui::Label;
using ui::Panel;
using ui::Shape;
using ui::Timer;

// The game's one window. It owns every component, builds them from the form
// description, and its five handlers hold all of the game's behaviour.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The owned component whose name equals `name`, ignoring the case of
    // a-z, or nullptr.
    QObject *FindComponent(const QString &name) const;
    // Every component, in creation order.
    const std::vector<QObject *> &components() const { return m_components; }

    // Numbered components, found by their composed name ("Label" + 7):
    // Label1..Label23, Shape1..Shape17, Button1..Button31. Throws
    // std::logic_error for a number the form does not have.
    Label *labelNo(int i) const;
    Shape *shapeNo(int i) const;
    Button *buttonNo(int i) const;

    // What tells a listener what each event changed, as notifications.
    const ui::Announcer &announcer() const { return *m_announcer; }

    // The handlers, each called with the component that raised the event.
    void Button27Click(Button *Sender); // a theme button
    void Button1Click(Button *Sender);  // a letter key
    void Timer1Timer(Timer *Sender);    // one step of the loss sequence
    void NextClick(Button *Sender);
    void MenuClick(Button *Sender);
    using ClickHandler = void (TForm1::*)(Button *Sender);

    // The board reset shared by "Next Word" and "Menu".
    void ResetBoard();

    // The components, named as on the form.
    Label *Label1{}, *Label2{}, *Label3{}, *Label4{}, *Label5{}, *Label6{}, *Label7{}, *Label8{},
        *Label9{}, *Label10{}, *Label11{}, *Label12{}, *Label13{};
    Label *Label14{}, *Label15{}, *Label16{}, *Label17{}, *Label18{}, *Label19{}, *Label20{},
        *Label21{}, *Label22{}, *Label23{};
    Shape *Palka{}, *Palka2{}, *Palka3{}, *Rope{};
    Shape *Shape1{}, *Shape2{}, *Shape3{}, *Shape4{}, *Shape5{}, *Shape6{}, *Shape7{}, *Shape8{},
        *Shape9{}, *Shape10{}, *Shape11{}, *Shape12{}, *Shape13{}, *Shape14{}, *Shape15{},
        *Shape16{}, *Shape17{};
    Shape *Udar{}, *Medal{};
    Button *Button1{}, *Button2{}, *Button3{}, *Button4{}, *Button5{}, *Button6{}, *Button7{},
        *Button8{}, *Button9{}, *Button10{}, *Button11{}, *Button12{}, *Button13{}, *Button14{},
        *Button15{}, *Button16{}, *Button17{}, *Button18{}, *Button19{}, *Button20{}, *Button21{},
        *Button22{}, *Button23{}, *Button24{}, *Button25{}, *Button26{};
    Button *Next{}, *Menu{};
    Button *Button27{}, *Button28{}, *Button29{}, *Button30{}, *Button31{};
    Panel *Panel1{};
    Timer *Timer1{};

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void createComponents();
    QObject *createComponent(const ComponentRow &row);
    void makeReadersSide();
    void connectHandler(QObject *component, const ComponentRow &row);
    void told(const GameEvent &event);
    std::vector<QWidget *> chainTabOrder(std::span<const ComponentRow> rows);

    void loadRoundWord();
    void showFailedLoad();
    void winRound();
    void lockLetterKeys();

    template<typename T> T *numbered(const char *prefix, int i) const;

    ui::Scale m_scale; // of the layout, from the measured height of the default font
    std::vector<QObject *> m_components;
    QHash<QString, QObject *> m_byName; // keyed by the lower-cased name
    Keyboard *m_keyboard = nullptr;     // owned as the form's child
    // The screen-reader side: the picture and the announcer are the form's
    // children; the narration tells through the announcer.
    GallowsPicture *m_picture = nullptr;
    ui::Announcer *m_announcer = nullptr;
    std::unique_ptr<Narration> m_narration;
};

// The main window, set while the application runs.
extern TForm1 *Form1;

} // namespace Unit1
