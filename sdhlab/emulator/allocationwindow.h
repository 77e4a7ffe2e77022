#pragma once

#include <QDialog>

#include <array>

struct EmulatorConfig;
class QButtonGroup;
class QCheckBox;
class QListWidget;
class QRadioButton;

// The table "TU-12 'S ALLOCATION FOR 21x2M/SCADMA Tributary": for each of the 21 ports of
// the 21x2M card whether it is equipped, its TU-12 and its connection mode. One page per
// tributary slot, all showing the same rows; only page 2, the slot that holds the card,
// can be edited. "OK" hands two connections on to the connection scheme.
class AllocationWindow : public QDialog {
    Q_OBJECT
public:
    explicit AllocationWindow(EmulatorConfig& config, QWidget* parent = nullptr);

    // Centred and modal; returns when the window has closed.
    void openModal();

    int allocationPage() const { return m_page; }
    // The port whose TU-12 the TU-12 list edits, and whose mode the mode list edits; 0: none.
    int selectedTu12Port() const { return m_selectedTu12Port; }
    int selectedModePort() const { return m_selectedModePort; }

    void setVisible(bool visible) override;

Q_SIGNALS:
    // A rule of "OK" is broken; the message has been read when the signal returns.
    void portError(const QString& message);

private:
    struct Row {
        QCheckBox* equipped = nullptr;
        QRadioButton* tu12 = nullptr;
        QRadioButton* mode = nullptr;
    };

    void build();
    void buildRow(int port);
    void next();
    void previous();
    void showPage();
    void pickTu12();
    void pickMode();
    void ok();
    void showRows();
    void showPort(int port);

    EmulatorConfig& m_config;
    int m_page = 1;
    int m_selectedTu12Port = 0;
    int m_selectedModePort = 0;
    std::array<Row, 21> m_rows;
    QButtonGroup* m_rowButtons = nullptr;
    QListWidget* m_tu12List = nullptr;
    QListWidget* m_modeList = nullptr;
};
