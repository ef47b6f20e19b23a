// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

namespace ui {

// A layout is drawn for a window font whose text measures 13 pixels high.
// Where the window's font measures another height, every position, size and
// font height is scaled by measured / 13, rounded to the nearest pixel.
class Scale {
public:
    static constexpr int kDesignTextHeight = 13;

    // A measured height below one pixel (no usable font) leaves the layout
    // as designed rather than collapsing it.
    constexpr explicit Scale(int measuredTextHeight = kDesignTextHeight)
        : m_measured(measuredTextHeight > 0 ? measuredTextHeight : kDesignTextHeight) {}

    constexpr int measuredTextHeight() const { return m_measured; }

    // A design coordinate or length in pixels.
    constexpr int operator()(int design) const {
        const long long scaled = 2LL * design * m_measured;
        const long long twice = 2LL * kDesignTextHeight;
        return static_cast<int>(scaled >= 0 ? (scaled + kDesignTextHeight) / twice
                                            : -((-scaled + kDesignTextHeight) / twice));
    }

    // A design rectangle. Its edges are scaled rather than its size, so
    // figures that meet or overlap in the design still do at any scale.
    QRect operator()(const QRect &design) const {
        const int left = (*this)(design.left());
        const int top = (*this)(design.top());
        return QRect(left, top, (*this)(design.left() + design.width()) - left,
                     (*this)(design.top() + design.height()) - top);
    }

private:
    int m_measured;
};

} // namespace ui
