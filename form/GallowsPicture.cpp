// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/GallowsPicture.h"

#include "ui/AccessibleText.h"
#include "ui/Components.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace Unit1 {

namespace {

// The figure's parts in the order the mistakes add them.
constexpr const char *kPartNames[kFigureParts] = {"head",      "body",     "left arm",
                                                  "right arm", "left leg", "right leg"};

// "a", "a and b", "a, b and c".
QString listed(const QStringList &items) {
    // With one item the joining below would give " and head", and with none last() would have
    // nothing to return.
    if (items.size() < 2)
        return items.join(QString());
    // For head, body and left arm, mid(0, 2) joins to "head, body" and the last item follows " and
    // ".
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           items.last();
}

} // namespace

GallowsPicture::GallowsPicture(QObject *parent, GallowsShapes shapes)
    : QObject(parent)
    , m_shapes(std::move(shapes)) {
    setObjectName(QStringLiteral("picture"));
}

QString GallowsPicture::description() const {
    // The first match wins, so the endings are tested before the parts, which may still be
    // showing. isVisible() is also false while the window is hidden, and the text is then that of
    // the empty gallows.
    if (m_shapes.medal->isVisible())
        return QStringLiteral("The figure stands freed, with its medal.");
    if (m_shapes.collapsed->isVisible())
        return QStringLiteral("The gallows lies collapsed on the figure.");
    if (std::ranges::any_of(m_shapes.falling, &QWidget::isVisible))
        return QStringLiteral("The gallows is collapsing.");
    QStringList parts;
    for (int i = 0; i < kFigureParts; ++i) {
        if (m_shapes.figure[size_t(i)]->isVisible())
            parts << QString::fromLatin1(kPartNames[i]);
    }
    if (parts.isEmpty())
        return QStringLiteral("The empty gallows.");
    return QStringLiteral("The gallows with ") + listed(parts) + QLatin1Char('.');
}

QRect GallowsPicture::screenArea() const {
    QRect area;
    // Hidden shapes count too, so the area does not change as parts appear.
    for (const ui::Shape *shape : m_shapes.all)
        area |= shape->geometry();
    const QWidget *board = m_shapes.all.front()->parentWidget();
    return QRect(board->mapToGlobal(area.topLeft()), area.size());
}

// The shapes lie beneath the theme panel like the rest of the board.
bool GallowsPicture::isSeen() const {
    // Any shape will do, since all share one parent; its own visibility is not asked, as it may be
    // hidden during play.
    const ui::Shape *any = m_shapes.all.front();
    return any->window()->isVisible() && !ui::isCovered(any);
}

void GallowsPicture::refresh() {
    const QString now = description();
    // Runs after every handler, so a timer tick that leaves the text alone announces nothing.
    // m_told starts empty and a description never is, so the first call does notify.
    if (now == m_told)
        return;
    m_told = now;
    ui::notifyNameChanged(this);
}

} // namespace Unit1
