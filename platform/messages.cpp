#include "messages.h"

#include "platform/activation.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace platform {

namespace {

MessageSink* g_sink = nullptr;

// Room a title bar takes beside its caption: the window's icon and its buttons.
constexpr int TitleBarButtons = 120;

void showBox(QWidget* owner, QMessageBox::Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(icon, caption, text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    // A short text makes a narrow box, and the window system cuts its caption short: the
    // box is made wide enough for the caption in a bold title font.
    QFont title = box.font();
    title.setBold(true);
    const int wanted = QFontMetrics(title).horizontalAdvance(caption) + TitleBarButtons;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    markAsMessageBox(&box);
    box.exec();
}

} // namespace

MessageSink* setMessageSink(MessageSink* sink) {
    MessageSink* previous = g_sink;
    g_sink = sink;
    return previous;
}

void showSystemMessage(const QString& caption, const QString& text) {
    if (g_sink)
        return g_sink->systemMessage(caption, text);
    showBox(nullptr, QMessageBox::NoIcon, caption, text);
}

void showMessage(const QString& text) {
    if (g_sink)
        return g_sink->plainMessage(text);
    showBox(QApplication::activeWindow(), QMessageBox::NoIcon, applicationTitle(), text);
}

void showError(const QString& text) {
    if (g_sink)
        return g_sink->errorBox(text);
    showBox(QApplication::activeWindow(), QMessageBox::Critical, applicationTitle(), text);
}

void setApplicationTitle(const QString& title) {
    // The application name, not the display name: Qt would append a display name to
    // every window caption.
    QCoreApplication::setApplicationName(title);
}

QString applicationTitle() {
    return QCoreApplication::applicationName();
}

} // namespace platform
