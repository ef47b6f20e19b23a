// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Application.h"
#include "form/ErrorReport.h"
#include "form/TForm1.h"
#include "support/HeldKeys.h"
#include "support/TestMain.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>

class tst_Application : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void titleFromProgramName_data();
    void titleFromProgramName();
    void fullStop_data();
    void fullStop();
    void errorFromAClickIsReportedAndTheLoopGoesOn();
    void errorFromATimerIsReported();
    void errorEscapingAnEventIsReported_data();
    void errorEscapingAnEventIsReported();
    void theReportIsAMessageBox_data();
    void theReportIsAMessageBox();
    void aHeldKeyDoesNotAnswerTheBox_data();
    void aHeldKeyDoesNotAnswerTheBox();

private:
    Application *app() const { return static_cast<Application *>(qApp); }

    QStringList m_reports;
};

void tst_Application::init() {
    m_reports.clear();
    app()->setErrorReporter([this](const QString &title, const QString &message) {
        m_reports << title + " | " + message;
    });
}

void tst_Application::cleanup() {
    app()->setErrorReporter({});
}

void tst_Application::titleFromProgramName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    // Every letter after the first in lower case, the first as it is.
    QTest::newRow("plain") << "/usr/games/ternolax"
                           << "ternolax";
    QTest::newRow("capitals") << "/opt/TERNOLAX"
                              << "Ternolax";
    QTest::newRow("cut at first stop") << "ternolax.bin.old"
                                       << "ternolax";
    QTest::newRow("mixed case") << "./hangMan.exe"
                                << "hangman";
    QTest::newRow("capital first") << "/usr/bin/Ternolax"
                                   << "Ternolax";
}

void tst_Application::titleFromProgramName() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(applicationTitle(path), title);
}

void tst_Application::fullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("letter") << "File not found"
                            << "File not found.";
    QTest::newRow("digit") << "I/O error 21"
                           << "I/O error 21.";
    QTest::newRow("already a stop") << "Done."
                                    << "Done.";
    QTest::newRow("sorts before the stop") << "Oops!"
                                           << "Oops!";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_Application::fullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(withFullStop(message), shown);
}

// A slot wrapped the way the form wraps its handlers: the error is caught
// inside the slot and reaches the application's report through the sink.
template<typename Action> auto reporting(Action action) {
    return [action] { Unit1::callHandler(action); };
}

void tst_Application::errorFromAClickIsReportedAndTheLoopGoesOn() {
    QPushButton button;
    int clicks = 0;
    connect(&button, &QPushButton::clicked, reporting([&] {
        ++clicks;
        throw std::runtime_error("File not found");
    }));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);

    QCOMPARE(clicks, 2);
    const QString expected = app()->title() + " | File not found.";
    QCOMPARE(m_reports, QStringList({expected, expected}));
    QCOMPARE(app()->title(), QStringLiteral("tst_application"));
}

void tst_Application::errorFromATimerIsReported() {
    QTimer timer;
    timer.setInterval(10);
    int ticks = 0;
    connect(&timer, &QTimer::timeout, reporting([&] {
        if (++ticks == 1)
            throw std::runtime_error("Not enough timers available");
    }));
    timer.start();
    // The timer keeps running after the failing tick.
    QTRY_VERIFY(ticks >= 3);
    timer.stop();
    QCOMPARE(m_reports, QStringList({app()->title() + " | Not enough timers available."}));
}

namespace {

// Throws from its event handler, past anything that could catch but notify().
class FailingReceiver : public QObject {
public:
    explicit FailingReceiver(bool standardError)
        : m_standardError(standardError) {}
    bool event(QEvent *event) override {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (m_standardError)
            throw std::runtime_error("Invalid filename");
        throw 42;
    }

private:
    bool m_standardError;
};

} // namespace

void tst_Application::errorEscapingAnEventIsReported_data() {
    QTest::addColumn<bool>("standardError");
    QTest::addColumn<QString>("message");

    QTest::newRow("std::exception") << true << "Invalid filename.";
    QTest::newRow("anything else") << false << "Unknown error.";
}

