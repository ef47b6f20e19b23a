#include "form/Appearance.h"
#include "form/Fonts.h"
#include "support/FormHarness.h"
#include "support/Pixels.h"
#include "support/TestMain.h"

#include <QFontInfo>

using namespace Unit1;

Q_DECLARE_METATYPE(ui::Face)

// The window, its fonts and captions, and the scale of the layout.
class tst_Appearance : public QObject {
    Q_OBJECT

private slots:
    void init() { m_game = std::make_unique<FormHarness>(); }
    void cleanup() { m_game.reset(); }

    void window();
    void fonts_data();
    void fonts();
    void substitutesAreInstalled_data();
    void substitutesAreInstalled();
    void bytesAbove127_data();
    void bytesAbove127();
    void eachComponentShowsItsCharset();
    void labelsSizeToTheirCaption();
    void scale_data();
    void scale();
    void layoutAtAnotherScale();

private:
    TForm1 &form() { return *m_game->form; }
    QWidget *component(const QString &name) {
        return qobject_cast<QWidget *>(form().FindComponent(name));
    }

    std::unique_ptr<FormHarness> m_game;
};

void tst_Appearance::window() {
    // A button face unlike the window colour, to tell the two apart.
    const QPalette system = QApplication::palette();
    QPalette palette = system;
    palette.setColor(QPalette::Button, QColor(200, 210, 220));
    QApplication::setPalette(palette);
    m_game.reset();
    m_game = std::make_unique<FormHarness>();
    QApplication::setPalette(system);

    QCOMPARE(form().size(), QSize(634, 448));
    QCOMPARE(form().minimumSize(), form().maximumSize()); // not resizable by dragging
    QCOMPARE(form().windowTitle(), QString("Ternolax"));
    QCOMPARE(form().font().families().value(0), QString("Tahoma"));
    QCOMPARE(form().font().pixelSize(), 11);
    form().Panel1->hide();
    const QImage board = picture(&form());
    QCOMPARE(pixel(board, {620, 300}), QColor(200, 210, 220));
    QCOMPARE(pixel(board, {10, 90}), QColor(200, 210, 220)); // the empty message label
}

void tst_Appearance::fonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("height");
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

    const QFont font = component(name)->font();
    QCOMPARE(font.families().value(0), family);
    QCOMPARE(font.pixelSize(), height);
    QVERIFY(!font.bold() && !font.italic() && !font.underline() && !font.strikeOut());
    if (auto *label = qobject_cast<Label *>(component(name))) {
        const QColor text = label->palette().color(QPalette::WindowText);
        QCOMPARE(text,
                 red ? QColor(255, 0, 0) : QApplication::palette().color(QPalette::WindowText));
    }
}

// scripts/setup.sh installs a substitute for each face that is missing.
void tst_Appearance::substitutesAreInstalled_data() {
    QTest::addColumn<ui::Face>("face");
    QTest::newRow("Tahoma") << ui::Face::Tahoma;
    QTest::newRow("Comic Sans MS") << ui::Face::ComicSansMs;
    QTest::newRow("Tempus Sans ITC") << ui::Face::TempusSansItc;
}

void tst_Appearance::substitutesAreInstalled() {
    QFETCH(ui::Face, face);
    const QStringList designedOrSubstitute = ui::familiesOf(face).mid(0, 2);
    const QString used = QFontInfo(ui::designFont(face, 20)).family();
    QVERIFY2(designedOrSubstitute.contains(used), qPrintable(used));
}

void tst_Appearance::bytesAbove127_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("cyrillic");
    QTest::addColumn<QString>("western");

    QTest::newRow("ASCII") << QByteArray("AZ_ &") << "AZ_ &"
                           << "AZ_ &";
    QTest::newRow("C0 FF") << QByteArray("\xC0\xFF") << "\u0410\u044F"
                           << "\u00C0\u00FF";
    QTest::newRow("80") << QByteArray("\x80") << "\u0402"
                        << "\u20AC";
    QTest::newRow("88") << QByteArray("\x88") << "\u20AC"
                        << "\u02C6";
    QTest::newRow("A8 B9") << QByteArray("\xA8\xB9") << "\u0401\u2116"
                           << "\u00A8\u00B9";
    QTest::newRow("unassigned 98") << QByteArray("\x98") << "\u0098"
                                   << "\u02DC";
    QTest::newRow("unassigned 81") << QByteArray("\x81") << "\u0403"
                                   << "\u0081";
    QTest::newRow("9F") << QByteArray("\x9F") << "\u045F"
                        << "\u0178";
}

