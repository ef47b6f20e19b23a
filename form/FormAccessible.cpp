// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/FormAccessible.h"

#include "form/Scene.h"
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

// The scene the form holds, if it has one yet.
Scene *sceneOf(const TForm1 &form) {
    return form.findChild<Scene *>(QString(), Qt::FindDirectChildrenOnly);
}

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
    // The child widgets in stacking order, the scene in place of the shapes.
    std::vector<QObject *> listed() const {
        std::vector<QObject *> children;
        Scene *scene = sceneOf(*static_cast<TForm1 *>(widget()));
        for (QObject *child : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            if (!w || w->isWindow())
                continue;
            if (qobject_cast<Shape *>(w)) {
                if (scene)
                    children.push_back(std::exchange(scene, nullptr));
                continue;
            }
            children.push_back(w);
        }
        return children;
    }
};

class SceneAccessible : public QAccessibleObject {
public:
    explicit SceneAccessible(Scene *scene)
        : QAccessibleObject(scene) {}

    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(&scene()->form());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? scene()->description() : QString();
    }
    QRect rect() const override {
        const TForm1 &form = scene()->form();
        const QRect area = scene()->area();
        return QRect(form.mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        // The shapes lie beneath the theme panel like the rest of the board.
        const TForm1 &form = scene()->form();
        state.invisible = !form.isVisible() || ui::isCovered(form.Palka);
        state.readOnly = true;
        return state;
    }

private:
    Scene *scene() const { return static_cast<Scene *>(object()); }
};

QAccessibleInterface *interfaceFor(const QString &, QObject *object) {
    if (auto *form = qobject_cast<TForm1 *>(object))
        return new FormAccessible(form);
    if (auto *scene = qobject_cast<Scene *>(object))
        return new SceneAccessible(scene);
    return nullptr;
}

} // namespace

void installFormAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace Unit1
