// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QRect>
#include <QString>

namespace Unit1 {

class TForm1;

// The gallows as assistive technology sees it: one picture whose name says
// what it shows ("The gallows with head, body and left arm."), standing in
// for the shapes it is drawn with. The form owns it.
class GallowsPicture : public QObject {
    Q_OBJECT
public:
    explicit GallowsPicture(TForm1 &form);

    TForm1 &form() const { return m_form; }
    // What the picture shows now, read from the shapes shown.
    QString description() const;
    // Where the picture lies on the form: around all its shapes.
    QRect area() const;
    // Tells assistive technology when the description changed since last told.
    void refresh();

private:
    TForm1 &m_form;
    QString m_told;
};

} // namespace Unit1
