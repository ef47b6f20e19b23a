// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Components.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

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
    // Rendered at the screen's pixel ratio, so the figure stays sharp there, and
    // kept until the kind, fill, size or ratio changes: a move or a repaint of
    // what lies above needs no new figure.
    const qreal ratio = devicePixelRatioF();
    if (m_figure.isNull() || m_figure.devicePixelRatio() != ratio ||
        m_figure.deviceIndependentSize().toSize() != size()) {
        // The pixel-exact look is the design's at its own density and scale;
        // anywhere else curves are smoothed.
        const bool asDesigned =
            ratio == 1.0 && m_scale.measuredTextHeight() == Scale::kDesignTextHeight;
        m_figure =
            renderFigure(m_kind, size(), m_fill, ratio, asDesigned ? Edges::Plain : Edges::Smooth);
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_figure);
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
