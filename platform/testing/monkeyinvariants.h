#pragma once

// What must hold while the monkey runs, beyond the program's own invariants: the event loop
// keeps turning, the program ends with its main window, and some window is on view.

#include <QObject>
#include <QPointer>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

class QWidget;

namespace platform::testing::detail {

// Aborts the process, printing the seed and the last events, when the event loop has not
// come back for `seconds`.
class Watchdog {
public:
    explicit Watchdog(int seconds);
    ~Watchdog();
    void beat();

private:
    void watch();

    int m_seconds;
    std::atomic<std::int64_t> m_beat{0};
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

// Watches the main window's close: once it has closed, the run is ending.
class CloseWatch : public QObject {
public:
    explicit CloseWatch(QWidget* main);
    bool closed() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_main;
    bool m_closeSeen = false;
};

// Whether some window of the program is on view (popups and tooltips do not count).
bool windowOnView();

} // namespace platform::testing::detail
