#include "app/Application.h"

#include <QFileInfo>
#include <QMessageBox>

#include <exception>

namespace {

void showMessageBox(const QString &title, const QString &message) {
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok);
    box.exec();
}

QString messageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &caught) {
        return QString::fromUtf8(caught.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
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
    } catch (...) {
        reportError(messageOf(std::current_exception()));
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

void reportException(std::exception_ptr error) {
    const QString message = messageOf(error);
    if (auto *app = qobject_cast<Application *>(QCoreApplication::instance()))
        app->reportError(message);
    else
        qCritical("%s", qUtf8Printable(message));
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
