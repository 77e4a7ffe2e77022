#pragma once

#include "shell/resultsfile.h"
#include "shell/studentrecord.h"

#include <memory>

class LoopbackDialog;
class MenuWindow;
class ResponseBenchWindow;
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
    MenuWindow& menu() { return *m_menu; }
    ResponseBenchWindow& bench() { return *m_bench; }
    VfLevelDialog& vfLevelDialog() { return *m_vfLevel; }
    LoopbackDialog& loopbackDialog() { return *m_loopback; }

private:
    void wireBench();

    StudentRecord m_record;
    ResultsFile m_results{m_record};
    // In the order of creation; destroyed in reverse.
    std::unique_ptr<MenuWindow> m_menu;
    std::unique_ptr<ResponseBenchWindow> m_bench;
    std::unique_ptr<VfLevelDialog> m_vfLevel;
    std::unique_ptr<LoopbackDialog> m_loopback;
};
