#pragma once

#include "shell/menuwindow.h"
#include "shell/resultsfile.h"
#include "shell/studentrecord.h"

#include <array>
#include <functional>
#include <memory>

class FinalTestWindow;
class IntroWindow;
class LoopbackDialog;
class ResponseBenchWindow;
class ResultDialog;
class SectionSheet;
class TaskWindow;
class TheoryWindow;
class VfLevelDialog;

// The course's start-up: owns the process-wide records and creates every window once, in
// the course's order; the menu is shown maximised, the others wait hidden.
class Course {
public:
    Course();
    ~Course();
    Course(const Course&) = delete;
    Course& operator=(const Course&) = delete;

    StudentRecord& record() { return m_record; }
    ResultsFile& results() { return m_results; }
    MenuWindow& menu() { return *m_menu; }
    TheoryWindow& theory() { return *m_theory; }
    FinalTestWindow& finalTest() { return *m_finalTest; }
    ResponseBenchWindow& bench() { return *m_bench; }
    TaskWindow& task() { return *m_task; }
    VfLevelDialog& vfLevelDialog() { return *m_vfLevel; }
    LoopbackDialog& loopbackDialog() { return *m_loopback; }
    ResultDialog& resultDialog() { return *m_result; }
    IntroWindow& intro() { return *m_intro; }
    // Self-check sheet 1, 2 or 3.
    SectionSheet& sheet(int number) { return *m_sheets.at(size_t(number - 1)); }

    // Runs `open` whenever the menu asks for `section`. Each such handler is guarded on its
    // own: an error it raises is shown in the error box and never travels back through the
    // menu's signal, so the other handlers of that press still run.
    void onSectionRequested(MenuWindow::Section section, std::function<void()> open);

private:
    void wireBench();
    void wireTask();
    void wireFinalTest();
    void wireStudy();

    StudentRecord m_record;
    ResultsFile m_results{m_record};
    // In the order of creation; destroyed in reverse.
    std::unique_ptr<MenuWindow> m_menu;
    std::unique_ptr<TheoryWindow> m_theory;
    std::unique_ptr<FinalTestWindow> m_finalTest;
    std::unique_ptr<ResponseBenchWindow> m_bench;
    std::unique_ptr<TaskWindow> m_task;
    std::unique_ptr<VfLevelDialog> m_vfLevel;
    std::unique_ptr<LoopbackDialog> m_loopback;
    std::unique_ptr<ResultDialog> m_result;
    std::unique_ptr<IntroWindow> m_intro;
    std::array<std::unique_ptr<SectionSheet>, 3> m_sheets;
};
