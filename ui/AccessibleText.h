// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QObject;

// What a component's text comes to when a reader speaks it, and the news
// that it changed. Knows no widget type, so the components can use it
// without knowing how the kit presents them to assistive technology.
namespace ui {

// The caption a label or button shows, as read aloud: "&" marks no letter,
// and the spaces that place a caption are not read.
QString spokenCaption(const QString &shown);

// Tells assistive technology that `object`'s accessible name changed. Does
// nothing while no reader listens.
void notifyNameChanged(QObject *object);

} // namespace ui
