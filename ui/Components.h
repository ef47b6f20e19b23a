// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/Caption.h"
#include "ui/Figure.h"
#include "ui/Look.h"
#include "ui/Scale.h"

#include <QImage>
#include <QList>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

// The kit's component kinds. They are the Qt widgets themselves, thin enough
// to be driven through a few operations only: show or hide, set a caption,
// enable or disable, move vertically. Each carries a Tag its owner can read
// from a sender. A position given after the layout is built is in design
// pixels, which the component scales with the layout (see Scale).
namespace ui {

class Label : public QWidget {
    Q_OBJECT
public:
    explicit Label(QWidget *parent);

    int Tag = 0;

    const Caption &caption() const { return m_caption.bytes(); }
    // Shows the text and resizes the label to it, keeping Left and Top
    // (a label whose sizing is deferred resizes once it is seen).
    void setCaption(const Caption &caption);
    // The caption as shown: its bytes in the characters of the label's charset.
    QString text() const { return m_caption.text(); }
    // The caption as read aloud, "blank" while it is the blank `mark`.
    QString spokenText() const;
    // A caption that stands for a blank, read as "blank" (such as "_").
    void setBlankMark(const Caption &mark) { m_blankMark = mark; }
    // The font, colour and charset its caption is shown in.
    void setLook(const Look &look);

    // Measuring a caption loads the label's font, the costly part of a
    // label. From now on, while nobody sees the label (it is hidden, or a
    // panel covers it), caption and font changes leave its size as it is.
    // It is sized once it is seen (shown uncovered, or the panel above it
    // hidden), and, so that its font is ready when it shows, one turn after
    // the panel above it first paints; or when ensureSized() is called, as a
    // reader's question for its place does. sizeHint() is always that of
    // the current caption. The label watches all of that itself.
    void deferSizing();
    bool sizingDeferred() const { return m_sizingDeferred; }
    // Sizes the label to its caption now and ends a deferral.
    void ensureSized();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitCaption();
    void sizeOnceSeen();

    ShownCaption m_caption;
    Caption m_blankMark;
    bool m_sizingDeferred = false;
    bool m_sizeStale = false; // the caption, font or charset changed since the last sizing
};

// A figure (see Figure), drawn over whatever lies beneath it.
class Shape : public QWidget {
    Q_OBJECT
public:
    using Kind = FigureKind;

    explicit Shape(QWidget *parent);

    int Tag = 0;

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    QColor fill() const { return m_fill; }
    void setFill(QColor fill);
    // Moves the shape to design y pixels from its parent's top, keeping the rest.
    void setTop(int y) { move(x(), m_scale(y)); }
    void setScale(Scale scale) { m_scale = scale; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind = Kind::Rectangle;
    QColor m_fill = Qt::white;
    Scale m_scale;
    // The rendered figure, for the current kind, fill, ratio, size and where
    // the shape lies within a device pixel.
    QImage m_figure;
    QSize m_figureBox;
    QPointF m_figurePhase;
};

class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget *parent);

    int Tag = 0;

    const Caption &caption() const { return m_caption.bytes(); }
    void setCaption(const Caption &caption);
    // The font, colour and charset its caption is shown in.
    void setLook(const Look &look);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    ShownCaption m_caption;
};

// An opaque surface that hides and blocks what lies beneath it while shown.
class Panel : public QWidget {
    Q_OBJECT
public:
    explicit Panel(QWidget *parent);

    int Tag = 0;

    // The font and colour the panel's children take unless they have their own.
    void setLook(const Look &look) { applyFontAndColour(*this, look); }
    // The label on the panel that says what the panel is for; assistive
    // technology reads it as the panel's label. None unless set.
    Label *title() const { return m_title; }
    void setTitle(Label *title) { m_title = title; }

    // The panels that cover `widget` whenever its window shows: above it in
    // the stacking order of its parent or of one of its ancestors,
    // overlapping it, and not hidden.
    static QList<Panel *> coveringOnceShown(const QWidget *widget);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Label *m_title = nullptr;
};

// Whether `widget` lies beneath a shown Panel: a panel that is shown and
// overlaps it, above it in the stacking order of the widget's parent or of
// one of its ancestors. A covered widget cannot be seen or reached: it takes
// no click, no focus and no press from assistive technology.
bool isCovered(const QWidget *widget);

// The animation timer. Enabling a running timer leaves it running on its
// current beat instead of restarting it.
class Timer : public QTimer {
    Q_OBJECT
public:
    explicit Timer(QObject *parent);

    int Tag = 0;

    bool isEnabled() const { return isActive(); }
    // Throws std::runtime_error when the system has no timer left.
    void setEnabled(bool enabled);
};

} // namespace ui
