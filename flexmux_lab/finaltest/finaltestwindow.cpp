/*
 * Runs one test from drawing the questions to the result lines. start() stays in the window's
 * modal loop while button clicks and timer ticks drive the run; an answer and a full time bar both
 * lead to moveOn(), which shows the next question or ends the run. The score is kept in the shared
 * student record, not in the window, and is set back once the modal loop has ended.
 */
#include "finaltest/finaltestwindow.h"

#include "finaltest/finaltestbank.h"
#include "platform/effectbutton.h"
#include "platform/guard.h"
#include "platform/random.h"
#include "platform/windows.h"
#include "shell/studentrecord.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>

using platform::guarded;

namespace {

const QColor LightGreen(0xcc, 0xff, 0xcc);
const QColor Maroon(0x80, 0x00, 0x00);
const QColor Navy(0x00, 0x00, 0x80);

QFont boldFont(const QStringList& families, int pixels) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// Changes one colour role on a copy of the widget's palette, so a second call for another role
// keeps the first.
void paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

FinalTestWindow::FinalTestWindow(StudentRecord& record, QWidget* parent)
    : QDialog(parent)
    , m_record(record) {
    setObjectName(QStringLiteral("FinalTestWindow"));
    setFixedSize(609, 393);

    m_questionBox = new QGroupBox(this);
    m_questionBox->setObjectName(QStringLiteral("GroupBox1"));
    m_questionBox->setGeometry(0, 0, 609, 169);
    // Without this Qt would not fill the box with the Window colour set below.
    m_questionBox->setAutoFillBackground(true);
    paint(m_questionBox, QPalette::Window, LightGreen);
    paint(m_questionBox, QPalette::WindowText, Maroon);

    // A read-only text box: a wrapped label shows the same, without a text editor's weight
    // at start-up.
    m_question = new QLabel(m_questionBox);
    m_question->setObjectName(QStringLiteral("Memo1"));
    m_question->setAccessibleName(QStringLiteral("Вопрос"));
    m_question->setGeometry(0, 40, 609, 129);
    m_question->setContentsMargins(4, 2, 4, 2);
    m_question->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_question->setWordWrap(true);
    // Keeps Qt from guessing at rich text, so a question with angle brackets appears as written.
    m_question->setTextFormat(Qt::PlainText);
    m_question->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_question->setFont(boldFont({QStringLiteral("Arial")}, 16));
    paint(m_question, QPalette::WindowText, Maroon);

    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(this);
        radio->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        radio->setGeometry(40, 176 + 40 * i, 540, 33);
        radio->setFont(boldFont({QStringLiteral("Arial")}, 16));
        paint(radio, QPalette::WindowText, Navy);
        m_answers[size_t(i)] = radio;
    }

    auto* answerButton = new platform::EffectButton(QStringLiteral("Ответить"), this);
    answerButton->setObjectName(QStringLiteral("AnswerButton"));
    answerButton->setGeometry(120, 320, 89, 33);
    connect(answerButton, &platform::EffectButton::clicked, this, guarded([this] { answer(); }));

    auto* menuButton = new platform::EffectButton(QStringLiteral("Меню"), this);
    menuButton->setObjectName(QStringLiteral("MenuButton"));
    menuButton->setGeometry(416, 320, 89, 33);
    // Runs inside start()'s modal loop, so a directly connected handler finishes before
    // closingReset() sets the run back.
    connect(menuButton, &platform::EffectButton::clicked, this, guarded([this] {
                close();
                Q_EMIT menuRequested();
            }));

    m_timeBar = new QProgressBar(this);
    m_timeBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_timeBar->setAccessibleName(QStringLiteral("Время на ответ"));
    m_timeBar->setGeometry(0, 376, 609, 17);
    m_timeBar->setRange(0, 100);
    m_timeBar->setValue(0);
    m_timeBar->setTextVisible(false);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, guarded([this] { tick(); }));

    // Creation set-up.
    setWindowTitle(QStringLiteral("Защита"));
    move(100, 100);
    m_currentQuestion = 1;
    m_questionBox->setTitle(QStringLiteral("1"));
    FinalTestBank::entry(1); // the bank is built with the window
}

