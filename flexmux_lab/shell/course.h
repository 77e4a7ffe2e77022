#pragma once

#include "shell/resultsfile.h"
#include "shell/studentrecord.h"

#include <array>
#include <memory>

class IntroWindow;
class MenuWindow;
class SectionSheet;
class TheoryWindow;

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
    TheoryWindow& theory() { return *m_theory; }
    IntroWindow& intro() { return *m_intro; }
    // Self-check sheet 1, 2 or 3.
    SectionSheet& sheet(int number) { return *m_sheets.at(size_t(number - 1)); }

private:
    StudentRecord m_record;
    ResultsFile m_results{m_record};
    std::unique_ptr<MenuWindow> m_menu;
    std::unique_ptr<TheoryWindow> m_theory;
    std::unique_ptr<IntroWindow> m_intro;
    std::array<std::unique_ptr<SectionSheet>, 3> m_sheets;
};
