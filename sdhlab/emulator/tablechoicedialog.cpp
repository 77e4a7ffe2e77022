/*
 * Offers a list of four tables and turns OK on one of the first two into a signal, which the owner
 * answers by opening the matching window. The controls are made on the first showing, with a
 * non-null m_list as the mark that they exist. The signal is emitted before the dialog accepts, so
 * a window opened modally by the handler runs on top of this dialog, which closes afterwards.
 */
#include "emulator/tablechoicedialog.h"

#include "emulator/managerlook.h"
#include "platform/guard.h"
#include "platform/windows.h"

#include <QListWidget>
#include <QPushButton>

using platform::guarded;

namespace {

// The values are row numbers in Tables, so the two have to be kept in the same order.
enum Table { PayloadStructure = 0, Tu12Allocation = 1 };

const QStringList Tables{
    QStringLiteral("PAYLOAD STRUCTURE AND SIGNAL LABEL"),
    QStringLiteral("TU-12 'S ALLOCATION FOR 21x2M/SCADMA Tributary"),
    QStringLiteral("TU-12 'S PASS THROUGH ALLOCATION FOR AGGREGATE STM1/STM4 VC4"),
    QStringLiteral("AUX/EOW CHANNEL CONNECTIONS")};

} // namespace

TableChoiceDialog::TableChoiceDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("TableChoiceDialog"));
    setWindowTitle(QStringLiteral("Table Choice"));
    setFixedSize(390, 249);
    // openModal() centres again, so a position the user dragged the dialog to does not last until
    // the next opening.
    platform::centreOnDesktop(this);
}

void TableChoiceDialog::setVisible(bool visible) {
    // Also keeps later showings from creating a second set of controls.
    if (visible && !m_list)
        build();
    QDialog::setVisible(visible);
}

// Made on the first showing, as the emulator's other windows.
void TableChoiceDialog::build() {
    applyManagerLook(this);
    m_list = emulator::choiceList("TableList", Tables, {15, 32, 361, 161}, this);
    m_list->setAccessibleName(QStringLiteral("Table Choice"));
    connect(emulator::dialogButton("OkButton", QStringLiteral("OK"), {102, 208}, this),
            &QPushButton::clicked, this, guarded([this] { ok(); }));
    connect(emulator::dialogButton("CancelButton", QStringLiteral("Cancel"), {214, 208}, this),
            &QPushButton::clicked, this, guarded([this] { reject(); }));
    // The longest title runs past the list in the wider stand-in faces.
    m_list->setFont(emulator::fitted(font(), Tables, m_list->width() - 12));
}

void TableChoiceDialog::openModal() {
    platform::centreOnDesktop(this);
    platform::openModalToOwner(this);
}

void TableChoiceDialog::ok() {
    switch (emulator::selectedRow(m_list)) {
    case PayloadStructure:
        Q_EMIT payloadRequested();
        break;
    case Tu12Allocation:
        Q_EMIT allocationRequested();
        break;
    // Any other result of selectedRow also lands here, and the dialog just closes.
    default:
        break; // the other two tables open nothing
    }
    accept();
}
