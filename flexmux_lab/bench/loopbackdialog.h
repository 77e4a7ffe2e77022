#pragma once

#include <QDialog>

class QLabel;
class QRadioButton;

namespace platform {
class EffectButton;
}

// The loopback of the E1 stream, remote or local, set beside the bench. Only the local one
// lets the measurement go on: its confirm button is shown while it is the option last
// chosen since the bench last opened the dialog.
class LoopbackDialog : public QDialog {
    Q_OBJECT
public:
    explicit LoopbackDialog(QWidget* parent = nullptr);

    // Whether the local loopback is set: the confirm button's own shown-or-hidden state,
    // which holds while the dialog is closed.
    bool loopbackLocal() const;

    // The bench's loopback button: the loopback is asked for anew, and the dialog is shown
    // without blocking the bench.
    void openFromBench(QWidget* bench);

    void setVisible(bool visible) override;

Q_SIGNALS:
    // The local loopback was confirmed; the dialog has closed by then.
    void localLoopbackConfirmed();

private:
    // The controls are made when the dialog is first shown, not at start-up.
    void ensureBuilt();
    void choose(const char* scheme, bool local);
    void confirm();

    QRadioButton* m_remote = nullptr;
    QRadioButton* m_local = nullptr;
    QLabel* m_scheme = nullptr;
    platform::EffectButton* m_confirm = nullptr;
};
