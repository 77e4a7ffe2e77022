/*
 * Shows the port table and edits it directly in the configuration it was given. A click on a row's
 * TU-12 or mode button names the port to edit, and a pick in the matching list writes the value to
 * the configuration, from which the row is then redrawn. The equipped boxes write as soon as they
 * are toggled, so Cancel only closes the window. OK copies the equipped ports that can carry a
 * connection into the two links, reports broken rules by signal, and closes the window only when
 * exactly two ports with different link directions remain.
 */
#include "emulator/allocationwindow.h"

#include "emulator/emulatorconfig.h"
#include "emulator/managerlook.h"
#include "platform/guard.h"
#include "platform/windows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

using platform::guarded;

namespace {

const QString CaptionBase = QStringLiteral("TU-12 S ALLOCATION FOR 21x2M/SCADMA TRIBUTARY #");

int rowY(int port) {
    // Port 1 lies at 23 and port 21 at 23 + 16 * 20 = 343, which just fits the window's height of
    // 362.
    return 23 + 16 * (port - 1);
}

QLabel* label(const QString& text, QPoint place, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->move(place);
    return label;
}

// The link that a port among 1 to 6, or port 20 or 21, writes when it is equipped.
void writeLink(SchemeLink& link, int port, const PortRow& row) {
    link.port = QLatin1Char('#') + QString::number(port);
    link.tu12 = row.tu12;
    // Only these two mode texts set a direction; with any other the link keeps the one it had.
    if (row.mode == QLatin1String("D/I bidir unp W"))
        link.direction = QStringLiteral("W");
    else if (row.mode == QLatin1String("D/I bidir unp E"))
        link.direction = QStringLiteral("E");
}

} // namespace

