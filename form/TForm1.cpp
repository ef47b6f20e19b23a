// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/TForm1.h"

#include "form/Appearance.h"
#include "form/FormAccessible.h"
#include "form/FormDescription.h"
#include "form/GallowsPicture.h"
#include "form/GameState.h"
#include "form/Keyboard.h"
#include "form/Narration.h"
#include "ui/Announcer.h"

#include <algorithm>
#include <stdexcept>

namespace Unit1 {

TForm1 *Form1 = nullptr;

namespace {

// Component names compare without regard to the case of a-z only.
QString asciiLower(const QString &name) {
    QString lower = name;
    for (QChar &c : lower) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return lower;
}

// Tag, place and visibility from the row; positions the rules give later
// follow the same scale.
template<typename T> T *place(T *widget, const ComponentRow &row, const ui::Scale &scale) {
    widget->Tag = row.tag;
    const Bounds &b = row.bounds;
    widget->setGeometry(scale(QRect(b.left, b.top, b.width, b.height)));
    if constexpr (requires { widget->setScale(scale); })
        widget->setScale(scale);
    if (!row.shown)
        widget->hide();
    return widget;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent) {
    installFormAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(kFormCaption));
    // The board reads left to right whatever the locale or Qt's -reverse:
    // the layout is fixed, and right to left would, for one, turn "LOSER!"
    // into "!LOSER".
    setLayoutDirection(Qt::LeftToRight);
    m_scale = styleForm(*this, QSize(kClientWidth, kClientHeight));
    createComponents();
}

TForm1::~TForm1() {
    if (Form1 == this)
        Form1 = nullptr;
}

QObject *TForm1::createComponent(const ComponentRow &row) {
    QWidget *parent = row.parent == Parent::Panel1 ? static_cast<QWidget *>(Panel1) : this;
    const Caption caption(row.caption);
    switch (row.kind) {
    case Kind::Label: {
        auto *label = place(new Label(parent), row, m_scale);
        label->deferSizing(); // until it is seen: loading its font waits till then
        label->setLook(lookOf(row.font, m_scale)); // the font decides the size the caption takes
        label->setCaption(caption);
        return label;
    }
    case Kind::Shape: {
        auto *shape = place(new Shape(parent), row, m_scale);
        shape->setKind(row.shape);
        shape->setFill(QColor::fromRgb(row.fill));
        return shape;
    }
    case Kind::Button: {
        auto *button = place(new Button(parent), row, m_scale);
        button->setLook(lookOf(row.font, m_scale));
        button->setCaption(caption);
        return button;
    }
    case Kind::Panel: {
        auto *panel = place(new Panel(parent), row, m_scale);
        panel->setLook(lookOf(row.font, m_scale));
        return panel;
    }
    case Kind::Timer: {
        auto *timer = new Timer(this);
        timer->Tag = row.tag;
        timer->setInterval(row.interval);
        return timer;
    }
    }
    throw std::logic_error("unknown component kind");
}

void TForm1::createComponents() {
    const auto rows = formDescription();
    m_components.reserve(rows.size());
    for (const ComponentRow &row : rows) {
        QObject *component = createComponent(row);
        component->setObjectName(QString::fromLatin1(row.name));
        std::visit(
            [&](auto field) {
                using Type = std::remove_pointer_t<std::remove_reference_t<decltype(this->*field)>>;
                this->*field = qobject_cast<Type *>(component);
                Q_ASSERT(this->*field);
            },
            row.field);
        connectHandler(component, row);
        m_components.push_back(component);
        m_byName.insert(asciiLower(component->objectName()), component);
    }
    for (int i = 1; i <= kLetterCells; ++i)
        labelNo(i)->setBlankMark("_");
    Panel1->setTitle(Label19); // "Choose the theme:"
    m_keyboard = new Keyboard(this, chainTabOrder(rows));
    makeReadersSide();
}

// What a screen reader is told besides the components: the picture that
// stands for the shapes, named by what they show, and the news of each event.
// Each reads the few components it describes, and nothing else of the form.
void TForm1::makeReadersSide() {
    std::vector<const Shape *> shapes;
    for (QObject *component : m_components) {
        if (auto *shape = qobject_cast<Shape *>(component))
            shapes.push_back(shape);
    }
    m_picture =
        new GallowsPicture(this, {.figure = {Shape1, Shape2, Shape3, Shape4, Shape5, Shape6},
                                  .falling = {Shape7, Shape8, Shape9, Shape10, Shape11, Shape12},
                                  .collapsed = Shape17,
                                  .medal = Medal,
                                  .all = std::move(shapes)});
    std::vector<const Label *> cells;
    for (int i = 1; i <= kLetterCells; ++i)
        cells.push_back(labelNo(i));
    groupForReaders(*this);
    m_announcer = new ui::Announcer(this);
    m_narration = std::make_unique<Narration>(NarratedLabels{.prompt = Label19,
                                                             .message = Label17,
                                                             .banner = Label15,
                                                             .heading = Label18,
                                                             .cells = std::move(cells)},
                                              *m_announcer);
}

// The keyboard's order: the form's controls by their place, the panel's
// controls where the panel stands. Returns the controls in that order.
std::vector<QWidget *> TForm1::chainTabOrder(std::span<const ComponentRow> rows) {
    auto inOrder = [&](Parent parent) {
        std::vector<const ComponentRow *> chain;
        for (const ComponentRow &row : rows) {
            if (row.tabOrder >= 0 && row.parent == parent)
                chain.push_back(&row);
        }
        std::ranges::sort(chain, {}, &ComponentRow::tabOrder);
        return chain;
    };
    std::vector<QWidget *> chain;
    auto append = [&](QWidget *widget) {
        if (!chain.empty())
            QWidget::setTabOrder(chain.back(), widget);
        chain.push_back(widget);
    };
    for (const ComponentRow *row : inOrder(Parent::Form)) {
        auto *widget = static_cast<QWidget *>(FindComponent(QString::fromLatin1(row->name)));
        append(widget);
        if (widget == Panel1) {
            for (const ComponentRow *child : inOrder(Parent::Panel1))
                append(static_cast<QWidget *>(FindComponent(QString::fromLatin1(child->name))));
        }
    }
    return chain;
}

QObject *TForm1::FindComponent(const QString &name) const {
    return m_byName.value(asciiLower(name));
}

template<typename T> T *TForm1::numbered(const char *prefix, int i) const {
    const QString name = QString::fromLatin1(prefix) + QString::number(i);
    if (auto *component = qobject_cast<T *>(FindComponent(name)))
        return component;
    throw std::logic_error("The form has no component " + name.toStdString());
}

Label *TForm1::labelNo(int i) const {
    return numbered<Label>("Label", i);
}

Shape *TForm1::shapeNo(int i) const {
    return numbered<Shape>("Shape", i);
}

Button *TForm1::buttonNo(int i) const {
    return numbered<Button>("Button", i);
}

// Qt asks the window to pass the focus on when the focused control is
// hidden or disabled (and on Tab and arrow keys, which the keyboard uses up
// before they get here). The window never passes it on: it takes it back.
bool TForm1::focusNextPrevChild(bool) {
    if (m_keyboard) // not yet while the components are created
        m_keyboard->giveFocusToWindow();
    return false;
}

} // namespace Unit1
