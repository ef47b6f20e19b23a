// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How assistive technology (a screen reader, through Qt's accessibility
// bridge) sees the widget kit's components: labels read their captions,
// buttons are pressed through the reader's "Press" action, a panel is
// labelled by its title, an announcer is a notification, and whatever lies
// beneath a shown panel is reported as not showing, takes no focus and
// offers nothing to press. Qt tells a reader of a component shown or hidden;
// what a panel comes to cover or uncover is told outside the kit, for the
// whole application.

class QAccessibleInterface;
class QObject;
class QWidget;

namespace ui {

// Makes Qt ask the widget kit for its components' accessible interfaces.
// Call it once the application object exists and before a component is
// first shown: Qt asks the factories installed last first, so the kit's
// interfaces then come before Qt's own for plain widgets. Installs once,
// however often it is called.
void installAccessibility();

// Lists `component` to readers as a child of `group`, an object with an
// accessible interface of its own that lists it back, instead of as a child
// of its parent widget.
void listUnder(QWidget *component, QObject *group);
// The group `component` is listed under, or nothing.
QObject *listedUnder(const QWidget *component);

// Whether readers take the object as shown: Qt's bridge sets its states
// showing and visible exactly when it is neither invisible nor offscreen.
bool isShown(const QAccessibleInterface &iface);

} // namespace ui
