// Each action of the admission test, timed by the benchmarks' yardstick: from the event to
// its pixels on the X server, against the 16 ms of one frame: benchmarks/actions.sh.
#include "admission/admissionbank.h"
#include "admission/admissionwindow.h"
#include "platform/testing/lookup.h"
#include "shell/lab.h"
#include "shell/labmenuwindow.h"
#include "yardstick.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using platform::testing::control;

// Drives one admission window through every measurement in turn, so each one starts from whatever
// page the last one left. The untimed preparations therefore look at which button is visible and
// walk on from there instead of assuming a fresh test.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Lab lab;
    LabMenuWindow& menu = lab.menu();
    AdmissionWindow& admission = lab.admission();
    auto* start = control<QPushButton>(&admission, "StartButton");
    auto* answer = control<QPushButton>(&admission, "AnswerButton");
    auto* retry = control<QPushButton>(&admission, "RetryButton");
    auto* caption = control<QGroupBox>(&admission, "QuestionBox");
    // Choices count from 0 and the button names from 1: radio(2) finds "RadioButton3".
    const auto radio = [&](int choice) {
        const QByteArray name = "RadioButton" + QByteArray::number(choice + 1);
        return control<QRadioButton>(&admission, name.constData());
    };
    const auto click = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); };
    const auto none = [] {};
    // Ends the attempt on screen failed: the first choice is right at most four times in
    // either variant.
    const auto toResults = [&] {
        // Each pass makes a choice first, as the answer button is disabled on a new question. If
        // no question is on view the loop does nothing.
        while (answer->isVisible()) {
            click(radio(0));
            click(answer);
        }
    };
    const auto toIntroduction = [&] {
        if (retry->isVisible())
            click(retry);
    };

    yardstick::measure(
        "menu: admission shown", [&] { admission.close(); },
        [&] { click(control(&menu, "AdmissionButton")); },
        [&] { return admission.isVisible() && !menu.isVisible(); }, 30);
    // The order matters: an open attempt has to be answered to its end before the retry button
    // appears. From the introduction both steps do nothing.
    yardstick::measure(
        "start the questions",
        [&] {
            toResults();
            toIntroduction();
        },
        [&] { click(start); }, [&] { return answer->isVisible(); }, 30);
    yardstick::measure(
        "choose an answer", none, [&] { click(radio(2)); },
        [&] { return radio(2)->isChecked() && answer->isEnabled(); });
    yardstick::measure(
        "answer: next question",
        [&] {
            // Earlier runs may have used up the attempt, so a new one is started once the answer
            // button is gone.
            if (!answer->isVisible()) {
                toIntroduction();
                click(start);
            }
            click(radio(1));
        },
        [&] { click(answer); },
        [&] {
            return !answer->isEnabled() && caption->title().startsWith(QStringLiteral("Вопрос"));
        });
    yardstick::measure(
        "answer: the results",
        [&] {
            toResults();
            toIntroduction();
            click(start);
            // Nine questions are answered here and the tenth only gets its choice, which leaves
            // the click that brings up the results to the timed part.
            for (int i = 0; i < 9; ++i) {
                click(radio(0));
                click(answer);
            }
            click(radio(0));
        },
        [&] { click(answer); }, [&] { return retry->isVisible(); }, 30);
    yardstick::measure(
        "retry", [&] { toResults(); }, [&] { click(retry); }, [&] { return start->isVisible(); },
        30);
    return yardstick::finish();
}
