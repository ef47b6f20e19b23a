// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The label: its caption, its size, and when a label nobody sees is sized.

#include "ui/Components.h"

#include "ui/AccessibleText.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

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

} // namespace ui
