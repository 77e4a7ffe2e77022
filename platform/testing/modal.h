#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace platform::testing {

// Drives a modal window in a test. Made before the step that opens the window (whose
// handler then sits in the window's loop), it waits for the modal window named `name` (any
// modal window when `name` is empty), runs `act` on it once, and then watches it close.
// A window that never comes, or that is still up `timeoutMs` after it came, makes the watch
// fail instead of the test hanging: a window left open is closed (rejected, for a dialog),
// so the handler that opened it goes on and the test can report it.
//
//     ModalWatch watch("ResultDialog", [](QWidget* w) { click(w, "EffectButton1"); });
//     QTest::mouseClick(start, Qt::LeftButton); // returns once the dialog has closed
//     QVERIFY2(watch.ok(), qPrintable(watch.failure()));
//
// Nested windows: make one watch per window, all before the first step.
class ModalWatch {
public:
    ModalWatch(const QString& name, std::function<void(QWidget*)> act, int timeoutMs = 5000);
    ~ModalWatch();
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    // Runs the event loop until the watch is settled: acted and closed, or failed.
    bool wait();

    bool acted() const { return m_acted; }
    // Acted on, and the window closed again in time.
    bool ok() const;
    // Why the watch is not ok, in words; empty when it is.
    QString failure() const;
    // The window acted on, while it lives.
    QWidget* window() const { return m_window; }

private:
    void tick();
    bool settled() const;

    QString m_name;
    std::function<void(QWidget*)> m_act;
    int m_timeoutMs;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QPointer<QWidget> m_window;
    bool m_acted = false;
    bool m_closed = false;
    bool m_forced = false;
    bool m_timedOut = false;
};

// Only a desktop (an X server with a window manager) hands the activation back to a window
// when a box over it closes; offscreen and a bare X server do not.
bool onDesktop();

// Activates a top-level window and waits until the window system has settled on it: on a
// loaded machine a window manager may still be handing the focus on from an earlier request.
// A window that does not become active fails the running test.
void activateAndSettle(QWidget& window);

// Tells whether a window is blocked by a modal one, as the window system sees it: a click
// that a test sends straight to a widget gets through either way, a student's would not.
// Made before the modal window opens.
class BlockWatch : public QObject {
public:
    explicit BlockWatch(QWidget* window);
    bool blocked() const { return m_blocked; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_blocked = false;
};

} // namespace platform::testing
