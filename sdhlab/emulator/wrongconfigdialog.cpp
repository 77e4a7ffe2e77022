/*
 * Shows one line of verdict text modally with an OK button. The label and button are made in the
 * constructor, because showVerdict writes to the label before the dialog is first shown; just the
 * look waits for that showing.
 */
#include "emulator/wrongconfigdialog.h"

#include "emulator/managerlook.h"
#include "platform/guard.h"
#include "platform/windows.h"

#include <QLabel>
#include <QPushButton>

WrongConfigDialog::WrongConfigDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("WrongConfigDialog"));
    setWindowTitle(QStringLiteral("Wrong Configuration"));
    setFixedSize(212, 101);
    m_text = new QLabel(QStringLiteral("Wrong Configuration!"), this);
    m_text->setObjectName(QStringLiteral("VerdictLabel"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setGeometry(25, 24, 161, 13);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setGeometry(68, 59, 75, 25);
    // Enter presses OK without the button being clicked.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, platform::guarded([this] { accept(); }));
}

void WrongConfigDialog::setVisible(bool visible) {
    if (visible && !m_styled) {
        // The flag limits the styling to the first showing; the same dialog object is reused for
        // each verdict.
        m_styled = true;
        applyManagerLook(this);
    }
    QDialog::setVisible(visible);
}

void WrongConfigDialog::showVerdict(const QString& verdict) {
    // Caption and label are both replaced, so neither can keep the previous verdict.
    setWindowTitle(verdict);
    m_text->setText(verdict);
    platform::centreOnDesktop(this);
    platform::openModalToOwner(this);
}
