/*
 * Test helpers that follow a window's modal, active and blocked state while the event loop turns.
 * ModalWatch polls from a timer, which goes on firing in the loop that the modal window runs, and
 * passes from waiting to acted and then to closed or forced, or from waiting to timed out. Each
 * end state stops the timer, and ok() and failure() read the flags.
 */
#include "platform/testing/modal.h"

#include "platform/windows.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

namespace platform::testing {

ModalWatch::ModalWatch(const QString& name, std::function<void(QWidget*)> act, int timeoutMs)
    : m_name(name)
    , m_act(std::move(act))
    , m_timeoutMs(timeoutMs) {
    m_clock.start();
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    m_timer.start();
}

ModalWatch::~ModalWatch() {
    m_timer.stop();
}

void ModalWatch::tick() {
    if (!m_acted) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && (m_name.isEmpty() || modal->objectName() == m_name)) {
            // Set before `act` runs, so that code in it already finds the watch acted; the clock
            // starts again, which gives the closing a full time limit of its own.
            m_acted = true;
            m_window = modal;
            m_clock.restart();
            // The timer does not fire again while `act` runs, even if it opens a loop of its own.
            if (m_act)
                m_act(modal);
        } else if (m_clock.elapsed() > m_timeoutMs) {
            m_timedOut = true;
            m_timer.stop();
        }
        return;
    }
    if (!m_window || !m_window->isVisible()) {
        m_closed = true;
        m_timer.stop();
        return;
    }
    if (m_clock.elapsed() > m_timeoutMs) {
        m_forced = true;
        m_timer.stop();
        if (auto* dialog = qobject_cast<QDialog*>(m_window.data()))
            dialog->reject();
        else
            m_window->close();
        // A window may refuse to close; hiding it also ends a dialog's exec().
        if (m_window && m_window->isVisible())
            m_window->hide();
    }
}

bool ModalWatch::settled() const {
    return m_closed || m_forced || m_timedOut;
}

bool ModalWatch::wait() {
    while (!settled())
        QTest::qWait(5);
    return ok();
}

// A window that is gone or hidden counts as closed even before the next tick has noted it.
bool ModalWatch::ok() const {
    if (!m_acted || m_forced)
        return false;
    return m_closed || !m_window || !m_window->isVisible();
}

QString ModalWatch::failure() const {
    const QString which = m_name.isEmpty() ? QStringLiteral("a modal window")
                                           : QStringLiteral("modal window \"%1\"").arg(m_name);
    if (!m_acted)
        return m_timedOut ? which + QStringLiteral(" never came")
                          : which + QStringLiteral(" has not come (yet)");
    if (m_forced)
        return which + QStringLiteral(" did not close and was closed by the test");
    if (m_window && m_window->isVisible())
        return which + QStringLiteral(" is still open");
    return {};
}

bool onDesktop() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void activateAndSettle(QWidget& window) {
    platform::bringToFront(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QElapsedTimer steady;
    steady.start();
    // The window has to stay active for 150 ms on end, and each loss starts that time anew;
    // `waited` ends the loop after 300 rounds of 10.
    for (int waited = 0; steady.elapsed() < 150 && waited < 3000; waited += 10) {
        QTest::qWait(10);
        if (!window.isActiveWindow()) {
            platform::bringToFront(&window);
            QVERIFY(QTest::qWaitForWindowActive(&window));
            steady.restart();
        }
    }
}

BlockWatch::BlockWatch(QWidget* window)
    : QObject(window) {
    window->installEventFilter(this);
}

bool BlockWatch::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::WindowBlocked)
        m_blocked = true;
    else if (event->type() == QEvent::WindowUnblocked)
        m_blocked = false;
    return false;
}

} // namespace platform::testing
