// SPDX-FileCopyrightText: 2026 Ternolax developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

long long realtimeNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// VmHWM: the peak resident set size so far, in kB.
long long peakRssKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

class FirstPaint : public QObject {
public:
    FirstPaint(QWidget *window, bool stay)
        : QObject(window)
        , m_window(window)
        , m_stay(stay) {}

protected:
    // Watches every widget: an opaque child may cover the window, which then
    // never paints itself.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_window) {
            m_seen = true;
            // Report once the paint has been delivered and flushed to the screen.
            QTimer::singleShot(0, this, [this] {
                std::printf("first_paint_ns %lld\npeak_rss_kb %lld\n", realtimeNs(), peakRssKb());
                std::fflush(stdout);
                // Start-up ends here: the process ends at once, so what an
                // instruction count covers is exec to the first paint and no
                // teardown.
                if (!m_stay)
                    std::_Exit(0);
            });
        }
        return false;
    }

private:
    QWidget *m_window;
    bool m_stay;
    bool m_seen = false;
};

} // namespace

void installStartupProbe(QWidget *window, bool stay) {
    QCoreApplication::instance()->installEventFilter(new FirstPaint(window, stay));
}

bool stayRequested(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--stay") == 0)
            return true;
    }
    return false;
}
