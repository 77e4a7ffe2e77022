#pragma once

#include <QDialog>

#include <array>

class QRadioButton;
class ResponseBenchWindow;

// The receive and transmit levels of the VF channel, chosen beside the bench from four
// pairs; only the last one is right, and it lays the measuring path on the bench.
class VfLevelDialog : public QDialog {
    Q_OBJECT
public:
    explicit VfLevelDialog(ResponseBenchWindow& bench, QWidget* parent = nullptr);

    // Shown without blocking the bench, with the option chosen last time still selected.
    void openFromBench();

    void setVisible(bool visible) override;

private:
    // The controls are made when the dialog is first shown, not at start-up.
    void ensureBuilt();
    void choose(size_t option);

    ResponseBenchWindow& m_bench;
    std::array<QRadioButton*, 4> m_options{};
};
