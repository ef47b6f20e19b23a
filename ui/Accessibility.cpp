// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Accessibility.h"

#include "ui/AccessibleText.h"
#include "ui/Announcer.h"
#include "ui/Components.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ui {

namespace {

constexpr const char *kGroupProperty = "ui_listedUnder";

// A component: what lies beneath a shown panel is reported as not showing,
// not focusable, and with nothing to do.
class ComponentAccessible : public QAccessibleWidget {
public:
    ComponentAccessible(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    QAccessibleInterface *parent() const override {
        if (QObject *group = listedUnder(widget()))
            return QAccessible::queryAccessibleInterface(group);
        return QAccessibleWidget::parent();
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (isCovered(widget())) {
            state.invisible = true;
            state.focusable = false;
        }
        return state;
    }
    QStringList actionNames() const override {
        return isCovered(widget()) ? QStringList() : QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override {
        if (!isCovered(widget()))
            QAccessibleWidget::doAction(action);
    }
};

using Relations = QList<QPair<QAccessibleInterface *, QAccessible::Relation>>;

// `other` in the relation `relation` (a label of, or labelled by, the one
// asked), when `match` asks for it.
Relations related(QObject *other, QAccessible::Relation relation, QAccessible::Relation match) {
    if (!other || !(match & relation))
        return {};
    return {{QAccessible::queryAccessibleInterface(other), relation}};
}

class LabelAccessible : public ComponentAccessible {
public:
    explicit LabelAccessible(Label *label)
        : ComponentAccessible(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<const Label *>(widget())->spokenText();
        return ComponentAccessible::text(t);
    }
    // A label whose sizing waits until it is seen is sized when asked for its place.
    QRect rect() const override {
        static_cast<Label *>(widget())->ensureSized();
        return ComponentAccessible::rect();
    }
    // The title of a panel labels it.
    Relations relations(QAccessible::Relation match) const override {
        auto *panel = qobject_cast<Panel *>(widget()->parentWidget());
        if (panel && panel->title() == widget())
            return related(panel, QAccessible::Labelled, match);
        return {};
    }
};

// Labelled by its title, so a reader says what the panel is for as the
// focus comes into it.
class PanelAccessible : public ComponentAccessible {
public:
    explicit PanelAccessible(Panel *panel)
        : ComponentAccessible(panel, QAccessible::Pane) {}

    Relations relations(QAccessible::Relation match) const override {
        return related(static_cast<Panel *>(widget())->title(), QAccessible::Label, match);
    }
};

// Pressed as Qt presses its own buttons: the focus first, then the click.
class ButtonAccessible : public ComponentAccessible {
public:
    explicit ButtonAccessible(Button *button)
        : ComponentAccessible(button, QAccessible::PushButton) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return spokenCaption(button()->text());
        return ComponentAccessible::text(t);
    }
    QStringList actionNames() const override {
        QStringList names = ComponentAccessible::actionNames();
        if (!isCovered(button()) && button()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &action) override {
        if (action != pressAction())
            return ComponentAccessible::doAction(action);
        if (!isCovered(button()) && button()->isEnabled())
            button()->animateClick();
    }

private:
    Button *button() const { return static_cast<Button *>(widget()); }
};

// Spoken when it appears: its name is the message.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<const Announcer *>(widget())->message();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *interfaceFor(const QString &, QObject *object) {
    if (auto *label = qobject_cast<Label *>(object))
        return new LabelAccessible(label);
    if (auto *button = qobject_cast<Button *>(object))
        return new ButtonAccessible(button);
    if (auto *panel = qobject_cast<Panel *>(object))
        return new PanelAccessible(panel);
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new AnnouncerAccessible(announcer);
    return nullptr;
}

} // namespace

void listUnder(QWidget *component, QObject *group) {
    component->setProperty(kGroupProperty, QVariant::fromValue(group));
}

QObject *listedUnder(const QWidget *component) {
    return component->property(kGroupProperty).value<QObject *>();
}

bool isShown(const QAccessibleInterface &iface) {
    const QAccessible::State state = iface.state();
    return !state.invisible && !state.offscreen;
}

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ui
