#include "platform/desktoprules.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

bool isPopup(const QWidget* window) {
    const Qt::WindowType type = window->windowType();
    return type == Qt::Popup || type == Qt::ToolTip;
}

bool plainKey(const QKeyEvent* key) {
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A control that the Tab key may land on.
bool takesTabFocus(const QWidget* w, const QWidget* window) {
    return w->window() == window && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
           w->isEnabled() && canBeSeen(w);
}

// The next (or previous) control of `from`'s window that the student can see, in the focus
// chain; null when there is none.
QWidget* nextSeen(QWidget* from, bool forward) {
    QWidget* window = from->window();
    for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain();
         w && w != from; w = forward ? w->nextInFocusChain() : w->previousInFocusChain())
        if (takesTabFocus(w, window))
            return w;
    return nullptr;
}

bool pushesOnEnter(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QCheckBox*>(w) &&
           !qobject_cast<const QRadioButton*>(w);
}

bool isCancelText(const QString& text) {
    return text == QLatin1String("Cancel") || text == QStringLiteral("Отмена");
}

class DesktopRules : public QObject {
public:
    explicit DesktopRules(QObject* parent)
        : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
            return focusIn(widget, static_cast<QFocusEvent*>(event));
        case QEvent::KeyPress:
            return keyPress(widget, static_cast<QKeyEvent*>(event));
        case QEvent::WindowBlocked:
            if (widget->isWindow())
                letGo(widget);
            return false;
        case QEvent::Hide:
        case QEvent::Show:
        case QEvent::ZOrderChange:
            // A control hidden, or a panel shown or raised over the focused one: once the
            // change is done, the focus goes on if it was left where it cannot be seen.
            if (!widget->isWindow() && !m_focusCheckDue) {
                m_focusCheckDue = true;
                QTimer::singleShot(0, this, [this] { moveFocusIntoView(); });
            }
            return false;
        default:
            return false;
        }
    }

private:
    // The focus never stays on a control that cannot be seen: it goes on along the chain,
    // the way the student was going.
    bool focusIn(QWidget* widget, const QFocusEvent* event) {
        if (widget->isWindow() || isPopup(widget->window()) || canBeSeen(widget))
            return false;
        if (QApplication::focusWidget() != widget)
            return false;
        if (QWidget* next = nextSeen(widget, event->reason() != Qt::BacktabFocusReason))
            next->setFocus(event->reason());
        else
            widget->clearFocus();
        return true;
    }

    void moveFocusIntoView() {
        m_focusCheckDue = false;
        QWidget* focused = QApplication::focusWidget();
        if (!focused || focused->isWindow() || isPopup(focused->window()) || canBeSeen(focused))
            return;
        if (QWidget* next = nextSeen(focused, true))
            next->setFocus(Qt::OtherFocusReason);
        else
            focused->clearFocus();
    }

    bool keyPress(QWidget* widget, QKeyEvent* key) {
        if (m_delivering || isPopup(widget->window()))
            return false;
        if (!widget->isWindow() && !canBeSeen(widget)) {
            // Not for a control the student cannot see; Tab still takes the focus on.
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                QApplication::focusWidget() == widget) {
                const bool forward =
                    key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
                if (QWidget* next = nextSeen(widget, forward))
                    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                else
                    widget->clearFocus();
            }
            return true;
        }
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!plainKey(key) || !pushesOnEnter(widget))
                return false;
            if (!key->isAutoRepeat())
                static_cast<QAbstractButton*>(widget)->click();
            return true;
        case Qt::Key_Escape:
            return escape(widget);
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (auto* radio = qobject_cast<QRadioButton*>(widget); radio && plainKey(key))
                return arrowInGroup(radio, key);
            return false;
        default:
            return false;
        }
    }

    static bool escape(QWidget* widget) {
        QWidget* window = widget->window();
        // Message boxes close on Escape, and a menu bar in use leaves its menus.
        if (qobject_cast<QMessageBox*>(window) || qobject_cast<QMenuBar*>(widget))
            return false;
        const auto buttons = window->findChildren<QAbstractButton*>();
        for (QAbstractButton* button : buttons)
            if (isCancelText(button->text()) && button->isEnabled() && canBeSeen(button)) {
                button->click();
                break;
            }
        return true;
    }

    // The group moves the focus; the button it lands on is then selected, as by a click.
    bool arrowInGroup(QRadioButton* radio, QKeyEvent* key) {
        m_delivering = true;
        QCoreApplication::sendEvent(radio, key);
        m_delivering = false;
        auto* landed = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        if (landed && landed != radio && landed->isEnabled() && !landed->isChecked())
            landed->click();
        key->accept(); // delivered already: not again to the parents
        return true;
    }

    // A modal window has come up over `window`: what was held down there is let go, since
    // its release will go to the modal window.
    static void letGo(QWidget* window) {
        const auto buttons = window->findChildren<QAbstractButton*>();
        for (QAbstractButton* button : buttons)
            if (button->isDown())
                button->setDown(false);
        QList<QPointer<QWidget>> held;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractSlider*>(w))
                held << w;
        for (const QPointer<QWidget>& w : held) {
            if (!w)
                continue;
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &release);
        }
    }

    bool m_delivering = false;
    bool m_focusCheckDue = false;
};

} // namespace

void installDesktopRules() {
    static QPointer<DesktopRules> rules;
    if (!rules) {
        rules = new DesktopRules(qApp);
        qApp->installEventFilter(rules);
    }
}

bool canBeSeen(const QWidget* control) {
    if (!control->isVisible())
        return false;
    const QWidget* window = control->window();
    if (control == window)
        return true;
    const QPoint middle = control->mapTo(window, control->rect().center());
    const QWidget* top = window->childAt(middle);
    return top == control || (top && control->isAncestorOf(top));
}

} // namespace platform
