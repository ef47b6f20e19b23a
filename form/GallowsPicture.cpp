// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/GallowsPicture.h"

#include "form/GameState.h"
#include "form/TForm1.h"
#include "ui/AccessibleText.h"

#include <QStringList>

namespace Unit1 {

namespace {

// The figure's parts in the order the mistakes add them.
constexpr const char *kPartNames[kFigureParts] = {"head",      "body",     "left arm",
                                                  "right arm", "left leg", "right leg"};

// "a", "a and b", "a, b and c".
QString listed(const QStringList &items) {
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           items.last();
}

} // namespace

GallowsPicture::GallowsPicture(TForm1 &form)
    : QObject(&form)
    , m_form(form) {
    setObjectName(QStringLiteral("picture"));
}

QString GallowsPicture::description() const {
    const TForm1 &f = m_form;
    if (f.Medal->isVisible())
        return QStringLiteral("The figure stands freed, with its medal.");
    if (f.Shape17->isVisible())
        return QStringLiteral("The gallows lies collapsed on the figure.");
    for (const Shape *fallen : {f.Shape7, f.Shape8, f.Shape9, f.Shape10, f.Shape11, f.Shape12})
        if (fallen->isVisible())
            return QStringLiteral("The gallows is collapsing.");
    QStringList parts;
    const Shape *figure[kFigureParts] = {f.Shape1, f.Shape2, f.Shape3,
                                         f.Shape4, f.Shape5, f.Shape6};
    for (int i = 0; i < kFigureParts; ++i) {
        if (figure[i]->isVisible())
            parts << QString::fromLatin1(kPartNames[i]);
    }
    if (parts.isEmpty())
        return QStringLiteral("The empty gallows.");
    return QStringLiteral("The gallows with ") + listed(parts) + QLatin1Char('.');
}

QRect GallowsPicture::area() const {
    QRect area;
    for (QObject *component : m_form.components()) {
        if (auto *shape = qobject_cast<Shape *>(component))
            area |= shape->geometry();
    }
    return area;
}

void GallowsPicture::refresh() {
    const QString now = description();
    if (now == m_told)
        return;
    m_told = now;
    ui::notifyNameChanged(this);
}

} // namespace Unit1
