// How the monkey's events reach a window: through the window system's entry points, as a
// student's would, so that a blocked window ignores them.
#include "platform/testing/monkey.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace platform::testing {

void Monkey::clickAt(QWidget* top, QPoint point, bool twice) {
    QWindow* window = top->windowHandle();
    if (!window)
        return;
    // What lies beyond a window's edge is not on view; the pointer stops at the edge.
    point.setX(qBound(0, point.x(), window->width() - 1));
    point.setY(qBound(0, point.y(), window->height() - 1));
    // A click brings its window to the front first, as the window manager does.
    if (!m_blocked.value(top, false) && QApplication::activeWindow() != top &&
        top->windowType() != Qt::Popup)
        top->activateWindow();
    const Qt::MouseButton button = chance(0.05) ? Qt::RightButton : Qt::LeftButton;
    const int shows = m_modalShows;
    QPointer<QWindow> guard(window);
    const QPointF local(point);
    auto send = [&](QEvent::Type type) {
        if (!guard)
            return;
        const Qt::MouseButtons state = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
        qt_handleMouseEvent(guard, local, guard->mapToGlobal(local), state, button, type,
                            Qt::NoModifier, int(++m_mouseTime));
    };
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    // The second click of a double click lands on whatever the first one opened; when that
    // was a modal window that has come and gone meanwhile, it went there.
    if (twice && shows == m_modalShows) {
        send(QEvent::MouseButtonPress);
        send(QEvent::MouseButtonRelease);
    }
    // Far apart from the next click, which is no double click then.
    m_mouseTime += 10000;
}

void Monkey::clickOutside(QWidget* popup) {
    QWindow* window = popup->windowHandle();
    if (!window)
        return;
    QPointer<QWindow> guard(window);
    const QPointF local(-5, -5);
    qt_handleMouseEvent(window, local, window->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, int(++m_mouseTime));
    if (guard)
        qt_handleMouseEvent(guard, local, guard->mapToGlobal(local), Qt::NoButton, Qt::LeftButton,
                            QEvent::MouseButtonRelease, Qt::NoModifier, int(++m_mouseTime));
    m_mouseTime += 10000;
}

void Monkey::sendKey(QWidget* top, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QWindow* window = top->windowHandle();
    if (!window)
        return;
    QPointer<QWindow> guard(window);
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    if (guard)
        qt_handleKeyEvent(guard, QEvent::KeyRelease, key, modifiers, text);
}

void Monkey::sendText(QWidget* top, const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    if (text.size() > 64 && focus && focus->window() == top &&
        focus->testAttribute(Qt::WA_InputMethodEnabled)) {
        // A long text comes whole, as from an input method.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(focus, &commit);
        return;
    }
    // Not an editor: a student leans on the keyboard for a while, not for pages.
    const QString keys = text.left(64);
    QPointer<QWidget> window(top);
    const int shows = m_modalShows;
    // Keys after one that opened a modal window went to that window, however it ended.
    for (qsizetype i = 0; i < keys.size() && window && shows == m_modalShows; ++i) {
        QString one(keys[i]);
        if (keys[i].isHighSurrogate() && i + 1 < keys.size())
            one += keys[++i];
        const QChar upper = one[0].toUpper();
        const int key = upper.unicode() < 0x80 && upper.isLetterOrNumber() ? upper.unicode()
                        : one == QLatin1String(" ")                        ? int(Qt::Key_Space)
                                                                           : int(Qt::Key_unknown);
        sendKey(window, key, one[0].isUpper() ? Qt::ShiftModifier : Qt::NoModifier, one);
    }
}

} // namespace platform::testing
