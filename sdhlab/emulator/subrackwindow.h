#pragma once

#include "emulator/emulatorconfig.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class ChoiceList;
class QRadioButton;
class WrongConfigDialog;

// The element manager's subrack table: twelve slots, each showing its card, and the list
// of cards for the slot last clicked. Writes `slotCard` and `cruSpareEnabled` of the shared
// configuration as the student picks; nothing is undone on closing.
class SubrackWindow : public QDialog {
    Q_OBJECT
public:
    explicit SubrackWindow(EmulatorConfig& config, QWidget* parent = nullptr);

    // The verdict box of "Ok", made after this window; set before the window is first opened.
    void setVerdictDialog(WrongConfigDialog& dialog);

    // Opens the window modally, centred; returns when it has closed.
    void openModal();

    // The slot whose card the card list edits; 0 before any slot was clicked.
    int selectedSlot() const { return m_selectedSlot; }

    // The controls are made when the window is first shown.
    void setVisible(bool visible) override;

Q_SIGNALS:
    // "View": the appearance photograph is to be shown beside this window while it is modal.
    void appearanceRequested();

private:
    void build();
    // Captions and slot 8's state from the configuration.
    void showConfig();
    void showCard(int slot);
    void selectSlot(int slot);
    void pickCard();
    void checkSubrack();

    EmulatorConfig& m_config;
    WrongConfigDialog* m_verdict = nullptr;
    int m_selectedSlot = 0;
    std::array<QRadioButton*, EmulatorConfig::SlotCount> m_slotButtons{};
    QButtonGroup* m_group = nullptr;
    ChoiceList* m_cards = nullptr;
};
