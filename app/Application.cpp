// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Application.h"

#include "desktop/Filters.h"
#include "form/ErrorReport.h"
#include "form/TForm1.h"

#include <QFileInfo>
#include <QMessageBox>

#include <exception>

namespace {

// The box is the game window's own, so the window manager keeps it over the
// window, centred on it, and minimises and restores the two together; it
// still holds back every window of the game until it is answered. Before the
// window exists the box stands alone.
void showMessageBox(const QString &title, const QString &message) {
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, Unit1::Form1);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_title(applicationTitle(applicationFilePath())) {
    Unit1::setErrorSink([this](const QString &message) { reportError(message); });
    // In every window of the game, its boxes included: a held key presses
    // once, a double-click presses what the player saw, and readers learn
    // what shows.
    desktop::installFilters(this);
}

Application::~Application() {
    Unit1::setErrorSink({});
}

bool Application::notify(QObject *receiver, QEvent *event) {
    // The handlers report their own errors inside their slots; whatever else
    // escapes an event stops here, since Qt must not see an exception cross
    // its event loop.
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportError(Unit1::messageOf(std::current_exception()));
    }
    return false;
}

void Application::setErrorReporter(ErrorReporter reporter) {
    m_reporter = std::move(reporter);
}

void Application::reportError(const QString &message) {
    const QString text = withFullStop(message);
    if (m_reporter)
        m_reporter(m_title, text);
    else
        showMessageBox(m_title, text);
}

QString applicationTitle(const QString &programPath) {
    const QString fileName = QFileInfo(programPath).fileName();
    const QString name = fileName.left(fileName.indexOf(QLatin1Char('.')));
    return name.left(1) + name.mid(1).toLower();
}

QString withFullStop(const QString &message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}
