// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Components.h"

#include "ui/AccessibleText.h"

#include <QEvent>
#include <QHideEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

#include <stdexcept>

namespace ui {

Label::Label(QWidget *parent)
    : QWidget(parent) {
    // Opaque: the label paints its whole rectangle, nothing beneath shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Label::setCaption(const Caption &caption) {
    if (!m_caption.setBytes(caption))
        return;
    m_sizeStale = true;
    fitCaption();
    update();
    notifyNameChanged(this);
}

void Label::ensureSized() {
    m_sizingDeferred = false;
    fitCaption();
}

// Measuring the caption loads the label's font, which is the costly part of
// a label: it is done once per change, and not while sizing is deferred.
void Label::fitCaption() {
    if (!m_sizeStale || m_sizingDeferred)
        return;
    m_sizeStale = false;
    resize(sizeHint());
}

QString Label::spokenText() const {
    if (!m_blankMark.isEmpty() && m_caption.bytes() == m_blankMark)
        return QStringLiteral("blank");
    return spokenCaption(text());
}

void Label::setLook(const Look &look) {
    m_caption.setCharset(look.charset);
    m_caption.forgetFont();
    m_sizeStale = true;
    applyFontAndColour(*this, look); // a new font resizes the label (changeEvent)
    fitCaption();
    update();
}

QSize Label::sizeHint() const {
    // An empty label keeps the size of one space, so it never collapses to nothing.
    const QString shown = text().isEmpty() ? QStringLiteral(" ") : text();
    const QFontMetrics metrics(m_caption.drawingFont(font()));
    QSize size = metrics.size(Qt::TextShowMnemonic, shown);
    // Some fonts report less descent than their letters reach: the label then
    // grows down to the ink, so no descender is cut off.
    const int inkBottom = metrics.ascent() + metrics.boundingRect(shown).bottom() + 1;
    size.setHeight(std::max(size.height(), inkBottom));
    return size;
}

void Label::paintEvent(QPaintEvent *) {
    // Opaque: the background first, so nothing beneath shows through.
    QPainter painter(this);
    // A painter starts in the application's direction; the label draws in
    // its own, inherited from its parent, so a parent can keep its labels
    // left to right in a right-to-left application.
    painter.setLayoutDirection(layoutDirection());
    painter.fillRect(rect(), palette().window());
    painter.setFont(m_caption.drawingFont(font()));
    painter.setPen(palette().windowText().color());
    // "&" marks the next character: it is not drawn and that character is underlined.
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, text());
}

void Label::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange) {
        m_caption.forgetFont();
        m_sizeStale = true;
        fitCaption();
    }
    QWidget::changeEvent(event);
}

void Label::deferSizing() {
    m_sizingDeferred = true;
    // Until its window shows, what will cover the label is not known.
    if (window()->isVisible())
        sizeOnceSeen();
    else
        window()->installEventFilter(this);
}

// Shown, it is sized before it paints, unless a panel covers it (as the
// panel shown with the window does, though it is shown after its siblings).
void Label::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (m_sizingDeferred)
        sizeOnceSeen();
}

// Sized now where it is seen; otherwise it watches the panels above it.
void Label::sizeOnceSeen() {
    const QList<Panel *> covering = Panel::coveringOnceShown(this);
    if (isVisible() && covering.isEmpty()) {
        ensureSized();
        return;
    }
    for (Panel *panel : covering)
        panel->installEventFilter(this);
}

bool Label::eventFilter(QObject *watched, QEvent *event) {
    if (!m_sizingDeferred) {
        watched->removeEventFilter(this);
        return false;
    }
    switch (event->type()) {
    case QEvent::Show: // its window: the panels above the label are there now
        if (watched == window() && !event->spontaneous()) {
            watched->removeEventFilter(this);
            sizeOnceSeen();
        }
        break;
    case QEvent::Hide: // a panel above it: sized before what it uncovers paints
        if (!event->spontaneous() && isVisible() && !isCovered(this))
            ensureSized();
        break;
    case QEvent::Paint: // a panel above it has painted: the window is on the screen
        QTimer::singleShot(0, this, &Label::ensureSized);
        break;
    default:
        break;
    }
    return false;
}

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
