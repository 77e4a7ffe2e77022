// Each action of the configuration task, timed by the benchmarks' yardstick: from the event
// to its pixels on the X server, against the 16 ms of one frame. Run in the program's folder
// (it loads the menu's done picture on exit): benchmarks/actions.sh.
#include "platform/messagerecorder.h"
#include "platform/testing/lookup.h"
#include "platform/windows.h"
#include "shell/course.h"
#include "shell/menuwindow.h"
#include "task/taskwindow.h"
#include "yardstick.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using platform::testing::control;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::MessageRecorder messages;
    Course course;
    MenuWindow& menu = course.menu();
    TaskWindow& task = course.task();
    // The task is shown before its controls are looked up and used; the short wait runs the event
    // loop so that the window can appear.
    task.showTask();
    QTest::qWait(50);
    auto* first = control<QLineEdit>(&task, "Edit1");
    auto* second = control<QLineEdit>(&task, "Edit2");
    QWidget* check = control(&task, "CheckButton");
    QWidget* exit = control(&task, "ExitButton");
    const auto solve = [&] {
        // Variants count from 1 and rows from 0, so variant 1 reads row 0. The variant is asked
        // for on each call, so the answers fit whichever is current.
        const auto& row = TaskModuleCounts[size_t(task.taskVariant() - 1)];
        // Box names count from 1: Edit1 takes row[0], Edit2 takes row[1], up to UnitCount.
        for (int i = 0; i < UnitCount; ++i)
            control<QLineEdit>(&task, ("Edit" + QByteArray::number(i + 1)).constData())
                ->setText(QString::number(row[size_t(i)]));
    };
    // Compares the last message only and then forgets them all, so an old message cannot make a
    // later run pass. Ask it once per run, since a second call finds nothing.
    const auto said = [&](const char* text) {
        const bool right =
            !messages.texts().isEmpty() && messages.texts().constLast() == QString::fromUtf8(text);
        messages.clear();
        return right;
    };

    // Setting the text leaves the cursor at its end, so the key 5 after "1" gives "15".
    yardstick::measure(
        "digit typed", [&] { first->setText(QStringLiteral("1")); },
        [&] { QTest::keyClick(first, Qt::Key_5); },
        [&] { return first->text() == QStringLiteral("15"); });
    // The previous run left the focus in the second box, so each run first takes it back.
    yardstick::measure(
        "Enter to the next box", [&] { first->setFocus(); },
        [&] { QTest::keyClick(first, Qt::Key_Return); }, [&] { return second->hasFocus(); });
    yardstick::measure(
        "check, wrong", [&] { first->setText(QStringLiteral("99")); },
        [&] { QTest::mouseClick(check, Qt::LeftButton); },
        [&] { return said("Расчет не верен!"); });
    yardstick::measure(
        "check, right", solve, [&] { QTest::mouseClick(check, Qt::LeftButton); },
        [&] { return said("Правильно") && exit->isVisible(); });
    // The 7 is there to be replaced: a box already at 0 would pass even if showing the task had
    // reset nothing.
    yardstick::measure(
        "back from the menu: set-up",
        [&] {
            first->setText(QStringLiteral("7"));
            platform::bringToFront(&menu);
        },
        [&] { task.showTask(); }, [&] { return first->text() == QStringLiteral("0"); });
    // Every run needs a freshly solved task, because the exit follows a right check. The check's
    // own message is cleared, so that a message found afterwards can only come from the exit. Runs
    // 30 times, not the default 100.
    yardstick::measure(
        "exit to the menu",
        [&] {
            task.showTask();
            QCoreApplication::processEvents();
            solve();
            QTest::mouseClick(check, Qt::LeftButton);
            messages.clear();
        },
        [&] { QTest::mouseClick(exit, Qt::LeftButton); },
        [&] { return !task.isVisible() && messages.texts().isEmpty(); }, 30);
    // The exit status is 0 only if every run of every action took effect.
    return yardstick::finish();
}
