// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FormSuite.h"
#include "support/HeldKeys.h"
#include "support/TestMain.h"

using namespace Unit1;

namespace {

// A round of "CAT" played from the start with the keyboard alone and won:
// Animals, then C (two to the right of A), A, and T (six to the left of Z).
const QString kWonCat = "Enter Tab Right Right Space Tab Space S-Tab Left*6 Space";
const QString kWonCatPressed = "Button27 Button3 Button1 Button20";

QString after(const QString &prefix, const QString &rest) {
    return rest.isEmpty() ? prefix : prefix + ' ' + rest;
}

} // namespace

// Playing with the keyboard: the focus, and what the keys press.
class tst_Keyboard : public FormSuite {
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void activation_data();
    void activation();
    void aClickGivesTheFocusUntilTheKeyIsDisabled();
    void theFocusedButtonIsMarked();
    void aHeldKeyPressesOnce_data();
    void aHeldKeyPressesOnce();

private:
    void prepare() override;
    QString focusedName() const;
    // Plays `script`, steps separated by spaces: a key ("Tab", "S-Tab",
    // "Backtab", "Right", "Space", "Enter", "KpEnter", a letter), optionally
    // repeated ("Left*6"); "click:Name", a mouse click at the component's
    // place; "@Name", the focus given to the component by code.
    void play(const QString &script);
    void typeKey(const QString &key);
    void reactivate();
    // A key event as X11 delivers it, with its scan code and server time.
    void sendKey(QEvent::Type type, Qt::Key key, quint64 time, bool marked = false);

    QStringList m_pressed;
};

void tst_Keyboard::prepare() {
    const char *lists[] = {"Animals.txt", "Body.txt", "Clothes.txt", "Comp.txt", "Nature.txt"};
    for (const char *list : lists)
        QVERIFY(m_game->writeList(list, wordList({"CAT", "CAT"}))); // "Next Word" reads word 2
    for (int draw = 0; draw < 4; ++draw)
        m_game->random.push(0);
    m_pressed.clear();
    for (QObject *component : form().components()) {
        if (auto *button = qobject_cast<Button *>(component))
            connect(button, &QPushButton::clicked, this,
                    [this, button] { m_pressed << button->objectName(); });
    }
    if (!QTest::qWaitForWindowActive(&form()))
        QSKIP("This platform does not activate windows, so the form gets no keys");
}