void tst_Application::errorEscapingAnEventIsReported() {
    QFETCH(bool, standardError);
    QFETCH(QString, message);
    FailingReceiver receiver(standardError);
    QEvent event(QEvent::User);

    QVERIFY(!QCoreApplication::sendEvent(&receiver, &event));

    QCOMPARE(m_reports, QStringList({app()->title() + " | " + message}));
}

namespace {

// Runs `look` on the error box as soon as it is up, from inside the box's
// own event loop, then answers the box with its OK button if it is still
// there. `poll` stops once the box was found.
void whenTheBoxIsUp(const std::function<void(QMessageBox *)> &look, QTimer &poll) {
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&poll, look] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll.stop();
        look(box);
        if (QApplication::activeModalWidget() != box)
            return;
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    poll.start();
}

} // namespace

void tst_Application::theReportIsAMessageBox_data() {
    QTest::addColumn<bool>("withWindow");
    QTest::newRow("before the window exists") << false;
    QTest::newRow("over the game's window") << true;
}

// The report itself, with no reporter in its place: a box with the error
// icon, one OK button, the application's title and the message, modal for
// the whole application. Once the game's window exists the box is its own,
// centred over it, so the window manager keeps the two together.
void tst_Application::theReportIsAMessageBox() {
    QFETCH(bool, withWindow);
    app()->setErrorReporter({});
    std::unique_ptr<Unit1::TForm1> form;
    if (withWindow) {
        form = std::make_unique<Unit1::TForm1>();
        Unit1::Form1 = form.get();
        form->move(40, 30);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool okIsTheButton = false;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget *owner = nullptr;
    QPoint offCentre;
    QTimer poll;
    whenTheBoxIsUp(
        [&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = int(box->buttons().size());
            okIsTheButton = box->standardButtons() == QMessageBox::Ok;
            modality = box->windowModality();
            owner = box->parentWidget();
            if (form)
                offCentre = box->frameGeometry().center() - form->frameGeometry().center();
        },
        poll);

    app()->reportError("File not found");
    Unit1::Form1 = nullptr;

    QVERIFY2(!poll.isActive(), "no message box was shown");
    QCOMPARE(title, QStringLiteral("tst_application"));
    QCOMPARE(text, QStringLiteral("File not found."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
    QVERIFY(okIsTheButton);
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(owner, static_cast<QWidget *>(form.get()));
    QVERIFY2(offCentre.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1, %2 off the window's centre")
                            .arg(offCentre.x())
                            .arg(offCentre.y())));
}

void tst_Application::aHeldKeyDoesNotAnswerTheBox_data() {
    addHeldKeyRows();
}

// The key that opened the box is still held: its repeats reach the box and
// must not answer it. Pressed anew, the key answers it.
void tst_Application::aHeldKeyDoesNotAnswerTheBox() {
    QFETCH(Qt::Key, key);
    QFETCH(bool, marked);
    app()->setErrorReporter({});
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    bool openAfterRepeats = false;
    QTimer poll;
    whenTheBoxIsUp(
        [&](QMessageBox *box) {
            QWindow *window = box->windowHandle();
            for (quint64 time = 760; time < 1000; time += 40) {
                for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
                    if (marked) {
                        qt_handleKeyEvent(window, type, key, modifiers, "\r", true);
                    } else {
                        // As X11 sends a repeat when Qt misses it: a release
                        // and a press at the same time, neither marked.
                        QKeyEvent repeat(type, key, modifiers, 36, 0, 0, "\r");
                        repeat.setTimestamp(time);
                        QCoreApplication::sendEvent(window, &repeat);
                    }
                }
            }
            openAfterRepeats = QApplication::activeModalWidget() == box;
            QTest::keyClick(window, key, modifiers);
        },
        poll);

    app()->reportError("File not found");

    QVERIFY2(!poll.isActive(), "no message box was shown");
    QVERIFY2(openAfterRepeats, "a repeat answered the box");
}

TERNOLAX_TEST_MAIN(tst_Application)
#include "tst_application.moc"
