// How long the final test and its result dialog take over each action a student makes, from
// the event to the end of the window's repaint: every one must fit well within a 16 ms frame.
// Prints the median and the worst case of each kind of action over many runs.
#include "actions_flexmux.h"
#include "finaltest/finaltestbank.h"
#include "finaltest/finaltestwindow.h"
#include "platform/effectbutton.h"
#include "platform/messagerecorder.h"
#include "platform/testing/modal.h"
#include "platform/testing/windowshots.h"
#include "platform/testing/workingfolder.h"
#include "shell/course.h"
#include "shell/menuwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using platform::testing::control;

namespace {

ActionTimes g_times;

template <class F>
void timed(const char* kind, std::initializer_list<QWidget*> windows, F&& action) {
    g_times.time(kind, windows, std::forward<F>(action));
}

void click(QWidget* window, const char* name) {
    QTest::mouseClick(control(window, name), Qt::LeftButton);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::testing::WorkingFolder scratch;
    platform::MessageRecorder messages;
    Course course;
    MenuWindow& menu = course.menu();
    click(&menu, "EffectButton10");
    click(&menu, "EffectButton11");
    menu.sectionButton(MenuWindow::Section::FinalTest)->show();

    constexpr int Runs = 40;
    for (int r = 0; r < Runs; ++r) {
        platform::testing::ModalWatch result(QStringLiteral("ResultDialog"), [](QWidget* d) {
            if (!QTest::qWaitForWindowExposed(d))
                return;
            for (int i = 0; i < 3; ++i) {
                timed("result: to file", {d}, [&] { click(d, "EffectButton3"); });
                timed("result: no", {d}, [&] { click(d, "EffectButton4"); });
            }
            click(d, "EffectButton2");
        });
        platform::testing::ModalWatch test(QStringLiteral("FinalTestWindow"), [](QWidget* w) {
            if (!QTest::qWaitForWindowExposed(w))
                return;
            auto* timer = control<QTimer>(w, "Timer1");
            auto& run = static_cast<FinalTestWindow&>(*w);
            for (int position = 1; position <= 15; ++position) {
                for (int t = 0; t < 3; ++t)
                    timed("test: timer tick", {w}, [&] {
                        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
                    });
                const QString right =
                    FinalTestBank::entry(run.drawnQuestions()[size_t(position - 1)]).rightAnswer;
                for (auto* radio : w->findChildren<QRadioButton*>()) {
                    if (radio->text() == right)
                        timed("test: pick an answer", {w},
                              [&] { QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, 16)); });
                }
                // The 15th answer opens the result dialog, whose time is its own.
                if (position < 15)
                    timed("test: answer button", {w}, [&] { click(w, "AnswerButton"); });
                else
                    click(w, "AnswerButton");
            }
        });
        click(&menu, "EffectButton5");
        if (!test.ok() || !result.ok()) {
            std::fprintf(stderr, "%s %s\n", qPrintable(test.failure()),
                         qPrintable(result.failure()));
            return 1;
        }
    }

    g_times.reportAll();
    return 0;
}