QString tst_Keyboard::focusedName() const {
    QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

void tst_Keyboard::play(const QString &script) {
    for (const QString &step : script.split(' ', Qt::SkipEmptyParts)) {
        if (step.startsWith("click:")) {
            click(m_game->component(step.mid(6)));
        } else if (step.startsWith('@')) {
            m_game->component(step.mid(1))->setFocus(Qt::OtherFocusReason);
        } else {
            const QStringList repeat = step.split('*');
            for (int i = 0; i < (repeat.size() > 1 ? repeat[1].toInt() : 1); ++i)
                typeKey(repeat[0]);
        }
    }
}

void tst_Keyboard::typeKey(const QString &key) {
    static const QHash<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> keys = {
        {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
        {"S-Tab", {Qt::Key_Tab, Qt::ShiftModifier}},
        {"Backtab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Right", {Qt::Key_Right, Qt::NoModifier}},
        {"Left", {Qt::Key_Left, Qt::NoModifier}},
        {"Down", {Qt::Key_Down, Qt::NoModifier}},
        {"Up", {Qt::Key_Up, Qt::NoModifier}},
        {"Space", {Qt::Key_Space, Qt::NoModifier}},
        {"Enter", {Qt::Key_Return, Qt::NoModifier}},
        {"KpEnter", {Qt::Key_Enter, Qt::KeypadModifier}},
    };
    if (key.size() == 1 && key[0].isLetter()) {
        QTest::keyClick(form().windowHandle(), Qt::Key(Qt::Key_A + key[0].unicode() - 'A'));
        return;
    }
    QVERIFY2(keys.contains(key), qPrintable("unknown key " + key));
    const auto [code, modifiers] = keys.value(key);
    QTest::keyClick(form().windowHandle(), code, modifiers);
}

void tst_Keyboard::keys_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("focused"); // empty: no control has the focus
    QTest::addColumn<QString>("pressed"); // the buttons that raised a click, in order

    auto row = [](const char *name, const QString &script, const char *focused,
                  const QString &pressed) { QTest::newRow(name) << script << focused << pressed; };

    // The theme panel at start: only it and its buttons can be reached.
    row("start: Animals has the focus", "", "Button27", "");
    row("Tab walks the theme buttons", "Tab Tab", "Button29", "");
    row("Tab wraps on the panel", "Tab*5", "Button27", "");
    row("Shift+Tab wraps back", "S-Tab", "Button31", "");
    row("Backtab goes back", "Backtab", "Button31", "");
    row("arrows walk the theme buttons", "Down Down Up Right", "Button29", "");
    row("Left wraps to the last", "Left", "Button31", "");
    row("Right wraps to the first", "Right*5", "Button27", "");
    row("typed letters press nothing", "A N", "Button27", "");
    row("Space presses Animals, not A beneath", "Space", "", "Button27");
    row("Enter presses the focused theme", "Down Enter", "", "Button28");
    row("keypad Enter presses too", "Tab*4 KpEnter", "", "Button31");
    row("a click on a covered key reaches the panel", "click:Button1", "Button27", "");
    row("the panel is no tab stop: Tab leaves it", "@Panel1 Tab", "Button27", "");
    row("Shift+Tab from the panel wraps to Nature", "@Panel1 S-Tab", "Button31", "");
    row("arrows from the panel find no uncovered sibling", "@Panel1 Right", "Panel1", "");

    // The board, once a theme is chosen.
    row("a theme start leaves no focus", "Enter", "", "Button27");
    row("with no focus no key presses or moves", "Enter Space KpEnter Right Up", "", "Button27");
    row("Tab then goes to A", "Enter Tab", "Button1", "Button27");
    row("Shift+Tab then goes to Z", "Enter S-Tab", "Button26", "Button27");
    row("a pressed letter key loses the focus", "Enter Tab Space Space", "", "Button27 Button1");
    row("Tab passes a disabled key", "Enter Tab Space Tab", "Button2", "Button27 Button1");
    row("arrows pass disabled keys and the hidden panel", "Enter Tab Space Tab Left", "Button26",
        "Button27 Button1");
    row("Enter presses a letter key", "Enter Tab Right Right Enter", "", "Button27 Button3");

    // A won round: the keys are locked, "Next Word" and "Menu" take the focus.
    row("after a win Tab goes to Next", after(kWonCat, "Tab"), "Next", kWonCatPressed);
    row("Tab wraps between Next and Menu", after(kWonCat, "Tab*3"), "Next", kWonCatPressed);
    row("Shift+Tab goes to Menu", after(kWonCat, "S-Tab"), "Menu", kWonCatPressed);
    row("arrows wrap between Next and Menu", after(kWonCat, "Tab Right Right"), "Next",
        kWonCatPressed);
    row("Next Word by keyboard, then Tab to A", after(kWonCat, "Tab Enter Tab"), "Button1",
        after(kWonCatPressed, "Next"));
    row("after Menu Tab goes to Animals", after(kWonCat, "S-Tab Space Tab"), "Button27",
        after(kWonCatPressed, "Menu"));
    row("after Menu Shift+Tab goes to Nature", after(kWonCat, "S-Tab Space S-Tab"), "Button31",
        after(kWonCatPressed, "Menu"));
    row("after Menu nothing beneath is pressed", after(kWonCat, "S-Tab Space Space Enter"), "",
        after(kWonCatPressed, "Menu"));
}

void tst_Keyboard::keys() {
    QFETCH(QString, script);
    QFETCH(QString, focused);
    QFETCH(QString, pressed);

    play(script);
    QCOMPARE(m_pressed.join(' '), pressed);
    QCOMPARE(focusedName(), focused);
    QVERIFY(m_game->reports.isEmpty());
}

void tst_Keyboard::reactivate() {
    QWidget other;
    other.show();
    other.activateWindow();
    if (!QTest::qWaitForWindowActive(&other))
        QSKIP("This platform does not activate another window");
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
}

void tst_Keyboard::activation_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("focused");

    QTest::newRow("a focused theme button keeps it") << "Tab"
                                                     << "Button28";
    QTest::newRow("no focus: the first key") << "Enter"
                                             << "Button1";
    QTest::newRow("no focus: the first enabled key") << "Enter Tab Space"
                                                     << "Button2";
    QTest::newRow("a focused key keeps it") << "Enter Tab Right Right"
                                            << "Button3";
    QTest::newRow("no focus after a win: Next") << kWonCat << "Next";
    QTest::newRow("no focus after Menu: Animals, not A")
        << after(kWonCat, "S-Tab Space") << "Button27";
}

