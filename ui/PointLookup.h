// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

// A container that answers a reader's "what lies at this point?" itself.
// Readers (Orca among them) look under the mouse at every press and release
// by walking a container child by child, asking the game several questions
// of each child they pass; a table they ask once, and Qt answers through the
// container's childAt(). So such a container offers itself as a table of one
// row, a column for each child, nothing selectable; its role stays its own.
namespace ui {

class OneRowTable : public QAccessibleTableInterface {
public:
    explicit OneRowTable(const QAccessibleInterface &owner)
        : m_owner(owner) {}

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int columnCount() const override { return m_owner.childCount(); }
    int rowCount() const override { return 1; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    const QAccessibleInterface &m_owner;
};

// What the reader's own walk would find first at `point` (on the screen)
// beneath `parent`: the first child, in the listed order, that shows and
// holds it, where a child with children of its own counts only if one of
// them does. Null if none does.
QAccessibleInterface *shownChildAt(const QAccessibleInterface &parent, QPoint point);

// `Base` (an accessible interface class) that answers what lies at a point.
template<typename Base> class WithPointLookup : public Base {
public:
    using Base::Base;

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(&m_table);
        return Base::interface_cast(type);
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        return shownChildAt(*this, QPoint(x, y));
    }

private:
    OneRowTable m_table{*this};
};

} // namespace ui
