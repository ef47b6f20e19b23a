// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/ErrorReport.h"

namespace Unit1 {

namespace {

// Turns a caught exception into text for one process-wide sink, built empty on first use so that
// initialisation order cannot matter.
ErrorSink &installedSink() {
    static ErrorSink sink;
    return sink;
}

} // namespace

void setErrorSink(ErrorSink sink) {
    installedSink() = std::move(sink);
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

void reportException(std::exception_ptr error) {
    const QString message = messageOf(error);
    // Calling an empty sink would throw std::bad_function_call, and callHandler, being noexcept,
    // would then end the program.
    if (const ErrorSink &sink = installedSink())
        sink(message);
    else
        qCritical("%s", qUtf8Printable(message));
}

} // namespace Unit1
