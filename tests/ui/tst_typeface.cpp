// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Charset.h"
#include "ui/Fonts.h"

#include <QFontInfo>
#include <QTest>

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

} // namespace

// The fonts the window is drawn in and the character sets of its captions.
class tst_Typeface : public QObject {
    Q_OBJECT

private slots:
    void substitutesAreInstalled_data();
    void substitutesAreInstalled();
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
