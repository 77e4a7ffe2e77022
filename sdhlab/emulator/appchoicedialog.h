#pragma once

#include <QDialog>

class QListWidget;

// The applications of the station. Two of the seven lead on: the equipment configuration
// to the subrack, the connection configuration to its tables; the rest do nothing.
class AppChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit AppChoiceDialog(QWidget* parent = nullptr);

    // Centred and modal; returns when the dialog has closed.
    void openModal();

    void setVisible(bool visible) override;

Q_SIGNALS:
    // "OK" on an application that leads on: its window runs in full before the signal
    // returns, and the dialog closes after it.
    void equipmentRequested();
    void connectionRequested();

private:
    void build();
    void ok();

    QListWidget* m_list = nullptr;
};
