// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/Charset.h"

#include <QByteArray>
#include <QFont>
#include <QString>

#include <optional>

namespace ui {

// Captions are single-byte text.
using Caption = QByteArray;

// A count as its decimal text, "0" for none.
inline Caption decimal(int n) {
    return QByteArray::number(n);
}

// A caption as a label or a button shows it: its bytes, the characters of
// its character set they stand for, and the font they are drawn in.
class ShownCaption {
public:
    const Caption &bytes() const { return m_bytes; }
    // The bytes as shown: the characters of the charset.
    const QString &text() const { return m_text; }

    // Each returns whether what is shown changed.
    bool setBytes(const Caption &bytes);
    bool setCharset(Charset charset);

    // The font the text is drawn and measured in, for the component's font
    // `font` (see drawingFont()): settled when first asked after a change of
    // the text, and kept until the text changes or forgetFont() is called.
    const QFont &drawingFont(const QFont &font) const;
    // The component's font changed.
    void forgetFont() { m_drawingFont.reset(); }

private:
    Caption m_bytes;
    Charset m_charset = Charset::Western;
    QString m_text;
    mutable std::optional<QFont> m_drawingFont;
};

} // namespace ui
