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

void openModal(QDialog* dialog) {
    QWidget* over = QApplication::activeWindow();
    if (over && over != dialog && over->isVisible()) {
        dialog->winId();
        over->winId();
        // A window that was tied over this one earlier cannot also lie under it: a circle of
        // transient parents sends the window system's ancestor walks round for ever.
        QWindow* own = dialog->windowHandle();
        if (!own->isAncestorOf(over->windowHandle(), QWindow::IncludeTransients))
            own->setTransientParent(over->windowHandle());
    }
    dialog->exec();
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
            // A modal window opened while this one was active lies over it: untie that first,
            // or the transient parents would go round in a circle (see openModal).
            if (own->isAncestorOf(over, QWindow::IncludeTransients))
                over->setTransientParent(nullptr);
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
