#include "emulator/payloadwindow.h"

#include "platform/windows.h"

PayloadWindow::PayloadWindow(EmulatorConfig& config, QWidget* parent)
    : QDialog(parent)
    , m_config(config) {
    setObjectName(QStringLiteral("PayloadWindow"));
    setWindowTitle(QStringLiteral("PAYLOAD STRUCTURE AND SIGNAL LABEL"));
    setFixedSize(660, 441);
}

void PayloadWindow::openModal() {
    platform::centreOnDesktop(this);
    exec();
}

void PayloadWindow::selectElement(int) {}
void PayloadWindow::pick(EmulatorConfig::PayloadList) {}
