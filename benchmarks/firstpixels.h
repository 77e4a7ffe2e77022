#pragma once

// The start-up probes' stop watch: the moment the first pixels of a window have reached the X
// server, from the moment the probe was started (LAB_PROBE_T0, the starter's clock in seconds
// as bash's EPOCHREALTIME gives it, taken right before it executes the probe). The probe then
// prints the microseconds and its peak resident memory in kB, and ends at once: what the
// process does after the student sees the window is no part of what the student waits for.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#ifdef LAB_PROBE_XCB
#include <xcb/xcb.h>
#endif

class FirstPixels : public QObject {
public:
    explicit FirstPixels(QWidget* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The backing store is flushed once the paint that this event starts is over, within
        // the same pass of the event loop; a zero timer runs in the next pass.
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [] { reportAndEnd(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void reportAndEnd() {
#ifdef LAB_PROBE_XCB
        // A round trip: once its reply is in, the server has drawn every request before it.
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            xcb_connection_t* connection = x11->connection();
            std::free(
                xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        }
#endif
        const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        // Seconds with six decimals: the digits without the point are microseconds.
        QByteArray started = qgetenv("LAB_PROBE_T0");
        started.replace('.', "").replace(',', "");
        bool timed = false;
        const long long t0 = started.toLongLong(&timed);
        std::printf("%lld %lld\n", timed ? now - t0 : -1LL, peakKilobytes());
        std::fflush(stdout);
        std::_Exit(0);
    }

    static long long peakKilobytes() {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong();
        return -1;
    }

    bool m_seen = false;
};
