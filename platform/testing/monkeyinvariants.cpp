/*
 * Detects a stalled event loop, a closed main window and a program with nothing on view. beat()
 * stores the time in an atomic; a thread compares it about twice a second and aborts the process
 * when it is too old. The stop flag is shared under the mutex, and the thread is joined before the
 * members it uses go away.
 */
#include "platform/testing/monkeyinvariants.h"

#include "platform/testing/monkeyreport.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdlib>

namespace platform::testing::detail {

namespace {

std::int64_t now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

Watchdog::Watchdog(int seconds)
    : m_seconds(seconds)
    , m_thread([this] { watch(); }) {}

Watchdog::~Watchdog() {
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void Watchdog::beat() {
    m_beat.store(now());
}

void Watchdog::watch() {
    // Without this first stamp the initial 0 could look like a long stall.
    beat();
    std::unique_lock<std::mutex> hold(m_lock);
    while (!m_stop) {
        m_wake.wait_for(hold, std::chrono::milliseconds(500));
        if (!m_stop && now() - m_beat.load() > m_seconds * 1000LL) {
            printReport("the event loop stopped turning");
            std::abort();
        }
    }
}

CloseWatch::CloseWatch(QWidget* main)
    : m_main(main) {
    main->installEventFilter(this);
}

bool CloseWatch::closed() const {
    // A close event may be refused, so the window must also be hidden or destroyed.
    return m_closeSeen && (!m_main || !m_main->isVisible());
}

bool CloseWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_main && event->type() == QEvent::Close)
        m_closeSeen = true;
    return false;
}

bool windowOnView() {
    bool onView = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        onView = onView ||
                 (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip);
    return onView;
}

} // namespace platform::testing::detail
