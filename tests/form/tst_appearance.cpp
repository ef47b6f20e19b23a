// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/Appearance.h"
#include "support/FormSuite.h"
#include "support/Pixels.h"
#include "support/TestMain.h"

using namespace Unit1;

// The window, its components' fonts and charsets, and the layout at another scale.
class tst_Appearance : public FormSuite {
    Q_OBJECT

private slots:
    void window();
    void fonts_data();
    void fonts();
    void eachComponentShowsItsCharset();
    void layoutAtAnotherScale();
    void leftToRightWhateverTheApplication();

private:
    // Declared outside the slots section, so Qt Test doesn't run it as a test of its own.
    QImage wonBoard();
};

void tst_Appearance::window() {
    // A button face unlike the window colour, to tell the two apart.
    const QPalette system = QApplication::palette();
    // The changed palette has to be in place before restart() builds the form. The system palette
    // comes back right after, so the pixel checks below also require the form to keep the colour
    // it was built with.
    QPalette palette = system;
    palette.setColor(QPalette::Button, QColor(200, 210, 220));
    QApplication::setPalette(palette);
    QVERIFY(restart());
    QApplication::setPalette(system);

    QCOMPARE(form().size(), QSize(634, 448));
    QCOMPARE(form().minimumSize(), form().maximumSize()); // not resizable by dragging
    QCOMPARE(form().windowTitle(), QString("Ternolax"));
    // families() gives the family asked for, not the one the font system settles on, so the check
    // holds on a machine without Tahoma.
    QCOMPARE(form().font().families().value(0), QString("Tahoma"));
    QCOMPARE(form().font().pixelSize(), 11);
    // The theme panel covers the whole window and would hide the background being sampled.
    form().Panel1->hide();
    const QImage board = picture(&form());
    // The rightmost letter keys end at x = 569, so x = 620 falls on the form's own background.
    QCOMPARE(pixel(board, {620, 300}), QColor(200, 210, 220));
    QCOMPARE(pixel(board, {10, 90}), QColor(200, 210, 220)); // the empty message label
}

void tst_Appearance::fonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("height");
    // False stands for the application's own text colour, whatever that is, not for black. Only
    // labels have their colour compared, so the value has no effect in the rows for buttons and
    // the panel.
    QTest::addColumn<bool>("red");

    const QString comic = "Comic Sans MS", tempus = "Tempus Sans ITC";
    QTest::newRow("letter cell") << "Label1" << comic << 35 << false;
    QTest::newRow("letter key") << "Button26" << comic << 35 << false;
    QTest::newRow("loser banner") << "Label15" << comic << 37 << true;
    QTest::newRow("the word was") << "Label18" << comic << 32 << false;
    QTest::newRow("next word") << "Next" << comic << 15 << false;
    QTest::newRow("menu") << "Menu" << comic << 15 << false;
    QTest::newRow("panel") << "Panel1" << comic << 21 << false;
    QTest::newRow("choose the theme") << "Label19" << comic << 21 << false;
    QTest::newRow("theme button") << "Button30" << comic << 21 << false;
    QTest::newRow("mistakes count") << "Label14" << tempus << 29 << true;
    QTest::newRow("mistakes") << "Label16" << tempus << 29 << true;
    QTest::newRow("wins") << "Label22" << tempus << 29 << true;
    QTest::newRow("wrong") << "Label21" << tempus << 29 << true;
    QTest::newRow("message") << "Label17" << tempus << 35 << true;
}

void tst_Appearance::fonts() {
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, height);
    QFETCH(bool, red);

    const QFont font = m_game->component(name)->font();
    QCOMPARE(font.families().value(0), family);
    QCOMPARE(font.pixelSize(), height);
    QVERIFY(!font.bold() && !font.italic() && !font.underline() && !font.strikeOut());
    // Null for the buttons and the panel, which skips the colour check for them.
    if (auto *label = m_game->component<Label>(name)) {
        const QColor text = label->palette().color(QPalette::WindowText);
        QCOMPARE(text,
                 red ? QColor(255, 0, 0) : QApplication::palette().color(QPalette::WindowText));
    }
}

