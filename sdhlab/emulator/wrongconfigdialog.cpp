#include "emulator/wrongconfigdialog.h"

#include "platform/windows.h"

#include <QLabel>

WrongConfigDialog::WrongConfigDialog(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("WrongConfigDialog"));
    setWindowTitle(QStringLiteral("Wrong Configuration"));
    setFixedSize(212, 101);
    m_text = new QLabel(QStringLiteral("Wrong Configuration!"), this);
    m_text->setObjectName(QStringLiteral("VerdictLabel"));
}

void WrongConfigDialog::showVerdict(const QString& verdict) {
    setWindowTitle(verdict);
    m_text->setText(verdict);
    platform::centreOnDesktop(this);
    exec();
}
