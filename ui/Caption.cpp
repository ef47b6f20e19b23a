// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Caption.h"

#include "ui/Fonts.h"

namespace ui {

// An equal caption returns early, keeping the decoded text and the settled font.
bool ShownCaption::setBytes(const Caption &bytes) {
    if (bytes == m_bytes)
        return false;
    m_bytes = bytes;
    m_text = decode(m_bytes, m_charset);
    forgetFont();
    return true;
}

bool ShownCaption::setCharset(Charset charset) {
    if (charset == m_charset)
        return false;
    m_charset = charset;
    // Decoded from the kept bytes, not the old text, so switching charsets loses nothing.
    m_text = decode(m_bytes, m_charset);
    forgetFont();
    return true;
}

const QFont &ShownCaption::drawingFont(const QFont &font) const {
    // Once settled, `font` is ignored, so a caller whose font changes must call forgetFont()
    // first, as Button::changeEvent() does.
    if (!m_drawingFont)
        m_drawingFont = ui::drawingFont(font, m_text);
    return *m_drawingFont;
}

} // namespace ui
