#pragma once

#include <array>
#include <QString>
#include <QtGlobal>

// A count of presses or answers as the results file stores it: one byte. It only counts up
// and stops at 255, since one that wrapped to 0 would report a student who checked a page
// 256 times as one who never checked it. A fresh Counter() starts again from 0.
class Counter {
public:
    constexpr Counter() = default;
    // For tests that need a record part-way through the course.
    constexpr explicit Counter(quint8 start)
        : m_value(start) {}

    constexpr quint8 value() const { return m_value; }
    constexpr void countUp() {
        if (m_value < 255)
            ++m_value;
    }

private:
    quint8 m_value = 0;
};

// Who the student is and how much work the way through the course took. One record for
// the whole run; it leaves the program only through the results file.
struct StudentRecord {
    QString surname;
    QString givenName;
    QString group;
    // Presses of each check button, [sheet 1..3][page 1..2] stored from index 0.
    std::array<std::array<Counter, 2>, 3> sheetChecks{};
    Counter testStarts;
    Counter testCorrect;

    Counter& checks(int sheet, int page) { return sheetChecks.at(sheet - 1).at(page - 1); }
    const Counter& checks(int sheet, int page) const {
        return sheetChecks.at(sheet - 1).at(page - 1);
    }
};
