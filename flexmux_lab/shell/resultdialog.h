#pragma once

#include <QDialog>

class QLabel;
class ResultsFile;
struct StudentRecord;

namespace platform {
class EffectButton;
}

// The end of every final-test run: the numbers of right and wrong answers, the way back to
// the menu, and, once per run of the program, writing the results into the results file
// after a confirmation. The dialog's only state is which of its controls are visible, and
// that carries over from one showing to the next.
class ResultDialog : public QDialog {
    Q_OBJECT
public:
    ResultDialog(StudentRecord& record, ResultsFile& results, QWidget* parent = nullptr);

    // Puts the two result lines up and shows the dialog modally; returns once it has closed.
    void showResults(const QString& rightLine, const QString& wrongLine);

Q_SIGNALS:
    // The menu button, after the dialog has closed: the test is to close as well.
    void testLeft();
    // Then, when every answer of the run was right: the final test's menu mark is due.
    void testPassed();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void activated();
    void showResultsView();
    void showConfirmation();
    void writeResults();
    void leaveToMenu();

    StudentRecord& m_record;
    ResultsFile& m_results;
    QLabel* m_background = nullptr;
    QLabel* m_rightLine = nullptr;
    QLabel* m_wrongLine = nullptr;
    QLabel* m_confirmation = nullptr;
    platform::EffectButton* m_yes = nullptr;
    platform::EffectButton* m_menu = nullptr;
    platform::EffectButton* m_toFile = nullptr;
    platform::EffectButton* m_no = nullptr;
};
