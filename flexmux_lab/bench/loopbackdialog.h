#pragma once

#include <QDialog>

class QLabel;
class QRadioButton;
class ResponseBenchWindow;

namespace platform {
class EffectButton;
}

// The loopback of the E1 stream, remote or local, set beside the bench. Only the local one
// lets the measurement go on: its confirm button is shown while it is the option last
// chosen since the bench last opened the dialog.
class LoopbackDialog : public QDialog {
    Q_OBJECT
public:
    explicit LoopbackDialog(ResponseBenchWindow& bench, QWidget* parent = nullptr);

    // Whether the local loopback is set: the confirm button's own shown-or-hidden state,
    // which holds while the dialog is closed.
    bool loopbackLocal() const;

    // The bench's loopback button: the loopback is asked for anew, and the dialog is shown
    // without blocking the bench.
    void openFromBench();

    void setVisible(bool visible) override;

private:
    // The controls are made when the dialog is first shown, not at start-up.
    void ensureBuilt();
    void choose(const char* scheme, bool local);
    void confirm();

    ResponseBenchWindow& m_bench;
    QRadioButton* m_remote = nullptr;
    QRadioButton* m_local = nullptr;
    QLabel* m_scheme = nullptr;
    platform::EffectButton* m_confirm = nullptr;
};