void tst_Appearance::bytesAbove127() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, cyrillic);
    QFETCH(QString, western);
    QCOMPARE(ui::decode(bytes, ui::Charset::Cyrillic), cyrillic);
    QCOMPARE(ui::decode(bytes, ui::Charset::Western), western);
}

void tst_Appearance::eachComponentShowsItsCharset() {
    const QString cyrillicA = QString(QChar(0x0410)), westernA = QString(QChar(0x00C0));
    for (const char *name : {"Label1", "Label18", "Label19"}) {
        qobject_cast<Label *>(component(name))->setCaption("\xC0");
        QCOMPARE(qobject_cast<Label *>(component(name))->text(), cyrillicA);
    }
    for (const char *name : {"Label14", "Label15", "Label17"}) {
        qobject_cast<Label *>(component(name))->setCaption("\xC0");
        QCOMPARE(qobject_cast<Label *>(component(name))->text(), westernA);
    }
    for (const char *name : {"Button1", "Next", "Button27"}) {
        qobject_cast<Button *>(component(name))->setCaption("\xC0");
        QCOMPARE(qobject_cast<Button *>(component(name))->text(), cyrillicA);
    }
}

void tst_Appearance::labelsSizeToTheirCaption() {
    Label *label = form().Label17; // empty at start
    const QFontMetrics metrics(label->font());
    QCOMPARE(label->size(), metrics.size(0, " "));

    label->setCaption("GameOver!");
    QCOMPARE(label->pos(), QPoint(8, 85));
    QCOMPARE(label->size(), metrics.size(0, "GameOver!"));

    // "&" is a mark, not a character: it takes no room.
    label->setCaption("Game&Over!");
    QCOMPARE(label->text(), QString("Game&Over!"));
    // (Underlining splits the text's shaping, which may cost a pixel of kerning.)
    QVERIFY(qAbs(label->width() - metrics.horizontalAdvance("GameOver!")) <= 1);

    label->setCaption("");
    QCOMPARE(label->size(), metrics.size(0, " "));
    QCOMPARE(label->pos(), QPoint(8, 85));

    // A descender that reaches below the font's stated descent is not cut off.
    label->setCaption("gjpqy");
    const int inkBottom = metrics.ascent() + metrics.boundingRect("gjpqy").bottom() + 1;
    QVERIFY2(label->height() >= inkBottom, qPrintable(QString::number(label->height())));
}

void tst_Appearance::scale_data() {
    QTest::addColumn<int>("measured");
    QTest::addColumn<QRect>("design");
    QTest::addColumn<QRect>("scaled");

    QTest::newRow("as designed") << 13 << QRect(48, 328, 41, 41) << QRect(48, 328, 41, 41);
    QTest::newRow("twice") << 26 << QRect(48, 328, 41, 41) << QRect(96, 656, 82, 82);
    // 48 -> 59.1, 328 -> 403.7, right edge 89 -> 109.5, bottom edge 369 -> 454.2
    QTest::newRow("16/13, edges rounded") << 16 << QRect(48, 328, 41, 41) << QRect(59, 404, 51, 50);
    // 416 -> 320, 25 -> 19.2, 1 wide -> right edge 417 -> 320.8, 32 high -> bottom 57 -> 43.8
    QTest::newRow("10/13, the rope stays a line")
        << 10 << QRect(416, 25, 1, 32) << QRect(320, 19, 1, 25);
    QTest::newRow("no usable font") << 0 << QRect(48, 328, 41, 41) << QRect(48, 328, 41, 41);
}

void tst_Appearance::scale() {
    QFETCH(int, measured);
    QFETCH(QRect, design);
    QFETCH(QRect, scaled);
    QCOMPARE(ui::Scale(measured)(design), scaled);
}

// Forced to measure 26 pixels, the form builds everything twice as large.
void tst_Appearance::layoutAtAnotherScale() {
    m_game.reset();
    setMeasuredTextHeight(26);
    m_game = std::make_unique<FormHarness>();
    setMeasuredTextHeight(0);

    QCOMPARE(form().size(), QSize(1268, 896));
    QCOMPARE(form().font().pixelSize(), 22);
    QCOMPARE(form().Label14->pos(), QPoint(376, 112));
    QCOMPARE(form().Label14->font().pixelSize(), 58);
    QCOMPARE(form().Label19->font().pixelSize(), 42);
    QCOMPARE(form().Button2->geometry(), QRect(176, 656, 82, 82));
    QCOMPARE(form().Panel1->geometry(), QRect(0, 0, 1268, 898));
    QCOMPARE(form().Button30->geometry(), QRect(400, 556, 354, 82));
}

TERNOLAX_TEST_MAIN(tst_Appearance)
#include "tst_appearance.moc"
