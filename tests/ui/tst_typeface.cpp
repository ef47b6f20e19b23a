// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Charset.h"
#include "ui/Components.h"
#include "ui/Fonts.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>

#include <iconv.h>

#include <optional>

Q_DECLARE_METATYPE(ui::Face)
Q_DECLARE_METATYPE(ui::Charset)

namespace {

// Byte `byte` decoded by glibc's iconv from `codePage`, or nothing when the
// code page leaves the byte unassigned.
std::optional<char16_t> iconvDecode(iconv_t converter, unsigned char byte) {
    char in[1] = {static_cast<char>(byte)};
    char32_t out[2] = {};
    char *inPtr = in;
    char *outPtr = reinterpret_cast<char *>(out);
    size_t inLeft = 1, outLeft = sizeof out;
    iconv(converter, nullptr, nullptr, nullptr, nullptr); // a fresh state per byte
    if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1) || inLeft != 0)
        return std::nullopt;
    return static_cast<char16_t>(out[0]);
}

// The fontconfig set-up the suite runs under: "designed" (fonts installed
// under the designed names), "none" (no family of any face installed), or
// empty for the machine's own fonts.
QString fontSetUp() {
    return qEnvironmentVariable("TERNOLAX_FONT_SETUP");
}

// The family each run of `text` is drawn in, in order: the face's own, or
// the one standing in for characters it lacks.
QStringList drawnFamilies(const QFont &font, const QString &text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun &run : layout.glyphRuns())
        families << run.rawFont().familyName();
    return families;
}

