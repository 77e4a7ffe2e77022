// How long the course's actions take, each handled and repainted: every one should end well
// within a 16 ms frame. Run beside the program: benchmarks/actions.sh.
#include "actions_flexmux.h"
#include "platform/messagerecorder.h"
#include "platform/testing/windowshots.h"
#include "platform/testing/workingfolder.h"
#include "sheets/sectionsheet.h"
#include "shell/course.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>

using platform::testing::control;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::testing::WorkingFolder scratch;
    platform::MessageRecorder messages; // no box waits for a click
    Course course;
    constexpr int Runs = 200;

    SectionSheet& sheet = course.sheet(2);
    sheet.openSheet();
    if (!QTest::qWaitForWindowExposed(&sheet))
        return 1;
    auto* box = control<QCheckBox>(&sheet, "CheckBox18");
    timeAction("sheet: answer box click", &sheet, Runs,
               [&](int) { QTest::mouseClick(box, Qt::LeftButton); });
    if (!box->isChecked())
        QTest::mouseClick(box, Qt::LeftButton);
    QWidget* check = control(&sheet, "EffectButton1");
    timeAction("sheet: page check (message)", &sheet, Runs,
               [&](int) { QTest::mouseClick(check, Qt::LeftButton); });
    return 0;
}
