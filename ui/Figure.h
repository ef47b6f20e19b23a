// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace ui {

// The figures a shape draws inside its box of W x H pixels (S = the smaller).
enum class FigureKind {
    Rectangle, // the whole box
    RoundRect, // the box with corners rounded on an ellipse S/4 wide and S/4 high
    Ellipse,   // the ellipse inscribed in the box
    Circle,    // a circle of diameter S centred in the box
};

// The figure as an image of the box: a black outline on the outermost
// pixels the figure covers, `fill` inside it, and transparent pixels beside
// it so that what lies beneath stays visible. The figure covers the pixels
// from its left and top edges up to, but not including, its right and
// bottom edges. `ratio` is the device pixel ratio: the image holds
// box * ratio pixels, rounded up, and the outline stays one box pixel wide,
// along a straight edge rounded down to whole device pixels.
//
// Plain, each pixel is in the figure or not, judged at its centre: the
// pixel-exact look of the design. Smooth, each pixel takes the share of it
// the figure and its outline cover, so curves drawn at a higher density or
// a larger scale have soft edges instead of stair steps. Either way the
// figure's box lies on whole device pixels, where judging at the centre
// puts it, so straight edges are the same solid pixels in both and only the
// pixels a curve cuts differ; nothing is drawn outside the figure.
enum class Edges { Plain, Smooth };
QImage renderFigure(FigureKind kind, QSize box, QColor fill, qreal ratio, Edges edges);

} // namespace ui
