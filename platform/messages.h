#pragma once

#include <QString>

namespace platform {

// The three kinds of message the programs show. They all pass through one sink, so that
// tests can put a recorder in place of the real, modal boxes.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // The system's message box without owner window: given caption, OK only, no icon.
    virtual void systemMessage(const QString& caption, const QString& text) = 0;
    // The plain message dialog: the application title as caption, OK only.
    virtual void plainMessage(const QString& text) = 0;
    // The framework's error box, shown when a handler fails.
    virtual void errorBox(const QString& text) = 0;
};

// Replaces the sink; nullptr restores the real boxes. Returns the previous sink.
MessageSink* setMessageSink(MessageSink* sink);

void showSystemMessage(const QString& caption, const QString& text);
void showMessage(const QString& text);
void showError(const QString& text);

// The application title: the caption of the plain message dialog and the error box.
void setApplicationTitle(const QString& title);
QString applicationTitle();

} // namespace platform
