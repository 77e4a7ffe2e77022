// How long the frequency-response bench and its two dialogs take over each action a student
// makes, from the event to the end of the repaint of the windows it changes: every one must
// fit well within a 16 ms frame. Prints the median and the worst case of each kind of action.
#include "actions_flexmux.h"
#include "bench/loopbackdialog.h"
#include "bench/responsebenchwindow.h"
#include "bench/vfleveldialog.h"
#include "platform/effectbutton.h"
#include "platform/messagerecorder.h"
#include "platform/testing/modal.h"
#include "platform/testing/windowshots.h"
#include "platform/testing/workingfolder.h"
#include "shell/course.h"
#include "shell/menuwindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMap>
#include <QTest>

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

// The list is opened outside the timing; the click on the item is the pick.
void pick(const char* kind, QWidget* bench, const char* name, int row) {
    auto* list = control<QComboBox>(bench, name);
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QPoint place = view->visualRect(view->model()->index(row, 0)).center();
    timed(kind, {bench}, [&] { QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place); });
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The scheme pictures come from the program's folder, as in the lab.
    platform::testing::WorkingFolder beside(QCoreApplication::applicationDirPath());
    platform::MessageRecorder messages;
    Course course;
    MenuWindow& menu = course.menu();
    ResponseBenchWindow& bench = course.bench();
    LoopbackDialog& loopback = course.loopbackDialog();
    VfLevelDialog& vfLevel = course.vfLevelDialog();
    menu.sectionButton(MenuWindow::Section::Bench)->show();

    constexpr int Runs = 40;
    for (int r = 0; r < Runs; ++r) {
        platform::testing::ModalWatch watch(QStringLiteral("ResponseBenchWindow"), [&](QWidget*) {
            if (!QTest::qWaitForWindowExposed(&bench))
                return;
            timed("loopback button", {&bench, &loopback}, [&] { click(&bench, "LoopbackButton"); });
            timed("loopback: remote", {&loopback}, [&] { click(&loopback, "RemoteLoopback"); });
            timed("loopback: local", {&loopback}, [&] { click(&loopback, "LocalLoopback"); });
            timed("loopback: confirm", {&bench}, [&] { click(&loopback, "ConfirmButton"); });
            pick("channel", &bench, "ComboBox2", r % 4);
            timed("VF level: wrong", {&vfLevel}, [&] { click(&vfLevel, "Option2"); });
            timed("VF level: right", {&bench}, [&] { click(&vfLevel, "Option4"); });
            pick("level: wrong", &bench, "ComboBox3", 3);
            pick("level: -13 dB", &bench, "ComboBox3", 2);
            for (int f = 0; f < 16; ++f)
                pick("frequency", &bench, "ComboBox1", f);
            pick("frequency: refused", &bench, "ComboBox1", r % 16);
            pick("level: -13 dB", &bench, "ComboBox3", 2);
            timed("exit button", {&menu}, [&] { click(&bench, "ExitButton"); });
        });
        QElapsedTimer clock;
        clock.start();
        // Returns when the bench has closed; the first opening also loads its pictures.
        click(&menu, "EffectButton3");
        if (!watch.ok()) {
            std::fprintf(stderr, "%s\n", qPrintable(watch.failure()));
            return 1;
        }
    }

    g_times.reportAll();
    return 0;
}
