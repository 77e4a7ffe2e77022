#include "platform/windows.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// Sits on a modal window while a modeless one rides over it, and lets the modeless one go
// when the modal one hides or goes.
class TransientRelease : public QObject {
public:
    TransientRelease(QWidget* modal, QWidget* rider)
        : QObject(modal)
        , m_modal(modal)
        , m_rider(rider) {
        modal->installEventFilter(this);
    }

    QWidget* rider() const { return m_rider; }

    void release() {
        if (m_rider && m_rider->windowHandle() && m_modal &&
            m_rider->windowHandle()->transientParent() == m_modal->windowHandle())
            m_rider->windowHandle()->setTransientParent(nullptr);
        deleteLater();
        m_rider = nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_modal && event->type() == QEvent::Hide && m_rider)
            release();
        return false;
    }

private:
    QPointer<QWidget> m_modal;
    QPointer<QWidget> m_rider;
};

} // namespace

void bringToFront(QWidget* window) {
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void centreOnDesktop(QWidget* window) {
    const QScreen* desktop = QGuiApplication::primaryScreen();
    if (!desktop)
        return;
    // The frame is what is centred. Windows knows it as soon as the window exists; an X11
    // window manager only once it has framed the window, and then places it itself.
    if (QGuiApplication::platformName() == QLatin1String("windows"))
        window->winId();
    const QRect outside(QPoint(), window->frameGeometry().size());
    window->move(desktop->availableGeometry().center() - outside.center());
}

namespace {

// Ties `dialog` to `over` for the window system, so that it stays in front of it; false when
// there is no window to tie it to.
bool tie(QDialog* dialog, QWidget* over) {
    if (!over || over == dialog || !over->isVisible())
        return false;
    dialog->winId();
    over->winId();
    // Not to a window that is tied to this one already (one left open over it last time):
    // the window system would go round that ring for ever.
    int depth = 0;
    for (QWindow* w = over->windowHandle(); w && depth < 64; w = w->transientParent(), ++depth)
        if (w == dialog->windowHandle())
            return false;
    dialog->windowHandle()->setTransientParent(over->windowHandle());
    return true;
}

} // namespace

void openModal(QDialog* dialog) {
    tie(dialog, QApplication::activeWindow());
    dialog->exec();
}

void openModalToOwner(QDialog* dialog) {
    // The modal window on top runs the loop that this dialog is opened from, whichever window
    // the window system has made active by then.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner || owner == dialog)
        owner = QApplication::activeWindow();
    dialog->setWindowModality(tie(dialog, owner) ? Qt::WindowModal : Qt::ApplicationModal);
    dialog->exec();
    // Modal for this run only: shown later without a loop, it is an ordinary window again.
    dialog->setWindowModality(Qt::NonModal);
}

void showOver(QWidget* window, QWidget* modal) {
    if (modal && modal->isVisible()) {
        window->winId(); // makes the native windows, so that they can be tied
        modal->winId();
        QWindow* own = window->windowHandle();
        QWindow* over = modal->windowHandle();
        if (own->transientParent() != over) {
            // Whether a window is blocked is settled when it is shown: tie it first.
            const bool wasVisible = window->isVisible();
            if (wasVisible)
                window->hide();
            // A modal window opened while this one was active is tied to it; tied back as it
            // stands, each would be the other's transient, and the window system would go
            // round that circle for ever. The modal window takes this one's place instead.
            int depth = 0;
            for (QWindow* w = over; w && depth < 64; w = w->transientParent(), ++depth) {
                if (w->transientParent() == own) {
                    w->setTransientParent(own->transientParent());
                    break;
                }
            }
            own->setTransientParent(over);
            bool watched = false;
            for (QObject* child : modal->children())
                if (auto* release = dynamic_cast<TransientRelease*>(child))
                    watched = watched || release->rider() == window;
            if (!watched)
                new TransientRelease(modal, window);
        }
    }
    bringToFront(window);
}

} // namespace platform
