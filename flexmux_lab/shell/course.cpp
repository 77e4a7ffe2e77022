/*
 * Builds all windows of the course and joins them by signals, so that the windows need not know
 * one another. The menu asks for a section, a handler here opens the matching window, and for the
 * bench, the task and the final test a signal from the window leads back to completeSection(),
 * which marks the section and reveals the next. The windows share one student record and one
 * results object, both owned here. Handlers are wrapped in platform::guarded, and the menu is
 * shown only after all wiring is done.
 */
#include "shell/course.h"

#include "bench/loopbackdialog.h"
#include "bench/responsebenchwindow.h"
#include "bench/vfleveldialog.h"
#include "finaltest/finaltestwindow.h"
#include "platform/desktoprules.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "sheets/sectionsheet.h"
#include "shell/menuwindow.h"
#include "shell/resultdialog.h"
#include "study/introwindow.h"
#include "study/theorywindow.h"
#include "task/taskwindow.h"

#include <QCoreApplication>

// The menu comes first because the theory and the introduction take a reference to it. Anything
// that takes m_record or m_results can rely on them, as both are members declared before the
// windows.
Course::Course() {
    platform::setApplicationTitle(QStringLiteral("Маком-МХ"));
    platform::installDesktopRules();

    // Every window once, in the course's order: each one's set-up runs as it is made.
    m_menu = std::make_unique<MenuWindow>(m_record, m_results);
    m_theory = std::make_unique<TheoryWindow>(*m_menu);
    m_finalTest = std::make_unique<FinalTestWindow>(m_record);
    m_bench = std::make_unique<ResponseBenchWindow>();
    m_task = std::make_unique<TaskWindow>();
    m_vfLevel = std::make_unique<VfLevelDialog>();
    m_loopback = std::make_unique<LoopbackDialog>();
    m_result = std::make_unique<ResultDialog>(m_record, m_results);
    m_intro = std::make_unique<IntroWindow>(*m_menu);
    for (int n = 1; n <= 3; ++n)
        m_sheets[size_t(n - 1)] = std::make_unique<SectionSheet>(n, m_record);

    // Wiring waits until all windows exist: the connections take their raw pointers, and
    // wireBench() dereferences both dialogs.
    wireBench();
    wireTask();
    wireFinalTest();
    wireStudy();

    // The program ends with its main window, whatever other window is still open.
    platform::endProgramWhen(m_menu.get(), &MenuWindow::closed);
    m_menu->show();
}

// Defined here because the header only forward-declares most window classes, and unique_ptr needs
// the complete type to delete them.
Course::~Course() = default;

// Each call adds one more connection to the same signal, so a press runs all these handlers and
// the ones for other sections do nothing. Registering a section twice would open it twice.
void Course::onSectionRequested(MenuWindow::Section section, std::function<void()> open) {
    QObject::connect(
        m_menu.get(), &MenuWindow::sectionRequested, m_menu.get(),
        platform::guarded([section, open = std::move(open)](MenuWindow::Section asked) {
            if (asked == section)
                open();
        }));
}

void Course::wireBench() {
    m_bench->useDialogs(*m_loopback, *m_vfLevel);
    onSectionRequested(MenuWindow::Section::Bench, [this] { m_bench->openFromMenu(); });
    // The menu is brought up before the section is marked, so the student is back on it even if
    // the mark's picture cannot be loaded. The task below follows the same order.
    QObject::connect(m_bench.get(), &ResponseBenchWindow::exited, m_menu.get(),
                     platform::guarded([this] {
                         m_menu->showMenu();
                         m_menu->completeSection(MenuWindow::Section::Bench);
                     }));
}

void Course::wireTask() {
    onSectionRequested(MenuWindow::Section::Task, [this] { m_task->showTask(); });
    QObject::connect(m_task.get(), &TaskWindow::left, m_menu.get(), platform::guarded([this] {
                         m_menu->showMenu();
                         m_menu->completeSection(MenuWindow::Section::Task);
                     }));
}

// The introduction and the theory have no completion handler here, unlike the other sections; they
// were given the menu itself. The lambdas keep `this`, which is sound because a Course cannot be
// copied or moved.
void Course::wireStudy() {
    onSectionRequested(MenuWindow::Section::Introduction, [this] { m_intro->openIntro(); });
    onSectionRequested(MenuWindow::Section::Theory, [this] { m_theory->openTheory(); });
    // The theory opens each sheet at its step and takes the student back when it is passed.
    QObject::connect(m_theory.get(), &TheoryWindow::sheetRequested, m_theory.get(),
                     platform::guarded([this](int n) { sheet(n).openSheet(); }));
    QObject::connect(m_theory.get(), &TheoryWindow::sheetLeft, m_theory.get(),
                     platform::guarded([this](int n) { sheet(n).closeSheet(); }));
    // One handler serves all three sheets, since the signal carries the sheet's number. The loop
    // variable hides the member function sheet() inside this loop.
    for (auto& sheet : m_sheets)
        QObject::connect(sheet.get(), &SectionSheet::backToTheory, m_theory.get(),
                         platform::guarded([this](int n) { m_theory->returnFromSheet(n); }));
}

void Course::wireFinalTest() {
    // However the test was left, the menu beneath it comes back as the active window.
    onSectionRequested(MenuWindow::Section::FinalTest, [this] {
        m_finalTest->start();
        m_menu->showMenu();
    });
    // The result of a run takes its own path: runEnded passes the two texts to the result dialog,
    // whose testLeft closes the test window and whose testPassed marks the section. Leaving the
    // test by itself therefore does not complete it.
    QObject::connect(m_finalTest.get(), &FinalTestWindow::menuRequested, m_menu.get(),
                     platform::guarded([this] { m_menu->showMenu(); }));
    QObject::connect(m_finalTest.get(), &FinalTestWindow::runEnded, m_result.get(),
                     platform::guarded([this](const QString& right, const QString& wrong) {
                         m_result->showResults(right, wrong);
                     }));
    QObject::connect(m_result.get(), &ResultDialog::testLeft, m_finalTest.get(),
                     platform::guarded([this] { m_finalTest->close(); }));
    QObject::connect(
        m_result.get(), &ResultDialog::testPassed, m_menu.get(),
        platform::guarded([this] { m_menu->completeSection(MenuWindow::Section::FinalTest); }));
}
