#pragma once

#include <QDialog>

#include <array>

class QRadioButton;

// The receive and transmit levels of the VF channel, chosen beside the bench from four
// pairs; only the last one is right, and the bench lays its measuring path on it.
class VfLevelDialog : public QDialog {
    Q_OBJECT
public:
    explicit VfLevelDialog(QWidget* parent = nullptr);

    // Shown without blocking the bench, with the option chosen last time still selected.
    void openFromBench(QWidget* bench);

    void setVisible(bool visible) override;

Q_SIGNALS:
    // The right pair of levels was chosen; the dialog has closed by then.
    void rightLevelsChosen();

private:
    // The controls are made when the dialog is first shown, not at start-up.
    void ensureBuilt();
    void choose(size_t option);

    std::array<QRadioButton*, 4> m_options{};
};
