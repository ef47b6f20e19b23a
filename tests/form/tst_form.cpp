// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/FormDescription.h"
#include "support/FormSuite.h"
#include "support/TestMain.h"

#include <QSet>
#include <QSignalSpy>

using namespace Unit1;

// The component set: what the form builds from its description.
class tst_Form : public FormSuite {
    Q_OBJECT

private slots:
    void hasEveryComponentOnce();
    void componentProperties_data();
    void componentProperties();
    void findComponentIgnoresCaseOfAsciiLetters_data();
    void findComponentIgnoresCaseOfAsciiLetters();
    void tabOrder();
    void timer();
    void onlyReachableButtonsTakeClicks();

private:
};

// Names go into the set in lower case, so two that differ only in case count as one. The kinds add
// up to the same total as the names: 23 + 23 + 33 + 1 + 1 = 81.
void tst_Form::hasEveryComponentOnce() {
    QMap<QString, int> kinds;
    QSet<QString> names;
    for (QObject *component : form().components()) {
        names.insert(component->objectName().toLower());
        // className() includes the namespace, hence the "ui::" in the keys below. A kind that was
        // never met reads as 0 from value().
        ++kinds[QString::fromLatin1(component->metaObject()->className())];
        // Every component belongs to the form, whichever widget it sits on.
        QVERIFY(component == form().FindComponent(component->objectName()));
    }
    QCOMPARE(names.size(), 81);
    QCOMPARE(kinds.value("ui::Label"), 23);
    QCOMPARE(kinds.value("ui::Shape"), 23);
    QCOMPARE(kinds.value("ui::Button"), 33);
    QCOMPARE(kinds.value("ui::Panel"), 1);
    QCOMPARE(kinds.value("ui::Timer"), 1);
}

