// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form/Rules.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

namespace ui {
class Shape;
} // namespace ui

namespace Unit1 {

// The shapes the gallows is drawn with, by what they depict.
struct GallowsShapes {
    std::array<const ui::Shape *, kFigureParts>
        figure;                             // head, body, arms, legs, as mistakes add them
    std::vector<const ui::Shape *> falling; // the parts and the post as they fall
    const ui::Shape *collapsed;             // the top beam, fallen: the end
    const ui::Shape *medal;
    std::vector<const ui::Shape *> all; // every shape of the scene, all on one parent
};

// The gallows as assistive technology sees it: one picture whose name says
// what it shows ("The gallows with head, body and left arm."), standing in
// for the shapes it is drawn with.
class GallowsPicture : public QObject {
    Q_OBJECT
public:
    GallowsPicture(QObject *parent, GallowsShapes shapes);

    // What the picture shows now, read from the shapes shown.
    QString description() const;
    // Where the picture lies on the screen: around all its shapes.
    QRect screenArea() const;
    // Whether it can be seen: its window is shown and nothing covers it.
    bool isSeen() const;
    // Tells assistive technology when the description changed since last told.
    void refresh();

private:
    GallowsShapes m_shapes;
    QString m_told;
};

} // namespace Unit1
