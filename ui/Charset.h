// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace ui {

// The character set a component's font asks for. It decides only how bytes
// above 127 of a single-byte caption are shown.
enum class Charset {
    Western,  // code page 1252
    Cyrillic, // code page 1251
};

// The caption's bytes as the characters of `charset`. Bytes below 128 are
// ASCII in both; the few codes a code page leaves unassigned show as the
// control character of the same number.
QString decode(const QByteArray &bytes, Charset charset);

} // namespace ui
