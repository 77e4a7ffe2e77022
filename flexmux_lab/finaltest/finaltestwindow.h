#pragma once

#include "finaltest/questiondraw.h"

#include <array>
#include <QDialog>

class QGroupBox;
class QLabel;
class QProgressBar;
class QRadioButton;
class QTimer;
struct StudentRecord;

namespace platform {
class EffectButton;
}

// The final test: 15 questions drawn from the bank, asked one at a time, each against a bar
// that fills in 20 ticks of a one-second timer. Shown modally from the menu; when the 15th
// question is over the result dialog is shown over it.
class FinalTestWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int TickStep = 5; // of the bar's 100: 20 ticks to a question

    explicit FinalTestWindow(StudentRecord& record, QWidget* parent = nullptr);

    // The start from the menu: counts the start, reseeds the generator from the clock, draws
    // the run, puts its first question on screen and shows the window modally. Returns once
    // the window has closed, with the run state set back for the next start.
    void start();

    const DrawnQuestions& drawnQuestions() const { return m_drawnQuestions; }
    // Position of the question on screen, 1 to 15.
    int currentQuestion() const { return m_currentQuestion; }

Q_SIGNALS:
    // The 15th question is over. The result dialog shows these lines modally; whoever
    // handles this returns once it has closed.
    void runEnded(const QString& rightLine, const QString& wrongLine);
    // The menu button: the test has been asked to close and the menu is wanted.
    void menuRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void answer();
    void tick();
    void moveOn();
    void showQuestion(int position);
    void closingReset();

    StudentRecord& m_record;
    DrawnQuestions m_drawnQuestions{};
    quint8 m_currentQuestion = 1;
    // After the 15th question the window only waits to be closed: a second answer would
    // score the last question again and show the results again.
    bool m_ended = false;

    QGroupBox* m_questionBox = nullptr;
    QLabel* m_question = nullptr;
    std::array<QRadioButton*, 3> m_answers{};
    QProgressBar* m_timeBar = nullptr;
    QTimer* m_timer = nullptr;
    bool m_shownOnce = false;
};
