#pragma once

#include "platform/messages.h"

#include <functional>
#include <QList>
#include <QString>

namespace platform {

// Tests' stand-in for the message boxes: records every message instead of showing a
// modal box. Installs itself for its lifetime.
class MessageRecorder : public MessageSink {
public:
    enum class Kind { System, Plain, Error };
    struct Message {
        Kind kind;
        QString caption;
        QString text;
    };

    MessageRecorder() { m_previous = setMessageSink(this); }
    ~MessageRecorder() override { setMessageSink(m_previous); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void systemMessage(const QString& caption, const QString& text) override {
        record({Kind::System, caption, text});
    }
    void plainMessage(const QString& text) override {
        record({Kind::Plain, applicationTitle(), text});
    }
    void errorBox(const QString& text) override { record({Kind::Error, applicationTitle(), text}); }

    const QList<Message>& messages() const { return m_messages; }
    QStringList texts() const {
        QStringList list;
        for (const Message& m : m_messages)
            list << m.text;
        return list;
    }
    void clear() { m_messages.clear(); }

    // Runs while a message is "on screen", like the code after a modal box returns would
    // run later; lets a test act at that moment.
    std::function<void(const Message&)> onMessage;

private:
    void record(const Message& m) {
        m_messages << m;
        if (onMessage)
            onMessage(m);
    }

    MessageSink* m_previous = nullptr;
    QList<Message> m_messages;
};

} // namespace platform