// One row per component, with the state expected before any click. Timer1 has no row because the
// test compares widget properties, and only some of the shapes are listed.
void tst_Form::componentProperties_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("shown");
    // Relative to the parent, so the positions of Label19 and the theme buttons count from the
    // panel's corner. A width of 0 means that the size is not compared.
    QTest::addColumn<QRect>("bounds");

    // Qt Test stores a streamed C string as a QString, which suits the name and parent columns.
    // The caption column holds a QByteArray, so the caption needs the explicit conversion.
    auto row = [](const char *name, const char *parent, const char *caption, int tag, bool shown,
                  QRect bounds) {
        QTest::newRow(name) << name << parent << QByteArray(caption) << tag << shown << bounds;
    };
    // The thirteen letter cells stand 40 pixels apart: Label n is at x = 56 + 40 * (n - 1), so
    // Label13 is at 536. They are hidden at first, and thirteen is also the longest word a list
    // may give.
    row("Label1", "Form1", "_", 0, false, {56, 264, 0, 0});
    row("Label2", "Form1", "_", 0, false, {96, 264, 0, 0});
    row("Label3", "Form1", "_", 0, false, {136, 264, 0, 0});
    row("Label4", "Form1", "_", 0, false, {176, 264, 0, 0});
    row("Label5", "Form1", "_", 0, false, {216, 264, 0, 0});
    row("Label6", "Form1", "_", 0, false, {256, 264, 0, 0});
    row("Label7", "Form1", "_", 0, false, {296, 264, 0, 0});
    row("Label8", "Form1", "_", 0, false, {336, 264, 0, 0});
    row("Label9", "Form1", "_", 0, false, {376, 264, 0, 0});
    row("Label10", "Form1", "_", 0, false, {416, 264, 0, 0});
    row("Label11", "Form1", "_", 0, false, {456, 264, 0, 0});
    row("Label12", "Form1", "_", 0, false, {496, 264, 0, 0});
    row("Label13", "Form1", "_", 0, false, {536, 264, 0, 0});
    row("Label14", "Form1", "0", 0, true, {188, 56, 0, 0});
    // The spaces around the word are part of the caption and are compared byte for byte.
    row("Label15", "Form1", "            LOSER!        ", 0, false, {256, 22, 0, 0});
    row("Label16", "Form1", "Mistakes: ", 0, true, {64, 56, 0, 0});
    // Counts as shown although its caption is empty: the message line is present from the start
    // and only its text changes.
    row("Label17", "Form1", "", 0, true, {8, 85, 0, 0});
    row("Label18", "Form1", "The word was", 0, false, {33, 208, 0, 0});
    row("Label19", "Panel1", "Choose the theme:", 0, true, {202, 56, 0, 0});
    row("Label20", "Form1", "Right: ", 0, true, {8, 12, 0, 0});
    row("Label21", "Form1", "Wrong: ", 0, true, {208, 12, 0, 0});
    row("Label22", "Form1", "0", 0, true, {94, 12, 0, 0});
    row("Label23", "Form1", "0", 0, true, {310, 12, 0, 0});
    row("Palka", "Form1", "", 0, true, {376, 24, 113, 9});
    row("Palka2", "Form1", "", 0, true, {472, 24, 9, 185});
    row("Palka3", "Form1", "", 0, true, {376, 208, 169, 9});
    row("Rope", "Form1", "", 0, true, {416, 25, 1, 32});
    row("Shape1", "Form1", "", 1, false, {400, 56, 33, 33});
    row("Shape6", "Form1", "", 6, false, {416, 144, 9, 41});
    row("Shape7", "Form1", "", 0, false, {376, 231, 41, 9});
    row("Shape17", "Form1", "", 0, false, {368, 177, 113, 9});
    row("Udar", "Form1", "", 0, false, {376, 80, 113, 9});
    row("Medal", "Form1", "", 0, false, {404, 95, 26, 36});
    // Each key's tag is the ASCII code of its letter, so Button n has tag 64 + n, up to 90 for Z.
    // The keys are 41 wide but 40 apart, so neighbours share a one pixel edge. The second row
    // begins with N at y = 368.
    row("Button1", "Form1", "A", 65, true, {48, 328, 41, 41});
    row("Button2", "Form1", "B", 66, true, {88, 328, 41, 41});
    row("Button3", "Form1", "C", 67, true, {128, 328, 41, 41});
    row("Button4", "Form1", "D", 68, true, {168, 328, 41, 41});
    row("Button5", "Form1", "E", 69, true, {208, 328, 41, 41});
    row("Button6", "Form1", "F", 70, true, {248, 328, 41, 41});
    row("Button7", "Form1", "G", 71, true, {288, 328, 41, 41});
    row("Button8", "Form1", "H", 72, true, {328, 328, 41, 41});
    row("Button9", "Form1", "I", 73, true, {368, 328, 41, 41});
    row("Button10", "Form1", "J", 74, true, {408, 328, 41, 41});
    row("Button11", "Form1", "K", 75, true, {448, 328, 41, 41});
    row("Button12", "Form1", "L", 76, true, {488, 328, 41, 41});
    row("Button13", "Form1", "M", 77, true, {528, 328, 41, 41});
    row("Button14", "Form1", "N", 78, true, {48, 368, 41, 41});
    row("Button15", "Form1", "O", 79, true, {88, 368, 41, 41});
    row("Button16", "Form1", "P", 80, true, {128, 368, 41, 41});
    row("Button17", "Form1", "Q", 81, true, {168, 368, 41, 41});
    row("Button18", "Form1", "R", 82, true, {208, 368, 41, 41});
    row("Button19", "Form1", "S", 83, true, {248, 368, 41, 41});
    row("Button20", "Form1", "T", 84, true, {288, 368, 41, 41});
    row("Button21", "Form1", "U", 85, true, {328, 368, 41, 41});
    row("Button22", "Form1", "V", 86, true, {368, 368, 41, 41});
    row("Button23", "Form1", "W", 87, true, {408, 368, 41, 41});
    row("Button24", "Form1", "X", 88, true, {448, 368, 41, 41});
    row("Button25", "Form1", "Y", 89, true, {488, 368, 41, 41});
    row("Button26", "Form1", "Z", 90, true, {528, 368, 41, 41});
    row("Next", "Form1", "Next Word", 0, false, {33, 144, 105, 41});
    row("Menu", "Form1", "Menu", 0, false, {165, 144, 73, 41});
    // Shown at the start and large enough to cover the whole board, which is why the components
    // beneath it can be "shown" here and still be out of reach.
    row("Panel1", "Form1", "", 0, true, {0, 0, 634, 449});
    row("Button27", "Panel1", "Animals", 1, true, {201, 137, 177, 41});
    row("Button28", "Panel1", "Body", 2, true, {201, 184, 177, 41});
    row("Button29", "Panel1", "Clothes", 3, true, {201, 231, 177, 41});
    // The x of 200, where the other theme buttons have 201, is part of the expected layout. The
    // test at another scale relies on it too, expecting 400.
    row("Button30", "Panel1", "Computers", 4, true, {200, 278, 177, 41});
    row("Button31", "Panel1", "Nature", 5, true, {201, 325, 177, 41});
}

