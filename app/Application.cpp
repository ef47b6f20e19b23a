#include "app/Application.h"

#include <QFileInfo>
#include <QMessageBox>

#include <exception>

namespace {

void showMessageBox(const QString &title, const QString &message) {
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok);
    box.exec();
}

} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_title(applicationTitle(applicationFilePath())) {
}

bool Application::notify(QObject *receiver, QEvent *event) {
    // Qt must not see an exception cross its event loop, so the handlers'
    // errors stop here, where every event is delivered.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        reportError(QString::fromUtf8(error.what()));
    } catch (...) {
        reportError(QStringLiteral("Unknown error"));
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
    QString title = fileName.left(fileName.indexOf(QLatin1Char('.'))).toLower();
    if (!title.isEmpty())
        title[0] = title[0].toUpper();
    return title;
}

QString withFullStop(const QString &message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}
