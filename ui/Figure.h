// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace ui {

// The figures a shape draws inside its box of W x H pixels (S = the smaller).
enum class FigureKind {
    Rectangle, // the whole box
    RoundRect, // the box with corners rounded on an ellipse S/4 wide and S/4 high
    Ellipse,   // the ellipse inscribed in the box
    Circle,    // a circle of diameter S centred in the box
};

// The device pixels a rectangle in device coordinates covers: each edge on
// the nearest pixel boundary, a half rounded up. Qt clips a widget's
// painting to these pixels of the rectangle its painter maps the widget to.
QRect devicePixelsOf(const QRectF &onDevice);

// The figure of a shape whose box of `box` layout pixels a painter maps to
// the device with `ratio` device pixels per layout pixel, its top left
// corner at `origin` (device coordinates, fractional where the ratio is).
// The image covers devicePixelsOf() that box, one image pixel per device
// pixel, to be drawn onto exactly those pixels: neither cut by the widget's
// clip nor shifted against it. It holds a black outline on the outermost
// pixels the figure covers, `fill` inside it, and transparent pixels beside
// it so that what lies beneath stays visible. Every straight edge of the
// figure lies on a pixel boundary found the same way, so its outline is
// closed, and one layout pixel wide: `ratio` device pixels, rounded down.
// The image's device pixel ratio is `ratio`.
//
// Plain, each pixel is in the figure or not, judged at its centre: the
// pixel-exact look of the design. Smooth, each pixel takes the share of it
// the figure and its outline cover, so curves drawn at a higher density or
// a larger scale have soft edges instead of stair steps. Either way straight
// edges are the same solid pixels, and only the pixels a curve cuts differ;
// nothing is drawn outside the figure.
enum class Edges { Plain, Smooth };
QImage renderFigure(FigureKind kind, QSize box, QPointF origin, qreal ratio, QColor fill,
                    Edges edges);

} // namespace ui
