// Each action a student makes in the frequency-response bench and its two dialogs, timed by
// the benchmarks' yardstick from the event to its pixels on the X server: every one must fit
// well within a 16 ms frame.
#include "bench/loopbackdialog.h"
#include "bench/responsebenchwindow.h"
#include "bench/vfleveldialog.h"
#include "platform/effectbutton.h"
#include "platform/messagerecorder.h"
#include "platform/testing/lookup.h"
#include "platform/testing/modal.h"
#include "platform/testing/workingfolder.h"
#include "shell/course.h"
#include "shell/menuwindow.h"
#include "yardstick.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <algorithm>
#include <cstdio>

using platform::testing::control;

namespace {

void click(QWidget* window, const char* name) {
    QTest::mouseClick(control(window, name), Qt::LeftButton);
}

// The list is opened outside the timing; the click on the item is the pick. It took effect
// when the list closed with the item taken, or the bench said why not.
void pick(const char* kind, QWidget* bench, const char* name, int row,
          platform::MessageRecorder& messages) {
    auto* list = control<QComboBox>(bench, name);
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QPoint place = view->visualRect(view->model()->index(row, 0)).center();
    const qsizetype said = messages.messages().size();
    yardstick::action(
        QString::fromUtf8(kind),
        [&] { QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place); },
        [&] {
            return !view->isVisible() &&
                   (list->currentIndex() == row || messages.messages().size() > said);
        });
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
            const auto checked = [](QWidget* window, const char* name) {
                auto* button = window->findChild<QAbstractButton*>(QLatin1String(name));
                return button && button->isChecked();
            };
            yardstick::action(
                "loopback button", [&] { click(&bench, "LoopbackButton"); },
                [&] { return loopback.isVisible(); });
            yardstick::action(
                "loopback: remote", [&] { click(&loopback, "RemoteLoopback"); },
                [&] { return checked(&loopback, "RemoteLoopback"); });
            yardstick::action(
                "loopback: local", [&] { click(&loopback, "LocalLoopback"); },
                [&] { return checked(&loopback, "LocalLoopback"); });
            yardstick::action(
                "loopback: confirm", [&] { click(&loopback, "ConfirmButton"); },
                [&] { return !loopback.isVisible(); });
            pick("channel", &bench, "ComboBox2", r % 4, messages);
            yardstick::action(
                "VF level: wrong", [&] { click(&vfLevel, "Option2"); },
                [&] { return vfLevel.isVisible(); });
            yardstick::action(
                "VF level: right", [&] { click(&vfLevel, "Option4"); },
                [&] { return !vfLevel.isVisible(); });
            pick("level: wrong", &bench, "ComboBox3", 3, messages);
            pick("level: -13 dB", &bench, "ComboBox3", 2, messages);
            for (int f = 0; f < 16; ++f)
                pick("frequency", &bench, "ComboBox1", f, messages);
            pick("frequency: refused", &bench, "ComboBox1", r % 16, messages);
            pick("level: -13 dB", &bench, "ComboBox3", 2, messages);
            yardstick::action(
                "exit button", [&] { click(&bench, "ExitButton"); },
                [&] { return !bench.isVisible(); });
        });
        // Returns when the bench has closed; the first opening also loads its pictures.
        click(&menu, "EffectButton3");
        if (!watch.ok()) {
            std::fprintf(stderr, "%s\n", qPrintable(watch.failure()));
            return 1;
        }
    }

    return yardstick::finish();
}
