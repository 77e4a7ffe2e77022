#pragma once

#include "emulator/emulatorconfig.h"

#include <QDialog>

#include <array>

class ChoiceList;
class QButtonGroup;
class QRadioButton;

// The element manager's table of payload structure and signal labels. Of its rows only the
// two STM-1 aggregate ports in each direction and the 21x2M ports are editable: the 22
// elements of `payload`, written as the student picks; the window checks nothing.
class PayloadWindow : public QDialog {
    Q_OBJECT
public:
    explicit PayloadWindow(EmulatorConfig& config, QWidget* parent = nullptr);

    // Opens the window modally, centred; returns when it has closed.
    void openModal();

    // The element code the lists edit; 0 before any element was clicked.
    int selectedElement() const { return m_selectedElement; }

    // The controls are made when the window is first shown.
    void setVisible(bool visible) override;

private:
    void build();
    // The place of an element in PayloadTable, which orders the buttons.
    static std::size_t index(int code);
    void showConfig();
    void showElement(int code);
    void selectElement(int code);
    void pick(EmulatorConfig::PayloadList list);

    EmulatorConfig& m_config;
    int m_selectedElement = 0;
    std::array<QRadioButton*, EmulatorConfig::PayloadCount> m_elementButtons{};
    QButtonGroup* m_group = nullptr;
    std::array<QString, EmulatorConfig::PayloadCount> m_elementPlaces; // for screen readers
    ChoiceList* m_structureList = nullptr;
    ChoiceList* m_labelList = nullptr;
};
