// How long the course's actions take, each handled and repainted: every one should end well
// within a 16 ms frame. Run beside the program: benchmarks/actions.sh.
#include "actions_flexmux.h"
#include "platform/effectbutton.h"
#include "platform/messagerecorder.h"
#include "platform/testing/windowshots.h"
#include "sheets/sectionsheet.h"
#include "shell/course.h"
#include "shell/menuwindow.h"
#include "study/introwindow.h"
#include "study/theorywindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>

using platform::testing::control;
using Section = MenuWindow::Section;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Run in the program's folder, where the theory finds its pictures and pages.
    platform::MessageRecorder messages; // no box waits for a click
    constexpr int Runs = 200;

    // First openings, each in a course of its own. A student reaches the section buttons
    // seconds after start, when the idle program has read what it reads ahead (within a second).
    const auto firstTime = [](const char* name, const std::function<QWidget*(Course&)>& ready,
                              const std::function<void(Course&)>& action) {
        QList<double> times;
        for (int i = 0; i < 20; ++i) {
            Course fresh;
            QWidget* window = ready(fresh);
            QTest::qWait(800);
            timeAction(
                nullptr, window, 1, [&](int) { action(fresh); }, &times);
        }
        report(name, times);
    };
    const auto openSection = [](Course& course, Section section) {
        course.menu().sectionButton(section)->show();
        QTest::mouseClick(course.menu().sectionButton(section), Qt::LeftButton);
    };
    firstTime(
        "menu: first opening of the introduction", [](Course& c) { return &c.intro(); },
        [&](Course& c) { openSection(c, Section::Introduction); });
    firstTime(
        "menu: first opening of the theory", [](Course& c) { return &c.theory(); },
        [&](Course& c) { openSection(c, Section::Theory); });
    firstTime(
        "theory: step 3 opens sheet 1",
        [&](Course& c) {
            openSection(c, Section::Theory);
            QTest::mouseClick(control(&c.theory(), "EffectButton3"), Qt::LeftButton);
            return &c.sheet(1);
        },
        [](Course& c) {
            QTest::mouseClick(control(&c.theory(), "EffectButton3"), Qt::LeftButton);
        });
    firstTime(
        "theory: first arrival at the block pages",
        [&](Course& c) {
            openSection(c, Section::Theory);
            control(&c.theory(), "EffectButton9")->show();
            return &c.theory();
        },
        [](Course& c) {
            QTest::mouseClick(control(&c.theory(), "EffectButton9"), Qt::LeftButton);
        });

    Course course;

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
    sheet.closeSheet();

    // The theory's steps with a picture over a page strip, and the long page of step 12.
    TheoryWindow& theory = course.theory();
    theory.openTheory();
    if (!QTest::qWaitForWindowExposed(&theory))
        return 1;
    QTest::qWait(800);
    QWidget* tab3 = control(&theory, "EffectButton8");
    QWidget* next = control(&theory, "EffectButton3");
    tab3->show();
    timeAction("theory: step with picture", &theory, Runs, [&](int run) {
        QTest::mouseClick(run % 7 == 0 ? tab3 : next, Qt::LeftButton); // steps 4 to 10
    });
    QWidget* tab4 = control(&theory, "EffectButton9");
    tab4->show();
    timeAction("theory: tab to the block pages", &theory, Runs,
               [&](int) { QTest::mouseClick(tab4, Qt::LeftButton); });
    QWidget* tab1 = control(&theory, "EffectButton10");
    timeAction("theory: tabs 1 and 4 in turn", &theory, Runs,
               [&](int run) { QTest::mouseClick(run % 2 ? tab4 : tab1, Qt::LeftButton); });
    if (!messages.messages().isEmpty()) {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(messages.texts().first()));
        return 1;
    }
    return 0;
}
