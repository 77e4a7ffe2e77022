// Each action a student makes in the final test and its result dialog, timed by the
// benchmarks' yardstick from the event to its pixels on the X server: every one must fit well
// within a 16 ms frame.
#include "finaltest/finaltestbank.h"
#include "finaltest/finaltestwindow.h"
#include "platform/effectbutton.h"
#include "platform/messagerecorder.h"
#include "platform/testing/lookup.h"
#include "platform/testing/modal.h"
#include "platform/testing/workingfolder.h"
#include "shell/course.h"
#include "shell/menuwindow.h"
#include "yardstick.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using platform::testing::control;

namespace {

// Finds the control by its name at each call, so no pointer is kept from one round's dialogs to
// the next.
void click(QWidget* window, const char* name) {
    QTest::mouseClick(control(window, name), Qt::LeftButton);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Declared before the course, so it is destroyed after it and the folder outlasts the windows.
    platform::testing::WorkingFolder scratch;
    platform::MessageRecorder messages;
    Course course;
    MenuWindow& menu = course.menu();
    click(&menu, "EffectButton10");
    click(&menu, "EffectButton11");
    menu.sectionButton(MenuWindow::Section::FinalTest)->show();

    // Whole tests taken from start to result. With 15 questions and three ticks at each, 40 rounds
    // give 1800 tick timings, and 560 of the answer button, which is timed on the first 14
    // questions alone.
    constexpr int Runs = 40;
    for (int r = 0; r < Runs; ++r) {
        // Both watches must stand before the menu click below, which returns only when the test is
        // over. This one serves the dialog that opens while the test's own handler is still
        // running.
        platform::testing::ModalWatch result(QStringLiteral("ResultDialog"), [](QWidget* d) {
            if (!QTest::qWaitForWindowExposed(d))
                return;
            QWidget* no = control(d, "EffectButton4");
            // The two clicks undo each other: the first brings the "no" button into view and the
            // second hides it, so every pass starts from the same state.
            for (int i = 0; i < 3; ++i) {
                yardstick::action(
                    "result: to file", [&] { click(d, "EffectButton3"); },
                    [&] { return no->isVisible(); });
                yardstick::action(
                    "result: no", [&] { click(d, "EffectButton4"); },
                    [&] { return !no->isVisible(); });
            }
            click(d, "EffectButton2");
        });
        platform::testing::ModalWatch test(QStringLiteral("FinalTestWindow"), [](QWidget* w) {
            if (!QTest::qWaitForWindowExposed(w))
                return;
            auto* timer = control<QTimer>(w, "Timer1");
            auto* bar = control<QProgressBar>(w, "ProgressBar1");
            auto* box = control<QGroupBox>(w, "GroupBox1");
            // The cast is unchecked and rests on the class name the watch waits for; change the
            // two together.
            auto& run = static_cast<FinalTestWindow&>(*w);
            for (int position = 1; position <= 15; ++position) {
                for (int t = 0; t < 3; ++t) {
                    const int before = bar->value();
                    // Emits the timer's signal by hand, so no interval has to pass. The direct
                    // connection runs the handler before the call returns, inside the timed
                    // action.
                    yardstick::action(
                        "test: timer tick",
                        [&] { QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); },
                        [&] { return bar->value() > before; });
                }
                // Positions count from 1 and the drawn questions from 0: position 15 reads index
                // 14.
                const QString right =
                    FinalTestBank::entry(run.drawnQuestions()[size_t(position - 1)]).rightAnswer;
                // The right answer is found by its text, so its place among the buttons does not
                // matter. The texts are compared afresh at each question.
                for (auto* radio : w->findChildren<QRadioButton*>()) {
                    if (radio->text() == right)
                        yardstick::action(
                            "test: pick an answer",
                            [&] { QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, 16)); },
                            [&] { return radio->isChecked(); });
                }
                // The 15th answer opens the result dialog, whose time is its own.
                if (position < 15)
                    yardstick::action(
                        "test: answer button", [&] { click(w, "AnswerButton"); },
                        [&] { return box->title() == QString::number(position + 1); });
                else
                    click(w, "AnswerButton");
            }
        });
        click(&menu, "EffectButton5");
        // Checked only after the click has returned, when both handlers have had their turn. A
        // failure in either one ends the benchmark with 1 at that round.
        if (!test.ok() || !result.ok()) {
            std::fprintf(stderr, "%s %s\n", qPrintable(test.failure()),
                         qPrintable(result.failure()));
            return 1;
        }
    }

    return yardstick::finish();
}
