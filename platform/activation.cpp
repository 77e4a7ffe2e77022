#include "platform/activation.h"

#include "platform/guard.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

const char* const MessageBoxProperty = "platformMessageBox";

// One hook per watched window, a child of it, so that it goes with the window.
class ActivationHook : public QObject {
public:
    ActivationHook(QWidget* window, std::function<void()> handler)
        : QObject(window)
        , m_handler(std::move(handler)) {}
    void run() {
        auto& handler = m_handler;
        runGuarded(handler);
    }

private:
    std::function<void()> m_handler;
};

QWidget* widgetOf(QWindow* window) {
    if (!window)
        return nullptr;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops)
        if (w->windowHandle() == window)
            return w;
    return nullptr;
}

// Follows the application's focus window; remembers the last one across the times when no
// window of the program has the focus.
class ActivationTracker : public QObject {
public:
    explicit ActivationTracker(QObject* parent)
        : QObject(parent) {
        if (QWindow* now = QGuiApplication::focusWindow())
            remember(now);
        connect(qApp, &QGuiApplication::focusWindowChanged, this,
                [this](QWindow* now) { focusChanged(now); });
    }

    static ActivationTracker& instance() {
        static QPointer<ActivationTracker> tracker;
        if (!tracker)
            tracker = new ActivationTracker(qApp);
        return *tracker;
    }

private:
    void focusChanged(QWindow* now) {
        if (!now)
            return; // another application, or nothing: the last window stays remembered
        // A context menu, drop-down list, completer or tooltip is part of the window it
        // opens from: going there and back is no activation.
        if (now->type() == Qt::Popup || now->type() == Qt::ToolTip)
            return;
        const bool hadLast = m_hasLast;
        const bool lastWasBox = m_lastIsBox;
        const QPointer<QWindow> last = m_last;
        remember(now);
        // A window that is gone was still another window, unless it was a message box.
        const bool fromOther = hadLast && !lastWasBox && last.data() != now;
        if (!fromOther)
            return;
        QWidget* widget = widgetOf(now);
        if (!widget)
            return;
        // Copied first: a handler may add or remove children.
        QList<QPointer<QObject>> children;
        for (QObject* child : widget->children())
            children << child;
        for (const QPointer<QObject>& child : children)
            if (auto* hook = dynamic_cast<ActivationHook*>(child.data()))
                hook->run();
    }

    void remember(QWindow* now) {
        m_last = now;
        m_hasLast = true;
        const QWidget* widget = widgetOf(now);
        m_lastIsBox = widget && widget->property(MessageBoxProperty).toBool();
    }

    QPointer<QWindow> m_last;
    bool m_hasLast = false;
    bool m_lastIsBox = false;
};

} // namespace

void onActivation(QWidget* window, std::function<void()> handler) {
    ActivationTracker::instance();
    new ActivationHook(window, std::move(handler));
}

void markAsMessageBox(QWidget* box) {
    box->setProperty(MessageBoxProperty, true);
}

} // namespace platform
