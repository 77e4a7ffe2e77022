#pragma once

// The benchmarks' one yardstick. An action is timed from its event to the moment what it
// changed is painted and its pixels are on the X server; an opening, from the click to the
// opened window exposed, painted and flushed. Each timing also asks whether the action took
// effect: a run that did nothing measured nothing, and the report says how many did. One
// report format for every benchmark: name, median, worst, runs, runs that took effect.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#ifdef LAB_PROBE_XCB
#include <xcb/xcb.h>
#endif

namespace yardstick {

// A round trip to the X server: once its reply is in, the server has drawn every request
// sent before it. Nothing to wait for on other platforms.
inline void toServer() {
#ifdef LAB_PROBE_XCB
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* connection = x11->connection();
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
#endif
}

// What an action left to do: posted events handled, windows repainted and flushed, the
// pixels on the server.
inline void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    toServer();
}

// Resident memory now, in kB.
inline long long residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

class Report {
public:
    void add(const QString& name, double ms, bool tookEffect) {
        Row& row = m_rows[name];
        if (row.order < 0)
            row.order = int(m_rows.size());
        row.ms << ms;
        row.effective += tookEffect ? 1 : 0;
    }

    // One line per name, in the order first seen.
    void print() const {
        QList<QString> names = m_rows.keys();
        std::sort(names.begin(), names.end(), [this](const QString& a, const QString& b) {
            return m_rows[a].order < m_rows[b].order;
        });
        for (const QString& name : names) {
            QList<double> ms = m_rows[name].ms;
            std::sort(ms.begin(), ms.end());
            std::printf("%-50s median %7.2f ms  worst %7.2f ms  %3d runs, %3d took effect\n",
                        qPrintable(name), ms[ms.size() / 2], ms.last(), int(ms.size()),
                        m_rows[name].effective);
        }
        std::fflush(stdout);
    }

    // Every run of every name took effect.
    bool allTookEffect() const {
        for (const Row& row : m_rows)
            if (row.effective != row.ms.size())
                return false;
        return true;
    }

private:
    struct Row {
        int order = -1;
        QList<double> ms;
        int effective = 0;
    };
    QMap<QString, Row> m_rows;
};

inline Report& report() {
    static Report the;
    return the;
}

// One action: `act` timed up to its pixels on the server, then `done` asked.
inline void action(const QString& name, const std::function<void()>& act,
                   const std::function<bool()>& done) {
    settle();
    QElapsedTimer clock;
    clock.start();
    act();
    settle();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    report().add(name, ms, done());
}

// `runs` actions, each after a `prepare` that is not timed.
inline void actions(const QString& name, int runs, const std::function<void(int run)>& prepare,
                    const std::function<void(int run)>& act,
                    const std::function<bool(int run)>& done) {
    for (int run = 0; run < runs; ++run) {
        prepare(run);
        action(
            name, [&] { act(run); }, [&] { return done(run); });
    }
}

// `runs` actions of the same kind, each after an untimed `prepare`.
inline void measure(const QString& name, const std::function<void()>& prepare,
                    const std::function<void()>& act, const std::function<bool()>& done,
                    int runs = 100) {
    for (int run = 0; run < runs; ++run) {
        prepare();
        action(name, act, done);
    }
}

// Prints the report; the exit status of a benchmark whose every action took effect is 0.
inline int finish() {
    report().print();
    return report().allTookEffect() ? 0 : 1;
}

// Stops a clock at a window's first paint, once that paint is flushed and on the server.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, std::function<void()> whenPainted)
        : m_window(window)
        , m_whenPainted(std::move(whenPainted)) {
        window->installEventFilter(this);
        m_clock.start();
    }
    ~FirstPaint() override {
        if (m_window)
            m_window->removeEventFilter(this);
    }
    double ms() const { return m_ms; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The backing store is flushed when this paint is over, in the same pass of the
            // event loop; a zero timer runs in the next.
            QTimer::singleShot(0, this, [this] {
                toServer();
                m_ms = double(m_clock.nsecsElapsed()) / 1e6;
                if (m_whenPainted)
                    m_whenPainted();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_whenPainted;
    QElapsedTimer m_clock;
    bool m_seen = false;
    double m_ms = -1;
};

// One opening of `window` by `open`, from the click to its first paint on the server;
// `whenOpen` then runs at once (a modal window is closed there, so that `open` returns).
// Recorded under `name`; took effect when the window was painted and is, or was, visible.
inline double opening(const QString& name, QWidget* window, const std::function<void()>& open,
                      const std::function<void()>& whenOpen = {}) {
    settle();
    bool visible = false;
    FirstPaint painted(window, [&] {
        visible = window->isVisible();
        if (whenOpen)
            whenOpen();
    });
    open();
    QElapsedTimer waited;
    waited.start();
    while (painted.ms() < 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    const bool took = painted.ms() >= 0 && visible;
    report().add(name, took ? painted.ms() : double(waited.elapsed()), took);
    return painted.ms();
}

} // namespace yardstick
