// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/UnreachableDisplay.h"

#include "app/Display.h"

#include <QMessageLogger>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    std::optional<std::string> category; // some messages have none
    QString text;

    const char *categoryName() const { return category ? category->c_str() : nullptr; }
};

struct Unreached {
    WindowingSystem system;
    std::string display;
};

std::string program;
std::vector<HeldMessage> held;
std::vector<Unreached> unreached; // the displays the plugins could not reach, in turn
QtMessageHandler previousHandler = nullptr;

std::string fileName(const std::string &path) {
    return std::filesystem::path(path).filename().string();
}

std::string displayText(const Unreached &display) {
    return std::string(display.system == WindowingSystem::X11 ? "the X display "
                                                              : "the Wayland display ") +
           (display.display.empty() ? "(none is named)" : display.display);
}

// Both tried, both named, neither there.
std::string unreachableDisplaysMessage(const Unreached &first, const Unreached &second) {
    const std::string name = fileName(program);
    return name + ": neither " + displayText(first) + " nor " + displayText(second) +
           " could be reached to show the game on.\n" +
           "Check that its X server or Wayland compositor is running, or name another " +
           "display: " + howToNameADisplay(name);
}

// The plugins' own words when their connection fails: xcb names the display;
// Wayland, in a message of no category, only says it has none, so its name
// is the one Qt asked for.
std::optional<Unreached> unreachedDisplay(const std::string &category, const QString &text) {
    static const QString xcbFailure = QStringLiteral("could not connect to display");
    if (category == "qt.qpa.xcb" && text.startsWith(xcbFailure))
        return Unreached{WindowingSystem::X11, text.mid(xcbFailure.size()).trimmed().toStdString()};
    if (text.startsWith(QLatin1String("Failed to create wl_display"))) {
        const char *name = std::getenv("WAYLAND_DISPLAY");
        return Unreached{WindowingSystem::Wayland, name && *name ? name : "wayland-0"};
    }
    return std::nullopt;
}

// With WAYLAND_DISPLAY set Qt tries Wayland, then X11 even where no X display
// is named: the displays the player named are the ones to tell of.
std::string messageForUnreached() {
    const Unreached &first = unreached.front();
    for (const Unreached &other : unreached) {
        if (other.system != first.system && !other.display.empty())
            return unreachableDisplaysMessage(first, other);
    }
    return unreachableDisplayMessage(program, first.system, first.display);
}

void emitAgain(const HeldMessage &message) {
    const QMessageLogContext where(nullptr, 0, nullptr, message.categoryName());
    qt_message_output(message.type, where, message.text);
}

void holdOrReport(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    std::optional<std::string> category;
    if (context.category)
        category = context.category;
    if (type != QtFatalMsg) {
        if (auto display = unreachedDisplay(category.value_or(""), text))
            unreached.push_back(*display);
        held.push_back({type, category, text});
        return;
    }
    if (unreached.empty()) {
        // Qt's own end: its messages as Qt writes them (from inside a
        // handler Qt would print them bare), then its abort.
        qInstallMessageHandler(previousHandler);
        held.push_back({type, category, text});
        for (const HeldMessage &message : std::exchange(held, {})) {
            const QMessageLogContext where(nullptr, 0, nullptr, message.categoryName());
            std::fputs(qPrintable(qFormatLogMessage(message.type, where, message.text) + '\n'),
                       stderr);
        }
        return;
    }
    std::fputs(messageForUnreached().c_str(), stderr);
    std::fflush(stderr);
    // Half made, the application object must not be torn down.
    std::_Exit(1);
}

} // namespace

UnreachableDisplayWatch::UnreachableDisplayWatch(const std::string &path) {
    program = path;
    previousHandler = qInstallMessageHandler(holdOrReport);
}

void UnreachableDisplayWatch::end() {
    if (!std::exchange(m_watching, false))
        return;
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : std::exchange(held, {}))
        emitAgain(message);
    unreached.clear();
}

std::string unreachableDisplayMessage(const std::string &path, WindowingSystem system,
                                      const std::string &display) {
    const std::string name = fileName(path);
    const std::string server = system == WindowingSystem::X11 ? "X server" : "Wayland compositor";
    return name + ": " + displayText({system, display}) +
           " could not be reached to show the game on.\n" + "Check that its " + server +
           " is running, or name another display: " + howToNameADisplay(name);
}
