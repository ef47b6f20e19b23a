// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FormHarness.h"
#include "support/TestMain.h"

using namespace Unit1;

// The labels nobody sees at start, hidden or beneath the theme panel, are
// not sized before the window first paints (their fonts would load for
// nothing shown), and are all sized to their captions right after.
class tst_LabelSizes : public QObject {
    Q_OBJECT

private slots:
    void labelsNobodySeesAreSizedAfterTheFirstPaint();
};

void tst_LabelSizes::labelsNobodySeesAreSizedAfterTheFirstPaint() {
    FormHarness game; // shown, not yet painted
    QList<Label *> labels;
    for (QObject *component : game.form->components()) {
        if (auto *label = qobject_cast<Label *>(component))
            labels << label;
    }
    QCOMPARE(labels.size(), 23);
    for (Label *label : labels) {
        const bool seen = label == game.form->Label19; // on the theme panel
        QVERIFY2(label->sizingDeferred() != seen, qPrintable(label->objectName()));
    }
    QCOMPARE(game.form->Label19->size(), game.form->Label19->sizeHint());

    QVERIFY(game.exposed());
    for (Label *label : labels) {
        QTRY_VERIFY2(!label->sizingDeferred(), qPrintable(label->objectName()));
        QCOMPARE(label->size(), label->sizeHint());
    }
    QVERIFY(game.form->Panel1->isVisible()); // sized while still beneath it
}

TERNOLAX_TEST_MAIN(tst_LabelSizes)
#include "tst_labelsizes.moc"