void FinalTestWindow::showEvent(QShowEvent* event) {
    // A box with a caption measures its caption's font at once: the box's own font waits for
    // the first showing, as no one sees the caption before.
    if (!m_shownOnce) {
        m_shownOnce = true;
        m_questionBox->setFont(
            boldFont({QStringLiteral("Arial Black"), QStringLiteral("Arial")}, 19));
    }
    QDialog::showEvent(event);
}

void FinalTestWindow::start() {
    // start() is still in its modal loop while the window shows; going on would draw new questions
    // in the middle of a run.
    if (isVisible())
        return;
    m_record.testStarts.countUp();
    // Must come before the draw, which takes its numbers from this generator and does not seed it.
    platform::Random::seedFromClock();
    m_drawnQuestions = drawQuestions();
    // Cleared here because closingReset() leaves it as it was: after a finished run it is still
    // true, and answers and ticks would be ignored.
    m_ended = false;
    // Position, score and bar still hold 1, 0 and 0 from creation or the last closing.
    showQuestion(m_currentQuestion);
    m_timer->start();
    platform::openModal(this);
    // Every way out ends here, after the result dialog and its handler have returned: the
    // dialog has read the run's score before it is set back.
    closingReset();
}

void FinalTestWindow::answer() {
    if (m_ended)
        return;
    // Positions count from 1 and the array from 0: position 1 reads slot 0, position 15 slot 14.
    const int number = m_drawnQuestions[size_t(m_currentQuestion - 1)];
    // The three buttons share a parent and are exclusive, so at most one is checked and the score
    // rises by at most 1. With none checked the question is passed over unscored.
    for (QRadioButton* radio : m_answers) {
        if (radio->isChecked() && FinalTestBank::isRight(number, radio->text()))
            m_record.testCorrect.countUp();
    }
    moveOn();
}

void FinalTestWindow::tick() {
    if (m_ended || !m_timer->isActive())
        return;
    // The bar is the clock: 20 steps of 5 reach 100. The step must divide 100 exactly, because
    // QProgressBar ignores a value above its maximum: with 7 the bar would stay at 98 and the
    // question would not end.
    m_timeBar->setValue(m_timeBar->value() + TickStep);
    if (m_timeBar->value() != m_timeBar->maximum())
        return;
    moveOn(); // given up: not scored, whatever is selected
}

// Shared end of a question, whether answered or timed out. The timer is not restarted between
// questions, so one that appears in mid-second gets its first tick early and lasts between 19 and
// 20 seconds.
void FinalTestWindow::moveOn() {
    if (m_currentQuestion < RunLength) {
        ++m_currentQuestion;
    } else {
        // Timer and flag are settled before the signal, since its handler runs a modal dialog
        // during which events still arrive.
        m_timer->stop();
        m_ended = true;
        // Whatever was not scored counts as wrong, timed-out and unanswered questions included: 11
        // right gives 4 wrong.
        const int right = m_record.testCorrect.value();
        Q_EMIT runEnded(QStringLiteral("Правильно отвечено: ") + QString::number(right),
                        QStringLiteral("Неправильно отвечено: ") +
                            QString::number(RunLength - right));
    }
    // After the last question the position stays at 15, so this shows that question again with its
    // selection cleared and the bar empty.
    showQuestion(m_currentQuestion);
}

void FinalTestWindow::showQuestion(int position) {
    const BankEntry& entry = FinalTestBank::entry(m_drawnQuestions[size_t(position - 1)]);
    m_questionBox->setTitle(QString::number(position));
    m_question->setText(entry.question);
    for (size_t k = 0; k < m_answers.size(); ++k) {
        QRadioButton* radio = m_answers[k];
        radio->setText(entry.answers[k]);
        // An exclusive group never lets its last checked button go.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
    // Each question starts with an empty bar, since tick() adds to whatever value is there.
    m_timeBar->setValue(0);
}

void FinalTestWindow::closingReset() {
    m_timeBar->setValue(0);
    // Needed when the window is closed before the last question, as moveOn() has not stopped the
    // timer then.
    m_timer->stop();
    m_currentQuestion = 1;
    // Just the score is replaced; testStarts goes on counting over the runs.
    m_record.testCorrect = Counter();
}
