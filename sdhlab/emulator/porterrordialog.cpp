/*
 * Builds a small fixed-size error box in one of two layouts, chosen once at construction. The
 * constructor places the label and button from that layout; showMessage then styles the window on
 * its first call, sets the text and opens it modally. One object can show any number of messages
 * in turn.
 */
#include "emulator/porterrordialog.h"

#include "emulator/managerlook.h"
#include "platform/guard.h"
#include "platform/windows.h"

#include <QLabel>
#include <QPushButton>

namespace {

struct Geometry {
    QSize client;
    QRect label;
    bool wrapped;
    QPoint ok;
};

Geometry geometryOf(PortErrorDialog::Instance instance) {
    switch (instance) {
    case PortErrorDialog::Instance::Allocation:
        return {{212, 101}, {0, 24, 209, 13}, false, {68, 59}};
    case PortErrorDialog::Instance::Check:
        break;
    }
    // Check breaks out of the switch to land here, and so would a value outside the enumeration.
    return {{226, 102}, {8, 9, 209, 48}, true, {69, 67}};
}

} // namespace

PortErrorDialog::PortErrorDialog(Instance instance, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("PortErrorDialog"));
    setWindowTitle(QStringLiteral("Error!"));
    const Geometry geometry = geometryOf(instance);
    setFixedSize(geometry.client);

    // Kept for showMessage, which fits the font only in the one-line layout.
    m_wrapped = geometry.wrapped;
    m_message = new QLabel(QStringLiteral("Choose 2 ports"), this);
    m_message->setObjectName(QStringLiteral("MessageLabel"));
    m_message->setAlignment(geometry.wrapped ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignCenter);
    m_message->setWordWrap(geometry.wrapped);
    m_message->setGeometry(geometry.label);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setGeometry(QRect(geometry.ok, QSize(75, 25)));
    connect(ok, &QPushButton::clicked, this, platform::guarded([this] { accept(); }));

    platform::centreOnDesktop(this);
}

void PortErrorDialog::showMessage(const QString& text) {
    // The look, which finds the face, waits for the first message.
    if (!m_styled) {
        // Has to precede the fit below, which starts from the dialog's font() and not the label's,
        // so a face narrowed for one message does not carry over to the next.
        applyManagerLook(this);
        m_styled = true;
    }
    m_message->setText(text);
    // One line only: a longer message is narrowed to fit rather than cut off.
    if (!m_wrapped)
        m_message->setFont(emulator::fitted(font(), {text}, m_message->width()));
    platform::openModalToOwner(this);
}

QString PortErrorDialog::message() const {
    return m_message->text();
}