QImage picture(QWidget &widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The fonts the window is drawn in and the character sets of its captions.
class tst_Typeface : public QObject {
    Q_OBJECT

private slots:
    void substitutesAreInstalled_data();
    void substitutesAreInstalled();
    void facesOfTheSetUp_data();
    void facesOfTheSetUp();
    void drawnAsDesigned_data();
    void drawnAsDesigned();
    void componentsDrawAsTheirFont_data();
    void componentsDrawAsTheirFont();
    void codePagesAgreeWithIconv_data();
    void codePagesAgreeWithIconv();
};

// scripts/setup.sh installs a substitute for each face that is missing.
void tst_Typeface::substitutesAreInstalled_data() {
    QTest::addColumn<ui::Face>("face");
    QTest::newRow("Tahoma") << ui::Face::Tahoma;
    QTest::newRow("Comic Sans MS") << ui::Face::ComicSansMs;
    QTest::newRow("Tempus Sans ITC") << ui::Face::TempusSansItc;
}

void tst_Typeface::substitutesAreInstalled() {
    QFETCH(ui::Face, face);
    const QStringList designedOrSubstitute = ui::familiesOf(face).mid(0, 2);
    const QString used = QFontInfo(ui::designFont(face, 20)).family();
    QVERIFY2(designedOrSubstitute.contains(used), qPrintable(used));
}

void tst_Typeface::facesOfTheSetUp_data() {
    substitutesAreInstalled_data();
}

// The chain of families holds whatever is installed: the designed typeface
// where it is, and where no family of the face is, the system's font.
void tst_Typeface::facesOfTheSetUp() {
    QFETCH(ui::Face, face);
    const QString used = QFontInfo(ui::designFont(face, 20)).family();
    if (fontSetUp() == "designed")
        QCOMPARE(used, ui::familiesOf(face).first());
    else if (fontSetUp() == "none")
        QVERIFY2(!used.isEmpty() && !ui::familiesOf(face).contains(used), qPrintable(used));
    else
        QSKIP("the machine's own fonts: substitutesAreInstalled checks them");
}

void tst_Typeface::drawnAsDesigned_data() {
    QTest::addColumn<ui::Face>("face");
    QTest::addColumn<QString>("text");
    const QString cyrillic = QString(QChar(0x0414)) + QChar(0x0410); // not in every face
    for (const ui::Face face : {ui::Face::Tahoma, ui::Face::ComicSansMs, ui::Face::TempusSansItc}) {
        const QByteArray name = ui::familiesOf(face).first().toLatin1();
        QTest::newRow(name + ", Latin") << face << "Choose the theme:";
        QTest::newRow(name + ", Cyrillic") << face << cyrillic;
        QTest::newRow(name + ", mixed") << face << "A" + cyrillic + "&Z";
        QTest::newRow(name + ", none") << face << QString();
    }
}

// The font a text is drawn in draws it as the design font would: every run
// in the same family (those standing in for missing characters too), with
// the same metrics.
void tst_Typeface::drawnAsDesigned() {
    QFETCH(ui::Face, face);
    QFETCH(QString, text);
    const QFont design = ui::designFont(face, 35);
    const QFont drawn = ui::drawingFont(design, text);
    QCOMPARE(QFontInfo(drawn).family(), QFontInfo(design).family());
    QCOMPARE(drawnFamilies(drawn, text), drawnFamilies(design, text));
    const QFontMetricsF designed(design), measured(drawn);
    QCOMPARE(measured.height(), designed.height());
    QCOMPARE(measured.ascent(), designed.ascent());
    QCOMPARE(measured.horizontalAdvance(text), designed.horizontalAdvance(text));
    QCOMPARE(measured.boundingRect(text), designed.boundingRect(text));
}

void tst_Typeface::componentsDrawAsTheirFont_data() {
    QTest::addColumn<ui::Face>("face");
    QTest::addColumn<QByteArray>("caption");
    for (const ui::Face face : {ui::Face::Tahoma, ui::Face::ComicSansMs, ui::Face::TempusSansItc}) {
        const QByteArray name = ui::familiesOf(face).first().toLatin1();
        QTest::newRow(name + ", Latin") << face << QByteArray("Animals");
        QTest::newRow(name + ", Cyrillic") << face << QByteArray("\xC4\xC0 Q");
    }
}

// A label and a button look exactly as Qt draws their caption in their font.
void tst_Typeface::componentsDrawAsTheirFont() {
    QFETCH(ui::Face, face);
    QFETCH(QByteArray, caption);
    const ui::Look look{ui::designFont(face, 35), {}, ui::Charset::Cyrillic};
    const QString text = ui::decode(caption, look.charset);

    ui::Label label(nullptr);
    label.setLook(look);
    label.setCaption(caption);
    QImage expected(label.size(), QImage::Format_RGB32);
    expected.fill(label.palette().color(QPalette::Window));
    QPainter painter(&expected);
    painter.setFont(label.font());
    painter.setPen(label.palette().color(QPalette::WindowText));
    painter.drawText(expected.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, text);
    painter.end();
    QCOMPARE(picture(label), expected);

    ui::Button button(nullptr);
    button.setLook(look);
    button.setCaption(caption);
    button.resize(200, 60);
    QPushButton plain(text);
    plain.setFont(button.font());
    plain.resize(button.size());
    QCOMPARE(picture(button), picture(plain));
}

void tst_Typeface::codePagesAgreeWithIconv_data() {
    QTest::addColumn<ui::Charset>("charset");
    QTest::addColumn<QByteArray>("codePage");
    QTest::addColumn<QByteArray>("unassigned");

    QTest::newRow("Cyrillic") << ui::Charset::Cyrillic << QByteArray("CP1251")
                              << QByteArray("\x98");
    QTest::newRow("Western") << ui::Charset::Western << QByteArray("CP1252")
                             << QByteArray("\x81\x8D\x8F\x90\x9D");
}

// Every byte against an independent decoder. The bytes a code page leaves
// unassigned, which iconv refuses, show as the control character of the same
// number.
void tst_Typeface::codePagesAgreeWithIconv() {
    QFETCH(ui::Charset, charset);
    QFETCH(QByteArray, codePage);
    QFETCH(QByteArray, unassigned);

    const iconv_t converter = iconv_open("UTF-32LE", codePage.constData());
    if (converter == iconv_t(-1))
        QSKIP(qPrintable("glibc's iconv has no " + codePage + " (its gconv modules are missing)"));
    auto closer = qScopeGuard([converter] { iconv_close(converter); });

    QByteArray refused;
    for (int byte = 0; byte < 256; ++byte) {
        const QString ours = ui::decode(QByteArray(1, char(byte)), charset);
        QCOMPARE(ours.size(), 1);
        const std::optional<char16_t> theirs =
            iconvDecode(converter, static_cast<unsigned char>(byte));
        if (!theirs) {
            refused += char(byte);
            QCOMPARE(ours.at(0).unicode(), char16_t(byte));
            continue;
        }
        QVERIFY2(ours.at(0).unicode() == *theirs,
                 qPrintable(QStringLiteral("byte %1: ours U+%2, iconv U+%3")
                                .arg(byte, 2, 16)
                                .arg(ours.at(0).unicode(), 4, 16, QLatin1Char('0'))
                                .arg(int(*theirs), 4, 16, QLatin1Char('0'))));
    }
    QCOMPARE(refused, unassigned);
}

QTEST_MAIN(tst_Typeface)
#include "tst_typeface.moc"