// A caption is stored as bytes and its charset decides the character shown. The byte C0 tells the
// two charsets apart: it is U+0410 in Windows Cyrillic and U+00C0 in Western.
void tst_Appearance::eachComponentShowsItsCharset() {
    const QString cyrillicA = QString(QChar(0x0410)), westernA = QString(QChar(0x00C0));
    for (const char *name : {"Label1", "Label18", "Label19"}) {
        m_game->component<Label>(name)->setCaption("\xC0");
        QCOMPARE(m_game->component<Label>(name)->text(), cyrillicA);
    }
    for (const char *name : {"Label14", "Label15", "Label17"}) {
        m_game->component<Label>(name)->setCaption("\xC0");
        QCOMPARE(m_game->component<Label>(name)->text(), westernA);
    }
    for (const char *name : {"Button1", "Next", "Button27"}) {
        m_game->component<Button>(name)->setCaption("\xC0");
        QCOMPARE(m_game->component<Button>(name)->text(), cyrillicA);
    }
}

// Forced to measure 26 pixels, the form builds everything twice as large.
void tst_Appearance::layoutAtAnotherScale() {
    setMeasuredTextHeight(26);
    QVERIFY(restart());
    // Taken back as soon as the form is built, so that forms built by later tests are not doubled
    // too.
    setMeasuredTextHeight(0);

    QCOMPARE(form().size(), QSize(1268, 896));
    QCOMPARE(form().font().pixelSize(), 22);
    // From here on each expected value is twice the normal one: Label14 sits at (188, 56) with a
    // 29 pixel font, which gives (376, 112) and 58.
    QCOMPARE(form().Label14->pos(), QPoint(376, 112));
    QCOMPARE(form().Label14->font().pixelSize(), 58);
    QCOMPARE(form().Label19->font().pixelSize(), 42);
    QCOMPARE(form().Button2->geometry(), QRect(176, 656, 82, 82));
    // The panel is 449 high in a window of 448, so doubled it is 898 against 896.
    QCOMPARE(form().Panel1->geometry(), QRect(0, 0, 1268, 898));
    QCOMPARE(form().Button30->geometry(), QRect(400, 556, 354, 82));
}

// A fresh game's board after a won round: message line, counters, medal.
QImage tst_Appearance::wonBoard() {
    if (!restart() || !m_game->writeList("Animals.txt", wordList({"OX"})))
        return {};
    // The draw is queued before the theme click, because that click picks the word. Zero picks the
    // first line, OX, and its two letters win the round.
    m_game->random.push(0);
    click(form().Button27);
    click(m_game->key('O'));
    click(m_game->key('X'));
    return picture(&form());
}

// Right to left, as the locale or Qt's -reverse would set it for the whole
// application, "YOU ARE THE BEST!!!" would read "!!!YOU ARE THE BEST" and
// the captions would hang from their right edges. The board stays as it is.
void tst_Appearance::leftToRightWhateverTheApplication() {
    const QImage leftToRight = wonBoard();
    // Two failed setups would give two null images, which compare equal, and the test would pass
    // without having drawn a board.
    QVERIFY(!leftToRight.isNull());
    // Set before wonBoard(), whose restart() then builds the form under the right-to-left
    // direction.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QImage rightToLeft = wonBoard();
    // Restored ahead of the checks, since a failing check returns at once and would leave later
    // tests running right to left.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // Shows that the second round was really won, so the pictures compared include the message
    // line.
    QCOMPARE(form().Label17->caption(), QByteArray("YOU ARE THE BEST!!!"));
    QVERIFY(rightToLeft == leftToRight);
}

TERNOLAX_TEST_MAIN(tst_Appearance)
#include "tst_appearance.moc"
