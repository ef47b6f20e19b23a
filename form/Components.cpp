#include "form/Components.h"

#include <QEvent>
#include <QPainter>

#include <stdexcept>

namespace ui {

namespace {

QString decode(const Caption &caption) {
    return QString::fromLatin1(caption);
}

} // namespace

Label::Label(QWidget *parent)
    : QWidget(parent) {
    // Opaque: the label paints its whole rectangle, nothing beneath shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Label::setCaption(const Caption &caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    resize(sizeHint());
    update();
}

QString Label::displayText() const {
    return decode(m_caption);
}

QSize Label::sizeHint() const {
    const QString text = displayText();
    // An empty label keeps the size of one space, so it never collapses to nothing.
    return fontMetrics().size(Qt::TextShowMnemonic, text.isEmpty() ? QStringLiteral(" ") : text);
}

void Label::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().windowText().color());
    // "&" marks the next character: it is not drawn and that character is underlined.
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, displayText());
}

void Label::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange)
        resize(sizeHint());
    QWidget::changeEvent(event);
}

Shape::Shape(QWidget *parent)
    : QWidget(parent) {
}

void Shape::setKind(Kind kind) {
    m_kind = kind;
    update();
}

void Shape::setFill(QColor fill) {
    m_fill = fill;
    update();
}

void Shape::paintEvent(QPaintEvent *) {
    // A one-pixel black outline on the outermost pixels and a solid fill.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), m_fill);
}

Button::Button(QWidget *parent)
    : QPushButton(parent) {
}

void Button::setCaption(const Caption &caption) {
    m_caption = caption;
    setText(decode(caption));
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

Timer::Timer(QObject *parent)
    : QTimer(parent) {
    // Coarse timers may fire up to 5 % early; each loss step must be a full interval.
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
