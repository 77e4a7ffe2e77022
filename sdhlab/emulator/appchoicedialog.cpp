/*
 * Offers the station's list of applications and turns OK on one of the first two into a signal.
 * The dialog is cheap to create: its controls are made by build() when it is first shown, and
 * openModal() then runs it until it closes. ok() decides by the selected row alone, so the order
 * of the list is part of the logic.
 */
#include "emulator/appchoicedialog.h"

#include "emulator/managerlook.h"
#include "platform/guard.h"
#include "platform/windows.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using platform::guarded;

namespace {

// These values are row numbers in the list below, so a change in the order of its entries must be
// matched here.
enum Application { EquipmentConfiguration = 0, ConnectionConfiguration = 1 };

const QStringList Applications{QStringLiteral("1) Equipment Configuration"),
                               QStringLiteral("2) Connection Configuration"),
                               QStringLiteral("3) Local Configuration"),
                               QStringLiteral("4) Route Table Configuration"),
                               QStringLiteral("5) Alarms, Status and Remote Controls"),
                               QStringLiteral("6) Administrative"),
                               QStringLiteral("7) Maintenance Memory")};

} // namespace

AppChoiceDialog::AppChoiceDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("AppChoiceDialog"));
    setWindowTitle(QStringLiteral("Application_Choice"));
    setFixedSize(282, 218);
    platform::centreOnDesktop(this);
}

void AppChoiceDialog::setVisible(bool visible) {
    // A null list means that nothing is built yet; build() sets it, so later showings reuse the
    // same controls.
    if (visible && !m_list)
        build();
    QDialog::setVisible(visible);
}

// Made on the first showing, as the emulator's other windows.
void AppChoiceDialog::build() {
    applyManagerLook(this);

    auto* station = new QLabel(QStringLiteral("1641SM27 M:0-S:0"), this);
    station->setObjectName(QStringLiteral("StationLabel"));
    station->move(95, 16);
    auto* heading = new QLabel(QStringLiteral("Available Applications"), this);
    heading->setObjectName(QStringLiteral("ApplicationsLabel"));
    heading->move(90, 40);

    m_list = emulator::choiceList("ApplicationList", Applications, {8, 64, 265, 97}, this);
    m_list->setAccessibleName(QStringLiteral("Available Applications"));
    connect(emulator::dialogButton("OkButton", QStringLiteral("OK"), {48, 176}, this),
            &QPushButton::clicked, this, guarded([this] { ok(); }));
    connect(emulator::dialogButton("CancelButton", QStringLiteral("Cancel"), {160, 176}, this),
            &QPushButton::clicked, this, guarded([this] { reject(); }));
    station->adjustSize();
    heading->adjustSize();
}

void AppChoiceDialog::openModal() {
    // Centred at each opening, so a dialog that was dragged aside comes back to the middle.
    platform::centreOnDesktop(this);
    platform::openModalToOwner(this);
}

void AppChoiceDialog::ok() {
    switch (emulator::selectedRow(m_list)) {
    case EquipmentConfiguration:
        // Emitted before accept(), so the dialog is still open while directly connected slots run.
        Q_EMIT equipmentRequested();
        accept();
        break;
    case ConnectionConfiguration:
        Q_EMIT connectionRequested();
        accept();
        break;
    default:
        break; // the other applications are not part of the lab: the dialog stays
    }
}
