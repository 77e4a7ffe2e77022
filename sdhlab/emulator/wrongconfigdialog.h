#pragma once

#include <QDialog>

class QLabel;

// The small verdict box of the subrack window's "Ok". Its texts stay as last set.
class WrongConfigDialog : public QDialog {
    Q_OBJECT
public:
    explicit WrongConfigDialog(QWidget* parent = nullptr);

    // Sets the caption and the text to `verdict` and shows the dialog modally; returns when
    // the student has closed it.
    void showVerdict(const QString& verdict);

    // The look is applied when the dialog is first shown.
    void setVisible(bool visible) override;

private:
    QLabel* m_text = nullptr;
    bool m_styled = false;
};