void tst_Form::componentProperties() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QByteArray, caption);
    QFETCH(int, tag);
    QFETCH(bool, shown);
    QFETCH(QRect, bounds);

    // Null both for an unknown name and for a component that is not a widget; the next line fails
    // the row in either case.
    auto *widget = qobject_cast<QWidget *>(form().FindComponent(name));
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // isVisible() would also depend on whether the ancestors are on screen. isVisibleTo() asks
    // only about the widget's own state below its parent.
    QCOMPARE(widget->isVisibleTo(widget->parentWidget()), shown);
    QCOMPARE(widget->pos(), bounds.topLeft());
    if (bounds.width() > 0)
        QCOMPARE(widget->size(), bounds.size()); // labels size themselves to their caption
    // Panel1 matches none of these branches, so the caption and tag in its row are not compared.
    if (auto *label = qobject_cast<Label *>(widget)) {
        QCOMPARE(label->caption(), caption);
        QCOMPARE(label->Tag, tag);
    } else if (auto *button = qobject_cast<Button *>(widget)) {
        QCOMPARE(button->caption(), caption);
        QCOMPARE(button->Tag, tag);
        // Every button starts enabled, even the hidden ones and the keys under the panel.
        QVERIFY(button->isEnabled());
    } else if (auto *shape = qobject_cast<Shape *>(widget)) {
        QCOMPARE(shape->Tag, tag);
    }
}

void tst_Form::findComponentIgnoresCaseOfAsciiLetters_data() {
    QTest::addColumn<QString>("name");
    // The name as the component itself spells it, or empty when nothing should be found.
    QTest::addColumn<QString>("found");

    QTest::newRow("lower case") << "label7"
                                << "Label7";
    QTest::newRow("upper case") << "PALKA3"
                                << "Palka3";
    QTest::newRow("mixed") << "tImEr1"
                           << "Timer1";
    QTest::newRow("status labels continue the numbers") << "Label14"
                                                        << "Label14";
    QTest::newRow("theme button on the panel") << "button31"
                                               << "Button31";
    // The labels end at Label23.
    QTest::newRow("no such number") << "Label24"
                                    << "";
    // Names are matched as text, so the digits are not read as the number 7.
    QTest::newRow("leading zero") << "Label07"
                                  << "";
    // U+0251 looks like an "a" but is a different letter, so it must not match Label7.
    QTest::newRow("only a-z fold") << QString::fromUtf8("L\u0251bel7") << "";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_Form::findComponentIgnoresCaseOfAsciiLetters() {
    QFETCH(QString, name);
    QFETCH(QString, found);
    QObject *component = form().FindComponent(name);
    // A null component becomes a null QString, which compares equal to the empty string in the
    // rows that expect no match.
    QCOMPARE(component ? component->objectName() : QString(), found);
}

// Walks the focus chain from Button1 and keeps only the buttons, as the chain also holds widgets
// that are not buttons. It includes hidden widgets too, so "Next" and "Menu" are found although
// they are not shown. The expected list has 26 + 2 + 5 = 33 names.
void tst_Form::tabOrder() {
    QStringList expected;
    for (int n = 1; n <= 26; ++n)
        expected << QString("Button%1").arg(n);
    expected << "Next"
             << "Menu";
    for (int n = 27; n <= 31; ++n)
        expected << QString("Button%1").arg(n);

    QStringList chain;
    QWidget *widget = form().Button1;
    do {
        if (qobject_cast<Button *>(widget))
            chain << widget->objectName();
        // The chain is a ring, so the walk normally ends on coming back to Button1. The size limit
        // ends it after one button too many, which is enough to make the comparison fail instead
        // of looping on.
        widget = widget->nextInFocusChain();
    } while (widget != form().Button1 && chain.size() <= expected.size());
    QCOMPARE(chain, expected);
}

// The animation timer: stopped until the sixth mistake, a step every 200 ms.
void tst_Form::timer() {
    QCOMPARE(form().Timer1->interval(), 200);
    QVERIFY(!form().Timer1->isEnabled());
}

void tst_Form::onlyReachableButtonsTakeClicks() {
    // The spies count only from their creation, so both are set up before the first click.
    QSignalSpy key(form().Button1, &QPushButton::clicked);
    QSignalSpy next(form().Next, &QPushButton::clicked);

    // With the panel shown, a click where a letter key lies reaches the panel.
    click(form().Button1);
    QCOMPARE(key.count(), 0);
    // Button1's geometry is in form coordinates, as childAt() expects. Its centre is (68, 348),
    // left of the theme buttons that start at x = 200, so the panel itself is hit.
    QCOMPARE(form().childAt(form().Button1->geometry().center()), form().Panel1);

    // Hidden directly instead of through a theme click, so no word is loaded and the board is
    // empty.
    form().Panel1->hide();
    click(form().Button1);
    QCOMPARE(key.count(), 1);

    // Disabled by hand, so the check does not depend on what the first click did to the key.
    form().Button1->setEnabled(false);
    click(form().Button1);
    QCOMPARE(key.count(), 1);

    // The click on the empty board won the round and showed "Next Word".
    QVERIFY(form().Next->isVisible());
    // "Next" was visible until now, so hiding it is what keeps the following click from reaching
    // it.
    form().Next->hide();
    click(form().Next);
    QCOMPARE(next.count(), 0);
}

TERNOLAX_TEST_MAIN(tst_Form)
#include "tst_form.moc"
