/*
 * Lays out one radio button per row of SlotTable, lets the user assign cards to the slots, and
 * judges the result. Clicking a slot records it in m_selectedSlot and fills the card list with
 * that slot's choices; clicking a card then writes it into the shared configuration and refreshes
 * the caption, so a slot has to be clicked before a card can be stored. The controls are created
 * on the first showing, and a non-null m_cards marks that they exist. Ok needs the verdict dialog
 * to have been set and closes the window only when the configuration holds.
 */
#include "emulator/subrackwindow.h"

#include "emulator/managerlook.h"
#include "emulator/requiredconfig.h"
#include "emulator/wrongconfigdialog.h"
#include "platform/error.h"
#include "platform/guard.h"
#include "platform/windows.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using platform::guarded;

namespace {

// All four are in window coordinates, not relative to the box, because the controls are parented
// to the window itself.
struct SlotPlace {
    QRect box;
    QPoint number;
    QPoint title;
    QRect button;
};

// The left column holds slot 1 and the three tributaries, the right one slots 5 to 12.
SlotPlace slotPlace(int slot) {
    switch (slot) {
    case 1:
        return {{6, 8, 257, 50}, {14, 17}, {54, 17}, {14, 33, 145, 17}};
    case 2:
        return {{6, 66, 257, 121}, {14, 71}, {54, 72}, {14, 86, 146, 17}};
    case 3:
        return {{6, 198, 257, 121}, {14, 202}, {54, 203}, {14, 217, 146, 17}};
    case 4:
        return {{6, 329, 257, 121}, {14, 335}, {54, 336}, {14, 350, 146, 17}};
    default: {
        // Rows of 50 pixels at a pitch of 56: slot 5 gives y = 8 and slot 12 gives 8 + 56 * 7 =
        // 400, so its box ends at 450, level with slot 4's (329 + 121).
        const int y = 8 + 56 * (slot - 5);
        return {{430, y, 257, 50}, {438, y + 9}, {478, y + 9}, {438, y + 25, 145, 17}};
    }
    }
}

bool isTributary(int slot) {
    return slot >= 2 && slot <= 4;
}

const QString Correct = QStringLiteral("Correct Configuration!");
const QString Wrong = QStringLiteral("Wrong Configuration!");

} // namespace

