// The sheets' and the theory's actions, timed by the benchmarks' yardstick from the event to
// their pixels on the X server: every one should end well within a 16 ms frame. Run beside
// the program: benchmarks/actions.sh.
#include "yardstick.h"

#include "platform/effectbutton.h"
#include "platform/messagerecorder.h"
#include "platform/testing/lookup.h"
#include "sheets/sectionsheet.h"
#include "shell/course.h"
#include "shell/menuwindow.h"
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
    const auto click = [](QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); };

    // The theory's first arrival at the block pages, each in a course of its own: the pages
    // are read then. A student reaches it long after start, when the idle program has read
    // what it reads ahead.
    for (int i = 0; i < 20; ++i) {
        Course fresh;
        MenuWindow& menu = fresh.menu();
        menu.sectionButton(Section::Theory)->show();
        click(menu.sectionButton(Section::Theory));
        TheoryWindow& theory = fresh.theory();
        QWidget* tab4 = control(&theory, "EffectButton9");
        tab4->show();
        QTest::qWait(800);
        const int before = theory.theoryStep();
        yardstick::action(
            "theory: first arrival at the block pages", [&] { click(tab4); },
            [&] { return theory.theoryStep() != before; });
    }

    Course course;
    SectionSheet& sheet = course.sheet(2);
    sheet.openSheet();
    if (!QTest::qWaitForWindowExposed(&sheet))
        return 1;
    auto* box = control<QCheckBox>(&sheet, "CheckBox18");
    bool was = false;
    yardstick::actions(
        "sheet: answer box click", Runs, [&](int) { was = box->isChecked(); },
        [&](int) { click(box); }, [&](int) { return box->isChecked() != was; });
    if (!box->isChecked())
        click(box);
    QWidget* check = control(&sheet, "EffectButton1");
    // With one question answered the page is not judged: the check is counted, no message.
    int counted = 0;
    yardstick::actions(
        "sheet: page check, not all answered", Runs,
        [&](int) { counted = course.record().checks(2, 1).value(); }, [&](int) { click(check); },
        [&](int) {
            return course.record().checks(2, 1).value() == counted + 1 &&
                   messages.messages().isEmpty();
        });
    sheet.hide();
    messages.clear();

    // The theory's steps with a picture over a page strip, and the long page of step 12.
    TheoryWindow& theory = course.theory();
    theory.openTheory();
    if (!QTest::qWaitForWindowExposed(&theory))
        return 1;
    QTest::qWait(800);
    QWidget* tab3 = control(&theory, "EffectButton8");
    QWidget* next = control(&theory, "EffectButton3");
    tab3->show();
    int step = 0;
    yardstick::actions(
        "theory: step with picture", Runs, [&](int) { step = theory.theoryStep(); },
        [&](int run) { click(run % 7 == 0 ? tab3 : next); }, // steps 4 to 10
        [&](int) { return theory.theoryStep() != step; });
    QWidget* tab4 = control(&theory, "EffectButton9");
    tab4->show();
    QWidget* tab1 = control(&theory, "EffectButton10");
    yardstick::actions(
        "theory: tabs 1 and 4 in turn", Runs, [&](int) { step = theory.theoryStep(); },
        [&](int run) { click(run % 2 ? tab4 : tab1); },
        [&](int) { return theory.theoryStep() != step; });
    if (!messages.messages().isEmpty()) {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(messages.texts().first()));
        return 1;
    }
    return yardstick::finish();
}
