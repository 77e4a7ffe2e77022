// The course's openings: benchmarks/openings.sh runs it in its three modes.
#include "openings.h"

#include "bench/responsebenchwindow.h"
#include "finaltest/finaltestwindow.h"
#include "platform/effectbutton.h"
#include "platform/messagerecorder.h"
#include "platform/testing/lookup.h"
#include "platform/testing/workingfolder.h"
#include "sheets/sectionsheet.h"
#include "shell/course.h"
#include "shell/menuwindow.h"
#include "study/introwindow.h"
#include "study/theorywindow.h"
#include "task/taskwindow.h"

#include <QApplication>
#include <QTest>

using platform::testing::control;
using Section = MenuWindow::Section;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // In the program's folder, where the theory finds its pictures and pages; the results
    // file of a test run lands in a scratch folder.
    platform::MessageRecorder messages; // no box waits for a click
    Course course;
    MenuWindow& menu = course.menu();
    const auto section = [&](Section s) {
        return [&menu, s] {
            menu.sectionButton(s)->show();
            QTest::mouseClick(menu.sectionButton(s), Qt::LeftButton);
        };
    };
    QWidget empty;
    QWidget emptyMaximised;
    TheoryWindow& theory = course.theory();
    const std::vector<openings::Window> windows{
        {"introduction", [&] { return &course.intro(); }, section(Section::Introduction),
         [&] { course.intro().hide(); }},
        {"theory", [&] { return &theory; }, section(Section::Theory), [&] { theory.hide(); }, false,
         false, true},
        // From the theory's second step, its next button: the third step is the first sheet.
        {"sheet 1 from the theory", [&] { return &course.sheet(1); },
         [&] {
             section(Section::Theory)();
             while (theory.theoryStep() != 2)
                 QTest::mouseClick(
                     control(&theory, theory.theoryStep() < 2 ? "EffectButton3" : "EffectButton2"),
                     Qt::LeftButton);
             QTest::mouseClick(control(&theory, "EffectButton3"), Qt::LeftButton);
         },
         [&] {
             course.sheet(1).hide();
             theory.hide();
         },
         false, true, true},
        {"bench", [&] { return &course.bench(); }, section(Section::Bench),
         [&] { course.bench().close(); }, true, false, true},
        {"task", [&] { return &course.task(); }, section(Section::Task),
         [&] { course.task().hide(); }},
        {"final test", [&] { return &course.finalTest(); }, section(Section::FinalTest),
         [&] { course.finalTest().close(); }, true},
        openings::emptyWindow(empty, QSize(810, 443)),
        openings::emptyWindow(emptyMaximised, QSize()),
    };
    return openings::run(windows);
}
