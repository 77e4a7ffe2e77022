#pragma once

#include "shell/resultsfile.h"
#include "shell/studentrecord.h"

#include <memory>

class MenuWindow;
class TaskWindow;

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
    TaskWindow& task() { return *m_task; }

private:
    StudentRecord m_record;
    ResultsFile m_results{m_record};
    std::unique_ptr<MenuWindow> m_menu;
    std::unique_ptr<TaskWindow> m_task;
};
