// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PointLookup.h"

#include "ui/Accessibility.h"

namespace ui {

QAccessibleInterface *OneRowTable::cellAt(int row, int column) const {
    return row == 0 ? m_owner.child(column) : nullptr;
}

QAccessibleInterface *shownChildAt(const QAccessibleInterface &parent, QPoint point) {
    for (int i = 0; i < parent.childCount(); ++i) {
        QAccessibleInterface *child = parent.child(i);
        // Skipping a child skips its whole subtree, even descendants that reach outside its
        // rectangle.
        if (!child || !child->rect().contains(point) || !isShown(*child))
            continue;
        // A container with nothing shown at the point is passed over for later siblings; otherwise
        // it is returned itself, not the descendant found.
        if (child->childCount() == 0 || shownChildAt(*child, point))
            return child;
    }
    return nullptr;
}

} // namespace ui
