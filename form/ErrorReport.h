// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <utility>

// Where the errors that end a handler go. The form reports them here; the
// application installs the sink that shows them to the player (a message
// box), and tests install one that records them. The form knows nothing of
// what lies behind the sink.
namespace Unit1 {

// Receives an error's message as it was raised.
using ErrorSink = std::function<void(const QString &message)>;

// Installs `sink`; an empty sink sends errors to Qt's log.
void setErrorSink(ErrorSink sink);

// The error's message: what() of a std::exception, "Unknown error" for
// anything else thrown.
QString messageOf(std::exception_ptr error);

// Hands the error's message to the sink.
void reportException(std::exception_ptr error);

// Runs a handler that Qt calls from a signal and reports its error right
// here, inside the slot: an exception must not unwind through Qt's own
// frames, which skip their clean-up and leak.
template<typename Handler> void callHandler(Handler &&handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        reportException(std::current_exception());
    }
}

} // namespace Unit1