AllocationWindow::AllocationWindow(EmulatorConfig& config, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_config(config) {
    setObjectName(QStringLiteral("AllocationWindow"));
    setFixedSize(520, 362);
    // Creation set-up: page 1, nothing selected, nothing editable (the controls, made when
    // the window is first shown, start so).
    m_page = 1;
    m_selectedTu12Port = 0;
    m_selectedModePort = 0;
    setWindowTitle(CaptionBase + QString::number(m_page));
    platform::centreOnDesktop(this);
}

void AllocationWindow::setVisible(bool visible) {
    // Overridden here because show() and exec() both pass through setVisible(). The list pointer
    // doubles as the mark that the controls exist, so they are built once.
    if (visible && !m_tu12List)
        build();
    QDialog::setVisible(visible);
}

// The controls are made on the first showing: a run that never opens the window does not
// pay for them at start-up.
void AllocationWindow::build() {
    applyManagerLook(this);
    label(QStringLiteral("Port #1"), {8, 8}, this);
    label(QStringLiteral("Equipped"), {62, 8}, this);
    label(QStringLiteral("TU12 #"), {136, 8}, this);
    label(QStringLiteral("mode"), {224, 8}, this);
    label(QStringLiteral("PPS Rev"), {288, 8}, this);

    // One group holds the buttons of both columns in all rows, so a single button is marked at a
    // time. The two selected ports are kept apart from that mark: choosing a mode button leaves
    // the TU-12 port as it was.
    m_rowButtons = new QButtonGroup(this);
    m_rowButtons->setExclusive(true);
    for (int port = 1; port <= EmulatorConfig::PortCount; ++port)
        buildRow(port);

    label(QStringLiteral("TU12 #"), {410, 8}, this);
    m_tu12List =
        emulator::choiceList("Tu12List", EmulatorConfig::Tu12Numbers, {352, 24, 153, 68}, this);
    m_tu12List->setAccessibleName(QStringLiteral("TU12 #"));
    label(QStringLiteral("mode"), {415, 117}, this);
    m_modeList =
        emulator::choiceList("ModeList", EmulatorConfig::ModeChoices, {352, 136, 153, 69}, this);
    m_modeList->setAccessibleName(QStringLiteral("mode"));
    // A click picks even the item that is already selected, so both signals lead here; the
    // pick only copies the selected item, so running it twice does no harm.
    for (QListWidget* list : {m_tu12List, m_modeList}) {
        auto pick = guarded([this, list] { list == m_tu12List ? pickTu12() : pickMode(); });
        connect(list, &QListWidget::itemClicked, this, pick);
        connect(list, &QListWidget::itemSelectionChanged, this, pick);
    }

    connect(emulator::dialogButton("NextButton", QStringLiteral("Next"), {352, 272}, this),
            &QPushButton::clicked, this, guarded([this] { next(); }));
    connect(emulator::dialogButton("PreviousButton", QStringLiteral("Previous"), {440, 272}, this),
            &QPushButton::clicked, this, guarded([this] { previous(); }));
    connect(emulator::dialogButton("OkButton", QStringLiteral("OK"), {352, 304}, this),
            &QPushButton::clicked, this, guarded([this] { ok(); }));
    connect(emulator::dialogButton("CancelButton", QStringLiteral("Cancel"), {440, 304}, this),
            &QPushButton::clicked, this, guarded([this] { reject(); }));

    // label() only places its texts; they get their sizes here, once all of them exist.
    for (QLabel* label : findChildren<QLabel*>())
        label->adjustSize();
    // The mode texts run wider in the faces that stand in for the designed one.
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                          style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    const QFont modeFont =
        emulator::fitted(font(), EmulatorConfig::ModeChoices, 90 - indicator - 1);
    for (const Row& row : m_rows)
        row.mode->setFont(modeFont);
    // Both calls reach into the lists and rows, so they come after everything is built: the first
    // sets what is enabled for the page, the second fills in the values.
    showPage();
    showRows();
}

void AllocationWindow::buildRow(int port) {
    const int y = rowY(port);
    const QString number = QString::number(port);
    QLabel* portLabel = label(number, {20, y + 2}, this);
    portLabel->setObjectName(QStringLiteral("PortLabel") + number);

    // Rows count from 0 but ports from 1, so port 21 is m_rows[20]; the configuration's ports are
    // indexed by the port number itself.
    Row& row = m_rows[port - 1];
    row.equipped = new QCheckBox(this);
    row.equipped->setObjectName(QStringLiteral("EquippedBox") + number);
    row.equipped->setAccessibleName(QStringLiteral("Port %1 Equipped").arg(port));
    row.equipped->setGeometry(78, y, 17, 17);
    connect(row.equipped, &QCheckBox::toggled, this,
            guarded([this, port](bool on) { m_config.ports[port].equipped = on; }));

    row.tu12 = new QRadioButton(this);
    row.tu12->setObjectName(QStringLiteral("Tu12Button") + number);
    row.tu12->setGeometry(131, y, 50, 17);
    row.mode = new QRadioButton(this);
    row.mode->setObjectName(QStringLiteral("ModeButton") + number);
    row.mode->setGeometry(199, y, 90, 17);
    m_rowButtons->addButton(row.tu12);
    m_rowButtons->addButton(row.mode);
    // Ports 7 to 19 take no TU-12: their buttons are only marked.
    connect(row.tu12, &QRadioButton::clicked, this, guarded([this, port] {
                if (EmulatorConfig::portTakesTu12(port))
                    m_selectedTu12Port = port;
            }));
    connect(row.mode, &QRadioButton::clicked, this, guarded([this, port] {
                if (EmulatorConfig::portTakesTu12(port))
                    m_selectedModePort = port;
            }));

    // Not kept in the row, so showPage() never enables it: the box is for display on every page.
    auto* ppsRev = new QCheckBox(this);
    ppsRev->setObjectName(QStringLiteral("PpsRevBox") + number);
    ppsRev->setAccessibleName(QStringLiteral("Port %1 PPS Rev").arg(port));
    ppsRev->setGeometry(302, y, 17, 17);
    ppsRev->setEnabled(false);
}

void AllocationWindow::openModal() {
    // A later opening reads the configuration again, as it may have changed in between; on the
    // first one there are no rows yet, and build() fills them. The page is not reset, so the
    // window reopens on the one last shown.
    if (m_tu12List)
        showRows();
    platform::centreOnDesktop(this);
    platform::openModalToOwner(this);
}

void AllocationWindow::next() {
    // Pages run from 1 to 3; at either end the buttons leave the page as it is.
    if (m_page < 3)
        ++m_page;
    showPage();
}

void AllocationWindow::previous() {
    if (m_page > 1)
        --m_page;
    showPage();
}

// Only the page of the tributary slot that holds the 21x2M card can be edited.
void AllocationWindow::showPage() {
    const bool editable = m_page == 2;
    m_tu12List->setEnabled(editable);
    m_modeList->setEnabled(editable);
    for (const Row& row : m_rows) {
        row.equipped->setEnabled(editable);
        row.tu12->setEnabled(editable);
        row.mode->setEnabled(editable);
    }
    setWindowTitle(CaptionBase + QString::number(m_page));
}

void AllocationWindow::pickTu12() {
    const QListWidgetItem* item = m_tu12List->currentItem();
    // A selection change can also leave nothing selected, and port 0 means that no TU-12 button
    // has been chosen yet; in both cases there is nothing to write.
    if (!item || !item->isSelected() || m_selectedTu12Port == 0)
        return;
    m_config.ports[m_selectedTu12Port].tu12 = item->text();
    showPort(m_selectedTu12Port);
}

void AllocationWindow::pickMode() {
    const QListWidgetItem* item = m_modeList->currentItem();
    // The same conditions as in pickTu12(), but against the port chosen in the mode column, which
    // may be a different one.
    if (!item || !item->isSelected() || m_selectedModePort == 0)
        return;
    m_config.ports[m_selectedModePort].mode = item->text();
    showPort(m_selectedModePort);
}

void AllocationWindow::ok() {
    int equipped = 0;
    // Ports 1 to 6 feed the first link, and 20 and 21 the second; ports 7 to 19 are not counted.
    // Each equipped port overwrites its link, so with ports 2 and 5 both equipped the first link
    // ends up describing port 5.
    for (int port = 1; port <= 6; ++port) {
        if (m_config.ports[port].equipped) {
            ++equipped;
            writeLink(m_config.link1, port, m_config.ports[port]);
        }
    }
    for (int port : {20, 21}) {
        if (m_config.ports[port].equipped) {
            ++equipped;
            writeLink(m_config.link2, port, m_config.ports[port]);
        }
    }
    // Both messages may be due; the links keep what was written either way.
    if (equipped > 2 || equipped == 1)
        Q_EMIT portError(QStringLiteral("Choose 2 ports"));
    // Compared after both loops, so that it sees the directions just written. Port 3 on "D/I bidir
    // unp W" and port 20 on "D/I bidir unp E" give W and E, and the window closes.
    const bool sameDirection = m_config.link1.direction == m_config.link2.direction;
    if (sameDirection)
        Q_EMIT portError(QStringLiteral("Choose different directions for connections"));
    if (equipped == 2 && !sameDirection)
        accept();
}

void AllocationWindow::showRows() {
    for (int port = 1; port <= EmulatorConfig::PortCount; ++port)
        showPort(port);
}

void AllocationWindow::showPort(int port) {
    const PortRow& values = m_config.ports[port];
    const Row& row = m_rows[port - 1];
    // setChecked() would emit toggled, whose handler writes to the configuration; blocked, so that
    // showing a row never edits it.
    const QSignalBlocker block(row.equipped);
    row.equipped->setChecked(values.equipped);
    row.tu12->setText(values.tu12);
    row.mode->setText(values.mode);
    // The buttons show only the bare value, so the accessible names add the port that it belongs
    // to.
    row.tu12->setAccessibleName(QStringLiteral("Port %1 TU12 # %2").arg(port).arg(values.tu12));
    row.mode->setAccessibleName(QStringLiteral("Port %1 mode %2").arg(port).arg(values.mode));
}
