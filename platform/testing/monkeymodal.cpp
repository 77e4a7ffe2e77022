// The modal answering: which windows a modal one blocks, how long a modal window holds the
// monkey, and how the monkey leaves it, or ends the run.
#include "platform/testing/monkey.h"
#include "platform/testing/monkeyreport.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace platform::testing {

using namespace detail;

bool Monkey::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show) {
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && w->isModal())
            ++m_modalShows;
    }
    if (type == QEvent::WindowBlocked || type == QEvent::WindowUnblocked) {
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow()) {
            // The entry goes with its window, or a new window at the same address would inherit
            // the old blocked state. Connecting on first sight keeps it to one connection.
            if (!m_blocked.contains(w))
                connect(w, &QObject::destroyed, this, [this, w] { m_blocked.remove(w); });
            m_blocked[w] = type == QEvent::WindowBlocked;
        }
    }
    return false;
}

// Counts a step on each call while a modal window is active. Another modal window, or a new
// showing of the same one, starts the budget afresh. With a budget of 40, calls 1 to 40 return
// null and the 41st returns the window.
QWidget* Monkey::modalOverBudget() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != m_modal || m_modalShows != m_modalShowsSeen) {
        m_modal = modal;
        m_modalShowsSeen = m_modalShows;
        m_modalEvents = 0;
        m_closeTries = 0;
    }
    return modal && ++m_modalEvents > m_modalBudget ? modal : nullptr;
}

QString Monkey::leaveModal(QWidget* modal) {
    // From the 51st try m_stuck names the window, but the attempts go on.
    if (++m_closeTries > 50)
        m_stuck = windowName(modal);
    QString what;
    // Tries 1, 3, 4 and 6 use the close box, 2 and 5 Escape, so a dialog that answers just one of
    // them can still be left.
    if (m_closeTries % 3 == 2) {
        what = QStringLiteral("Escape to leave %1").arg(windowName(modal));
        eventLog().add(what);
        sendKey(modal, Qt::Key_Escape, Qt::NoModifier, QString(QChar(0x1b)));
    } else {
        what = QStringLiteral("close box to leave %1").arg(windowName(modal));
        eventLog().add(what);
        if (QWindow* window = modal->windowHandle())
            window->close();
    }
    return what;
}

QString Monkey::windDown(QWidget* main) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        const QString what = QStringLiteral("end: close popup %1").arg(nameOf(popup));
        eventLog().add(what);
        popup->close();
        return what;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // modalOverBudget() is not called on this path, so the tries are reset here when the modal
        // window changes.
        if (modal != m_modal) {
            m_modal = modal;
            m_closeTries = 0;
        }
        return leaveModal(modal);
    }
    // The other windows first, so the main window is on view when it closes.
    for (QWidget* w : windows(true)) {
        // The coin toss varies the order: with two others open, `main` is closed next in a quarter
        // of the calls.
        if (w != main && w->windowHandle() && chance(0.5)) {
            const QString what = QStringLiteral("end: close %1").arg(windowName(w));
            eventLog().add(what);
            w->windowHandle()->close();
            return what;
        }
    }
    const QString what = QStringLiteral("end: close %1").arg(windowName(main));
    eventLog().add(what);
    if (main->windowHandle() && main->isVisible())
        main->windowHandle()->close();
    else
        main->close();
    return what;
}

} // namespace platform::testing
