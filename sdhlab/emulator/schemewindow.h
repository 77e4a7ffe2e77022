#pragma once

#include <QDialog>

struct EmulatorConfig;
class QLabel;
class QLineEdit;
class QToolButton;

// The structural scheme of the lab set-up with the two connections the student allocated,
// and the optical bench under it: an attenuator between two level meters whose setting
// drives the test set's alarm indicator. The bench keeps its texts between openings.
class SchemeWindow : public QDialog {
    Q_OBJECT
public:
    explicit SchemeWindow(const EmulatorConfig& config, QWidget* parent = nullptr);

    // Shows the current links; centred and modal, returns when the window has closed.
    void openModal();

    // The test set's indication: "BIT", "AIS" or empty.
    QString alarmText() const;

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void showLinks();
    void spin(int step);
    void levelAfterAttenuator();

    const EmulatorConfig& m_config;
    QLabel* m_port1 = nullptr;
    QLabel* m_tu12First = nullptr;
    QLabel* m_port2 = nullptr;
    QLabel* m_tu12Second = nullptr;
    QLabel* m_direction1 = nullptr;
    QLabel* m_direction2 = nullptr;
    QLabel* m_alarm = nullptr;
    QLineEdit* m_inputLevel = nullptr;
    QLineEdit* m_attenuation = nullptr;
    QLineEdit* m_outputLevel = nullptr;
    int m_position = 0; // the spin buttons' own position, 0 to 30
};
