#pragma once

#include <QDialog>

class QLabel;

// The small "Error!" dialog that tells the student what to put right. The lab has two: one
// for the TU-12 allocation, one for the configuration check, each of its own size.
class PortErrorDialog : public QDialog {
    Q_OBJECT
public:
    enum class Instance { Allocation, Check };

    explicit PortErrorDialog(Instance instance, QWidget* parent = nullptr);

    // Shows `text` and returns when the student has closed the dialog.
    void showMessage(const QString& text);

    QString message() const;

private:
    QLabel* m_message = nullptr;
    bool m_wrapped = false;
    bool m_styled = false;
};