void tst_Keyboard::activation() {
    QFETCH(QString, script);
    QFETCH(QString, focused);

    play(script);
    reactivate();
    QCOMPARE(focusedName(), focused);
}

void tst_Keyboard::aClickGivesTheFocusUntilTheKeyIsDisabled() {
    play("Enter");
    Button *key = form().Button3;
    const QPoint at = key->mapTo(&form(), key->rect().center());
    QTest::mousePress(form().windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(focusedName(), "Button3");
    QTest::mouseRelease(form().windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(m_pressed.join(' '), "Button27 Button3");
    QVERIFY(!key->isEnabled());
    QCOMPARE(focusedName(), "");
}

// The focus mark: the focused button's picture differs from its unfocused one.
void tst_Keyboard::theFocusedButtonIsMarked() {
    Button *animals = form().Button27;
    QVERIFY(animals->hasFocus());
    const QImage focused = animals->grab().toImage();
    play("Tab");
    QVERIFY(!animals->hasFocus());
    const QImage unfocused = animals->grab().toImage();
    QVERIFY2(focused != unfocused, "the focused button shows no mark");

    play("S-Tab");
    QCOMPARE(animals->grab().toImage(), focused);
}

void tst_Keyboard::sendKey(QEvent::Type type, Qt::Key key, quint64 time, bool marked) {
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QKeyEvent event(type, key, modifiers, key == Qt::Key_Enter ? 104 : 36, 0, 0, "\r", marked);
    event.setTimestamp(time);
    QCoreApplication::sendEvent(form().windowHandle(), &event);
}

void tst_Keyboard::aHeldKeyPressesOnce_data() {
    addHeldKeyRows();
}

// With the list missing, a held Return presses "Next Word" and the report
// comes; when its box closes, the window is activated anew and "Next Word"
// takes the focus again. The key's repeats must not press it: the key has
// not come up.
void tst_Keyboard::aHeldKeyPressesOnce() {
    QFETCH(Qt::Key, key);
    QFETCH(bool, marked);
    QVERIFY(QFile::remove(m_game->dir.filePath("Animals.txt")));
    play("Enter");
    reactivate();
    QCOMPARE(focusedName(), "Next");

    sendKey(QEvent::KeyPress, key, 1000);
    QCOMPARE(m_game->reports.size(), 2);
    reactivate();
    QCOMPARE(focusedName(), "Next");
    for (quint64 time = 1660; time < 2000; time += 40) {
        // A repeat is a release and a press at the same time.
        sendKey(QEvent::KeyRelease, key, time, marked);
        sendKey(QEvent::KeyPress, key, time, marked);
    }
    sendKey(QEvent::KeyRelease, key, 2010);

    QCOMPARE(m_pressed.join(' '), "Button27 Next");
    QCOMPARE(m_game->reports, QStringList(2, "File not found."));
}

TERNOLAX_TEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
