// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/FormAccessible.h"

#include "form/GallowsPicture.h"
#include "form/TForm1.h"
#include "ui/Accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace Unit1 {

namespace {

class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(TForm1 *form)
        : QAccessibleWidget(form, QAccessible::Window) {}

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
    // components overlap.
    std::vector<QObject *> listed() const {
        std::vector<QObject *> children;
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
            children.push_back(w);
        }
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
    return nullptr;
}

} // namespace

void installFormAccessibility() {
    static const bool installed = [] {
        ui::installAccessibility(); // the kit's components first, the form's own on top
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace Unit1
