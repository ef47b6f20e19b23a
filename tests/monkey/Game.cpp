// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "monkey/Game.h"

#include "form/Appearance.h"
#include "monkey/WordLists.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QTimerEvent>

#include <dirent.h>
#include <unistd.h>

namespace monkey {

namespace {

// The layout at its design scale, so an event's point means the same place
// whatever fonts the machine has.
struct DesignScale {
    DesignScale() { Unit1::setMeasuredTextHeight(ui::Scale::kDesignTextHeight); }
    ~DesignScale() { Unit1::setMeasuredTextHeight(0); }
};

// The offscreen platform says, each time a box fixes its size, that it
// cannot pass size hints on; the box is sized all the same.
QtMessageHandler passedOn = nullptr;

void quietBoxes(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (message != QLatin1String("This plugin does not support propagateSizeHints()") && passedOn)
        passedOn(type, context, message);
}

} // namespace

Game::Game() {
    passedOn = qInstallMessageHandler(quietBoxes);
    {
        const DesignScale designScale;
        m_harness = std::make_unique<FormHarness>();
    }
    Unit1::setRandomSource(&m_draws);
    FormHarness::app()->setErrorReporter(
        [this](const QString &title, const QString &message) { showErrorBox(title, message); });
    // The timer's own beats are held back: the events say when it beats.
    form().Timer1->installEventFilter(this);
    for (QObject *component : form().components()) {
        if (auto *button = qobject_cast<Unit1::Button *>(component))
            connect(button, &QPushButton::clicked, this, [this] { ++m_presses; });
    }
    m_ready = m_harness->exposed();
    for (int theme = 1; theme <= 5; ++theme)
        m_ready = writeVariant(m_harness->dir.path(), theme, Variant::Good) && m_ready;
    settle();
    m_openAtStart = openDescriptors();
}

Game::~Game() {
    m_box.reset();
    FormHarness::app()->setErrorReporter({});
    qInstallMessageHandler(passedOn);
}

void Game::apply(const Event &event) {
    m_draws.setNext(event.draw);
    m_presses = 0;
    m_harness->reports.clear(); // so a long run does not carry every report in its boards
    QWindow *window = form().windowHandle();
    switch (event.action) {
    case Action::Click:
        QTest::mouseClick(window, Qt::LeftButton, {}, event.at);
        break;
    case Action::DoubleClick:
        QTest::mouseDClick(window, Qt::LeftButton, {}, event.at);
        break;
    case Action::Key:
        pressKey(event.key);
        break;
    case Action::Tick:
        tick();
        break;
    case Action::Answer:
        answerBox();
        break;
    case Action::Swap:
        m_variants.at(event.list - 1) = event.variant;
        if (!writeVariant(m_harness->dir.path(), event.list, event.variant))
            qWarning("The list %s could not be swapped", qPrintable(listFileName(event.list)));
        break;
    }
    settle();
}

// Keys go where the keyboard's keys go: to the window that has the focus.
void Game::pressKey(int key) {
    QWindow *window = QGuiApplication::focusWindow();
    if (!window)
        window = form().windowHandle();
    if (key == Qt::Key_Backtab)
        QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
    else if (key >= Qt::Key_A && key <= Qt::Key_Z)
        QTest::keyClick(window, char(key - Qt::Key_A + 'a')); // unshifted, as typed
    else
        QTest::keyClick(window, Qt::Key(key));
}

// One beat, handed to the running timer as the event loop hands it one, so
// the step runs through the same connection as a real beat.
void Game::tick() {
    Unit1::Timer *timer = form().Timer1;
    if (!timer->isActive())
        return;
    QTimerEvent beat(timer->timerId());
    m_ticking = true;
    QCoreApplication::sendEvent(timer, &beat);
    m_ticking = false;
}

bool Game::eventFilter(QObject *watched, QEvent *event) {
    if (watched == form().Timer1 && event->type() == QEvent::Timer)
        return !m_ticking;
    return QObject::eventFilter(watched, event);
}

// The report, as the game shows it: a modal error box with one OK button.
// It is shown rather than run in a loop of its own, so the monkey goes on
// driving; being application-modal, it keeps every click and key from the
// game's window until it is answered, as the game's box does.
void Game::showErrorBox(const QString &title, const QString &message) {
    m_harness->reports << message;
    m_box = std::make_unique<QMessageBox>(QMessageBox::Critical, title, message, QMessageBox::Ok);
    m_box->setWindowModality(Qt::ApplicationModal);
    m_box->show();
}

void Game::answerBox() {
    if (!boxShown())
        return;
    QAbstractButton *ok = m_box->button(QMessageBox::Ok);
    QTest::mouseClick(m_box->windowHandle(), Qt::LeftButton, {},
                      ok->mapTo(m_box.get(), ok->rect().center()));
}

// Lets Qt deliver what the event posted. An answered box goes away, and the
// game's window becomes active again, as the window manager makes it.
void Game::settle() {
    QCoreApplication::processEvents();
    if (m_box && !m_box->isVisible()) {
        m_box.reset();
        form().activateWindow();
        QCoreApplication::processEvents();
    }
}

QStringList openDescriptors() {
    QStringList open;
    DIR *fds = ::opendir("/proc/self/fd");
    if (!fds)
        return {QStringLiteral("/proc/self/fd cannot be read")};
    while (const dirent *entry = ::readdir(fds)) {
        const int fd = atoi(entry->d_name);
        if (entry->d_name[0] == '.' || fd == ::dirfd(fds))
            continue;
        char target[512] = {};
        const QByteArray path = QByteArray("/proc/self/fd/") + entry->d_name;
        const ssize_t size = ::readlink(path.constData(), target, sizeof target - 1);
        open << QStringLiteral("%1 -> %2")
                    .arg(fd)
                    .arg(QString::fromLocal8Bit(target, size > 0 ? size : 0));
    }
    ::closedir(fds);
    open.sort();
    return open;
}

} // namespace monkey
