#pragma once

#include <array>
#include <QString>
#include <QtGlobal>

// Who the student is and how much work the way through the course took. One record for
// the whole run; it leaves the program only through the results file.
struct StudentRecord {
    QString surname;
    QString givenName;
    QString group;
    // Presses of each check button, [sheet 1..3][page 1..2] stored from index 0.
    std::array<std::array<quint8, 2>, 3> sheetChecks{};
    quint8 testStarts = 0;
    quint8 testCorrect = 0;

    quint8& checks(int sheet, int page) { return sheetChecks.at(sheet - 1).at(page - 1); }
    quint8 checks(int sheet, int page) const { return sheetChecks.at(sheet - 1).at(page - 1); }

    // Counters stop at 255: one that wrapped to 0 would report a student who checked a
    // page 256 times as one who never checked it.
    static void countUp(quint8& counter) {
        if (counter < 255)
            ++counter;
    }
};
