#include "emulator/subrackwindow.h"

#include "emulator/wrongconfigdialog.h"
#include "platform/windows.h"

SubrackWindow::SubrackWindow(EmulatorConfig& config, QWidget* parent)
    : QDialog(parent)
    , m_config(config) {
    setObjectName(QStringLiteral("SubrackWindow"));
    setWindowTitle(QStringLiteral("SUBRACK CONFIGURATION"));
    setFixedSize(694, 457);
}

void SubrackWindow::setVerdictDialog(WrongConfigDialog& dialog) {
    m_verdict = &dialog;
}

void SubrackWindow::openModal() {
    platform::centreOnDesktop(this);
    exec();
}

void SubrackWindow::selectSlot(int) {}
void SubrackWindow::pickCard() {}
void SubrackWindow::checkSubrack() {}