SubrackWindow::SubrackWindow(EmulatorConfig& config, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_config(config) {
    setObjectName(QStringLiteral("SubrackWindow"));
    setWindowTitle(QStringLiteral("SUBRACK CONFIGURATION"));
    setFixedSize(694, 457);
}

void SubrackWindow::setVisible(bool visible) {
    // Building comes before the base call so that the children appear together with the window; Qt
    // keeps a child added to an already visible parent hidden until it is shown explicitly.
    if (visible && !m_cards)
        build();
    QDialog::setVisible(visible);
}

void SubrackWindow::build() {
    applyManagerLook(this);

    // One group for every radio button of the window: at most one is marked.
    m_group = new QButtonGroup(this);
    // By themselves radio buttons exclude only siblings under the same parent; the group also ties
    // in those inside the CPE boxes.
    m_group->setExclusive(true);

    for (const EmulatorConfig::SlotSpec& row : EmulatorConfig::SlotTable) {
        const SlotPlace place = slotPlace(row.slot);
        bevel(place.box, this);
        placedLabel(QStringLiteral("Slot %1").arg(row.slot), place.number, this)
            ->setObjectName(QStringLiteral("SlotNumber%1").arg(row.slot));
        placedLabel(QString(row.title), place.title, this)
            ->setObjectName(QStringLiteral("SlotTitle%1").arg(row.slot));

        auto* button = new QRadioButton(this);
        button->setObjectName(QStringLiteral("SlotButton%1").arg(row.slot));
        button->setGeometry(place.button);
        m_group->addButton(button);
        // Slots count from 1 and this array from 0, so slot 8 sits at index 7. The configuration's
        // slotCard is indexed by the slot number itself.
        m_slotButtons[static_cast<std::size_t>(row.slot - 1)] = button;
        // selectSlot dereferences the row's choices, so a row without any is never connected to
        // it.
        if (row.choices) {
            const int slot = row.slot;
            connect(button, &QRadioButton::clicked, this,
                    guarded([this, slot] { selectSlot(slot); }));
        } else {
            button->setEnabled(false);
        }

        if (isTributary(row.slot)) {
            auto* fox = new QGroupBox(QStringLiteral("Only for FOX Tributary"), this);
            fox->setObjectName(QStringLiteral("FoxBox%1").arg(row.slot));
            // QRect::bottom() is y + height - 1: for slot 2 that is 66 + 121 - 1 = 186, which puts
            // the box at y = 108 and leaves room above it for the slot's own button.
            fox->setGeometry(place.box.x() + 8, place.box.bottom() - 78, 241, 74);
            for (int cpe = 1; cpe <= 3; ++cpe) {
                auto* sub = new QGroupBox(QStringLiteral("CPE%1").arg(cpe), fox);
                // Offsets 0, 80 and 160 with a width of 81 make neighbours share a one-pixel
                // border and fill the 241 pixels exactly.
                sub->setGeometry(80 * (cpe - 1), 16, 81, 58);
                auto* unassigned = new QRadioButton(QStringLiteral("Unass."), sub);
                unassigned->setGeometry(6, 15, 72, 17);
                placedLabel(QStringLiteral("Q2"), {6, 37}, sub);
                auto* q2 = new QRadioButton(QStringLiteral("Unass."), sub);
                q2->setGeometry(24, 35, 55, 17);
                for (QRadioButton* fixed : {unassigned, q2}) {
                    fixed->setObjectName(QStringLiteral("SubSlotButton%1").arg(row.slot));
                    fixed->setEnabled(false);
                    m_group->addButton(fixed);
                }
            }
        }
    }

    m_cards = new ChoiceList(this);
    m_cards->setObjectName(QStringLiteral("CardList"));
    m_cards->setAccessibleName(QStringLiteral("Cards"));
    m_cards->setGeometry(269, 7, 154, 130);
    connect(m_cards, &ChoiceList::clickedInList, this, guarded([this] { pickCard(); }));

    auto button = [this](const char* name, const char* caption, int y) {
        auto* button = new QPushButton(QLatin1String(caption), this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(309, y, 75, 25);
        // Enter in the card list must not press a button.
        button->setAutoDefault(false);
        return button;
    };
    connect(button("ViewButton", "View", 280), &QPushButton::clicked, this,
            guarded([this] { Q_EMIT appearanceRequested(); }));
    connect(button("OkButton", "Ok", 328), &QPushButton::clicked, this,
            guarded([this] { checkSubrack(); }));
    connect(button("CancelButton", "Cancel", 368), &QPushButton::clicked, this,
            guarded([this] { reject(); }));

    // Must come last: it writes captions through m_slotButtons, which the loop above has filled.
    showConfig();
}

void SubrackWindow::setVerdictDialog(WrongConfigDialog& dialog) {
    m_verdict = &dialog;
}

void SubrackWindow::openModal() {
    // A window built earlier may show outdated captions if the configuration changed since. On the
    // first opening there are no buttons yet, and build() fills them in during the showing.
    if (m_cards)
        showConfig();
    platform::centreOnDesktop(this);
    platform::openModalToOwner(this);
}

void SubrackWindow::showConfig() {
    for (const EmulatorConfig::SlotSpec& row : EmulatorConfig::SlotTable)
        showCard(row.slot);
    // Applied after the captions and on every refresh, since this slot's availability follows the
    // configuration and not its table row.
    m_slotButtons[EmulatorConfig::CruSpareSlot - 1]->setEnabled(m_config.cruSpareEnabled);
}

void SubrackWindow::showCard(int slot) {
    QRadioButton* button = m_slotButtons[static_cast<std::size_t>(slot - 1)];
    const QString& card = m_config.slotCard[slot];
    button->setText(card);
    button->setAccessibleName(QStringLiteral("Slot %1 %2: %3")
                                  .arg(slot)
                                  .arg(EmulatorConfig::slotSpec(slot)->title)
                                  .arg(card));
}

void SubrackWindow::selectSlot(int slot) {
    m_selectedSlot = slot;
    // Only the list changes here; the slot keeps its present card until pickCard runs.
    m_cards->setChoices(*EmulatorConfig::slotSpec(slot)->choices);
}

void SubrackWindow::pickCard() {
    const QString card = m_cards->selectedText();
    // Without a selected card or a clicked slot nothing is stored, so slotCard[0] is never written
    // from here.
    if (!card.isEmpty() && m_selectedSlot != 0) {
        m_config.slotCard[m_selectedSlot] = card;
        showCard(m_selectedSlot);
    }
    // A new card in one slot can change whether the spare slot is usable, so the flag is
    // recomputed after the write and its button follows at once.
    m_config.recomputeCruSpareEnabled();
    m_slotButtons[EmulatorConfig::CruSpareSlot - 1]->setEnabled(m_config.cruSpareEnabled);
}

void SubrackWindow::checkSubrack() {
    if (!m_verdict)
        throw platform::Error(QStringLiteral("The subrack window has no verdict dialog"));
    const bool correct = RequiredConfig::subrackHolds(m_config);
    // The verdict box is modal, so this returns once it has been closed. A wrong configuration
    // then leaves the subrack window open for correction, with the picks kept.
    m_verdict->showVerdict(correct ? Correct : Wrong);
    if (correct)
        accept();
}
