// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Components.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <cmath>
#include <stdexcept>

namespace ui {

Shape::Shape(QWidget *parent)
    : QWidget(parent) {
}

void Shape::setKind(Kind kind) {
    m_kind = kind;
    m_figure = QImage();
    update();
}

void Shape::setFill(QColor fill) {
    m_fill = fill;
    m_figure = QImage();
    update();
}

void Shape::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // Where the painter puts the shape on the device (the screen, or an image
    // the window is rendered into): at a fractional ratio its position, not
    // only its size, decides which device pixels its edges take.
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = toDevice.m11();
    const QPointF origin(toDevice.dx(), toDevice.dy());
    const QRect pixels = devicePixelsOf(QRectF(origin, QSizeF(width() * ratio, height() * ratio)));
    // The figure is kept until the kind, fill, size, ratio or the position
    // within a device pixel changes: most moves and a repaint of what lies
    // above need no new figure.
    const QPointF phase = origin - QPointF(std::floor(origin.x()), std::floor(origin.y()));
    if (m_figure.size() != pixels.size() || m_figure.devicePixelRatio() != ratio ||
        m_figureBox != size() || m_figurePhase != phase) {
        // The pixel-exact look is the design's at its own density and scale;
        // anywhere else curves are smoothed.
        const bool asDesigned =
            ratio == 1.0 && m_scale.measuredTextHeight() == Scale::kDesignTextHeight;
        m_figure = renderFigure(m_kind, size(), origin, ratio, m_fill,
                                asDesigned ? Edges::Plain : Edges::Smooth);
        m_figureBox = size();
        m_figurePhase = phase;
    }
    // Onto exactly those device pixels, one image pixel on each.
    const QPointF topLeft = (QPointF(pixels.topLeft()) - origin) / ratio;
    painter.drawImage(QRectF(topLeft, QSizeF(pixels.size()) / ratio), m_figure);
}

Button::Button(QWidget *parent)
    : QPushButton(parent) {
}

void Button::setCaption(const Caption &caption) {
    if (m_caption.setBytes(caption))
        setText(m_caption.text());
}

void Button::setLook(const Look &look) {
    applyFontAndColour(*this, look);
    if (m_caption.setCharset(look.charset))
        setText(m_caption.text());
}

// As QPushButton paints itself, but in the family its font settles on.
void Button::paintEvent(QPaintEvent *) {
    const QFont &drawn = m_caption.drawingFont(font());
    QStylePainter painter(this);
    painter.setFont(drawn);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.fontMetrics = QFontMetrics(drawn);
    painter.drawControl(QStyle::CE_PushButton, option);
}

void Button::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange)
        m_caption.forgetFont();
    QPushButton::changeEvent(event);
}

Panel::Panel(QWidget *parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::paintEvent(QPaintEvent *) {
    // A raised edge one pixel wide: light at top and left, dark at bottom and right.
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, palette().button());
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), palette().light());
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), palette().light());
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), palette().dark());
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), palette().dark());
}

namespace {

// The panels that `counts` above `widget`, overlapping it, in the stacking
// order of its parent or of one of its ancestors; at the first, when
// `firstOnly`.
template<typename Counts>
QList<Panel *> panelsAbove(const QWidget *widget, const Counts &counts, bool firstOnly) {
    QList<Panel *> above;
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        const QObjectList &siblings = w->parentWidget()->children(); // bottom to top
        for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
            auto *panel = qobject_cast<Panel *>(siblings[i]);
            if (panel && counts(*panel) && panel->geometry().intersects(w->geometry())) {
                above << panel;
                if (firstOnly)
                    return above;
            }
        }
    }
    return above;
}

} // namespace

QList<Panel *> Panel::coveringOnceShown(const QWidget *widget) {
    return panelsAbove(
        widget, [](const Panel &panel) { return !panel.isHidden(); }, false);
}

bool isCovered(const QWidget *widget) {
    return !panelsAbove(
                widget, [](const Panel &panel) { return panel.isVisible(); }, true)
                .isEmpty();
}

Timer::Timer(QObject *parent)
    : QTimer(parent) {
    // Coarse timers may fire up to 5 % early; each beat must be a full interval.
    setTimerType(Qt::PreciseTimer);
}

void Timer::setEnabled(bool enabled) {
    if (!enabled) {
        stop();
        return;
    }
    if (isActive())
        return;
    start();
    if (!isActive())
        throw std::runtime_error("Not enough timers available");
}

} // namespace ui
