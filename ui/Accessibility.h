// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QObject;
class QWidget;

// What assistive technology (a screen reader, through Qt's accessibility
// bridge) is told about the widget kit's components.
namespace ui {

// Whether `widget` lies beneath a shown Panel: a panel that is shown and
// overlaps it, above it in the stacking order of the widget's parent or of
// one of its ancestors. A covered widget cannot be seen, so it is reported
// as not showing, takes no focus and offers nothing to press.
bool isCovered(const QWidget *widget);

// The caption a label or button shows, as read aloud: "&" marks no letter,
// and the spaces that place a caption are not read.
QString spokenCaption(const QString &shown);

// Makes Qt ask the widget kit for its components' accessible interfaces.
// Runs once, when the first component is made: after the application
// object, so the kit's interfaces come before Qt's own for plain widgets.
void installAccessibility();

// Tells assistive technology that `object`'s accessible name changed.
void notifyNameChanged(QObject *object);

} // namespace ui
