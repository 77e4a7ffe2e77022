#pragma once

#include <QDialog>

class QListWidget;

// The configuration tables of the connection application. Two of the four open a window;
// "OK" closes the dialog whichever was chosen.
class TableChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit TableChoiceDialog(QWidget* parent = nullptr);

    // Centred and modal; returns when the dialog has closed.
    void openModal();

    void setVisible(bool visible) override;

Q_SIGNALS:
    // "OK" on a table that opens a window: the window runs in full before the signal returns.
    void payloadRequested();
    void allocationRequested();

private:
    void build();
    void ok();

    QListWidget* m_list = nullptr;
};
