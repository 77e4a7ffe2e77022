#pragma once

#include "admission/admissionbank.h"
#include "admission/admissionrun.h"

#include <array>
#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The admission test: ten questions of a variant drawn at creation, one at a time, passed at
// eight right. The screen's state (introduction, questioning, passed, failed, done) lives in
// which controls are visible. Closing only hides the window; the attempt stays as it was.
class AdmissionWindow : public QWidget {
    Q_OBJECT
public:
    explicit AdmissionWindow(QWidget* parent = nullptr);

    // Shows the window as it was left, in front.
    void showAdmission();

    const AdmissionRun& run() const { return m_run; }

Q_SIGNALS:
    // Eight or more right at the end of an attempt.
    void passed();
    // The window was closed, by its close box or "Закрыть".
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void startAttempt();
    void beginQuestions();
    void choose(int choiceIndex);
    void answer();
    void showQuestion();
    void layOutQuestion();
    void layOutChoices();
    void endAttempt();
    void retry();
    void clearChoice();

    AdmissionBank m_bank;
    AdmissionRun m_run;
    QLabel* m_rules = nullptr;
    QLabel* m_wish = nullptr;
    QPushButton* m_start = nullptr;
    QGroupBox* m_questionBox = nullptr;
    QLabel* m_question = nullptr;
    QGroupBox* m_answerBox = nullptr;
    std::array<QRadioButton*, AdmissionBank::ChoiceCount> m_choices{};
    QPushButton* m_answer = nullptr;
    QLabel* m_rightResult = nullptr;
    QLabel* m_wrongResult = nullptr;
    QPushButton* m_retry = nullptr;
    QPushButton* m_close = nullptr;
    bool m_fontSet = false;
    bool m_layoutPending = false;
};
