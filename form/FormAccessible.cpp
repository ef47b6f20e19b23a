// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/FormAccessible.h"

#include "form/GallowsPicture.h"
#include "form/TForm1.h"
#include "ui/Accessibility.h"
#include "ui/PointLookup.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace Unit1 {

namespace {

// Components a reader meets together, stacked bottom first.
class ReaderGroup : public QObject {
public:
    ReaderGroup(TForm1 *form, const char *name, std::vector<QWidget *> members)
        : QObject(form)
        , m_members(std::move(members)) {
        setObjectName(QString::fromLatin1(name));
        for (QWidget *member : m_members)
            ui::listUnder(member, this);
    }
    const std::vector<QWidget *> &members() const { return m_members; }

private:
    std::vector<QWidget *> m_members;
};

// A nameless group: it shows while a member shows, and lies around the
// members shown. Its members are listed topmost first, as the window's are;
// it tells a reader itself which of them lies at a point.
class GroupAccessible : public ui::WithPointLookup<QAccessibleObject> {
public:
    explicit GroupAccessible(ReaderGroup *group)
        : WithPointLookup(group) {}

    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(group()->parent());
    }
    int childCount() const override { return static_cast<int>(group()->members().size()); }
    QAccessibleInterface *child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        return QAccessible::queryAccessibleInterface(group()->members().rbegin()[index]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        const std::vector<QWidget *> &members = group()->members();
        const auto at = std::ranges::find(members, child ? child->object() : nullptr);
        return at == members.end() ? -1 : static_cast<int>(members.end() - at - 1);
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QString text(QAccessible::Text) const override { return QString(); }
    // Around the members shown, or while none shows, around them all: Qt
    // offers a reader the group's place only while this is not empty, and a
    // reader asks once for good whether it has one.
    QRect rect() const override {
        QRect around;
        forEachShown([&](QAccessibleInterface *member) { around |= member->rect(); });
        if (around.isEmpty()) { // Qt gives a hidden widget no place: the members' own
            for (const QWidget *member : group()->members())
                around |= QRect(member->mapToGlobal(QPoint(0, 0)), member->size());
        }
        return around;
    }
    QAccessible::State state() const override {
        bool shown = false;
        forEachShown([&](QAccessibleInterface *) { shown = true; });
        QAccessible::State state;
        state.invisible = !shown;
        return state;
    }

private:
    ReaderGroup *group() const { return static_cast<ReaderGroup *>(object()); }
    template<typename Visit> void forEachShown(const Visit &visit) const {
        for (QWidget *member : group()->members()) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(member);
            if (iface && ui::isShown(*iface))
                visit(iface);
        }
    }
};

// The window: its components and groups, and which of them lies at a point.
class FormAccessible : public ui::WithPointLookup<QAccessibleWidget> {
public:
    explicit FormAccessible(TForm1 *form)
        : WithPointLookup(form, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(listed().size()); }
    QAccessibleInterface *child(int index) const override {
        const std::vector<QObject *> children = listed();
        if (index < 0 || index >= static_cast<int>(children.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        const std::vector<QObject *> children = listed();
        const auto at = std::ranges::find(children, child ? child->object() : nullptr);
        return at == children.end() ? -1 : static_cast<int>(at - children.begin());
    }

private:
    // The child widgets topmost first, the picture in place of the shapes. A
    // reader looking for what lies under the mouse takes the first child
    // that holds the point: so it finds what a click there reaches, where
    // components overlap. It asks the game several questions of each child
    // it passes, so a child that clicks pass through (the notification)
    // comes after all the others.
    std::vector<QObject *> listed() const {
        std::vector<QObject *> children;
        std::vector<QObject *> unclickable;
        QObject *picture =
            widget()->findChild<GallowsPicture *>(QString(), Qt::FindDirectChildrenOnly);
        const QObjectList &stacked = widget()->children(); // bottom first
        for (auto it = stacked.crbegin(); it != stacked.crend(); ++it) {
            auto *w = qobject_cast<QWidget *>(*it);
            if (!w || w->isWindow())
                continue;
            if (qobject_cast<Shape *>(w)) {
                if (picture)
                    children.push_back(std::exchange(picture, nullptr));
                continue;
            }
            QObject *listed = w;
            if (QObject *group = ui::listedUnder(w)) {
                if (std::ranges::find(children, group) != children.end())
                    continue; // listed where its topmost member lies
                listed = group;
            } else if (w->testAttribute(Qt::WA_TransparentForMouseEvents)) {
                unclickable.push_back(w);
                continue;
            }
            children.push_back(listed);
        }
        children.insert(children.end(), unclickable.begin(), unclickable.end());
        return children;
    }
};

class PictureAccessible : public QAccessibleObject {
public:
    explicit PictureAccessible(GallowsPicture *picture)
        : QAccessibleObject(picture) {}

    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(picture()->parent());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? picture()->description() : QString();
    }
    QRect rect() const override { return picture()->screenArea(); }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !picture()->isSeen();
        state.readOnly = true;
        return state;
    }

private:
    GallowsPicture *picture() const { return static_cast<GallowsPicture *>(object()); }
};

QAccessibleInterface *interfaceFor(const QString &, QObject *object) {
    if (auto *form = qobject_cast<TForm1 *>(object))
        return new FormAccessible(form);
    if (auto *picture = qobject_cast<GallowsPicture *>(object))
        return new PictureAccessible(picture);
    if (auto *group = dynamic_cast<ReaderGroup *>(object))
        return new GroupAccessible(group);
    return nullptr;
}

// Components `first` to `last` of the numbered ones.
template<typename Numbered> std::vector<QWidget *> numbered(Numbered nth, int first, int last) {
    std::vector<QWidget *> members;
    for (int i = first; i <= last; ++i)
        members.push_back(nth(i));
    return members;
}

} // namespace

void groupForReaders(TForm1 &form) {
    const auto key = [&](int i) { return form.buttonNo(i); };
    new ReaderGroup(&form, "lettersAToM", numbered(key, 1, kLetterCells));
    new ReaderGroup(&form, "lettersNToZ", numbered(key, kLetterCells + 1, 2 * kLetterCells));
    new ReaderGroup(&form, "cells",
                    numbered([&](int i) { return form.labelNo(i); }, 1, kLetterCells));
    new ReaderGroup(&form, "rounds", {form.Label20, form.Label22, form.Label21, form.Label23});
}

void installFormAccessibility() {
    static const bool installed = [] {
        ui::installAccessibility(); // the kit's components first, the form's own on top
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace Unit1
