#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The lab's main window: the rack photograph, the title, and the buttons to the lab's
// stages. It gates the emulator behind a passed admission test and the connection scheme
// behind a first entry into the emulator; the gate only moves forward.
class LabMenuWindow : public QWidget {
    Q_OBJECT
public:
    explicit LabMenuWindow(QWidget* parent = nullptr);

    // The admission test was passed. Nothing disables the emulator button again.
    void enableEmulator();
    // The admission test's variant number, "1" or "2".
    void setVariantText(const QString& text);
    // Back from a window that hid the menu.
    void showMenu();

Q_SIGNALS:
    void instructionsRequested();
    // The stage's window is to be shown; the menu hides itself once the signal returns.
    void admissionRequested();
    void emulatorRequested();
    // The configuration check; it runs in full before the signal returns.
    void schemeRequested();
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* m_emulator = nullptr;
    QPushButton* m_scheme = nullptr;
    QLabel* m_variant = nullptr;
};
