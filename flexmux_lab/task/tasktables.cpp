/*
 * Turns the seven box texts into numbers and compares them with the row of the drawn variant;
 * TaskWindow hands the result of readUnitCounts straight to countsMatch.
 */
#include "task/tasktables.h"

#include "platform/numbers.h"

const std::array<TaskLoad, TaskVariantCount> TaskLoads{{
    {240, 40, 250},
    {180, 30, 150},
    {120, 60, 100},
    {210, 70, 150},
    {150, 100, 200},
    {300, 110, 300},
}};

// 3U84TE, БП24, ЦП 91, 4Е1, 4СЛУ, 4ТЧ, 4С64
const std::array<std::array<int, UnitCount>, TaskVariantCount> TaskModuleCounts{{
    {9, 9, 9, 9, 63, 60, 10},
    {6, 6, 6, 6, 38, 45, 8},
    {5, 5, 5, 5, 25, 30, 15},
    {8, 8, 8, 8, 38, 53, 18},
    {8, 8, 8, 8, 50, 38, 25},
    {12, 12, 12, 12, 75, 75, 28},
}};

bool acceptDigitKey(QChar key) {
    return (key >= QLatin1Char('0') && key <= QLatin1Char('9')) || key == QLatin1Char('\b');
}

UnitCounts readUnitCounts(const UnitTexts& texts) {
    // Settles only which bad text fails first; each number still lands at its own Unit index.
    static constexpr std::array<Unit, UnitCount> ReadingOrder{
        Unit::Eurocrate, Unit::Cp91,  Unit::Bp24,  Unit::Line4E1,
        Unit::Trunk4Slu, Unit::C64x4, Unit::Vf4Tch};
    UnitCounts counts{};
    for (Unit unit : ReadingOrder)
        counts[size_t(unit)] = platform::toDouble(texts[size_t(unit)]);
    return counts;
}

bool countsMatch(int taskVariant, const UnitCounts& counts) {
    // Variants count from 1, so 0 or 7 has to fail here before variant - 1 becomes an index.
    if (taskVariant < 1 || taskVariant > TaskVariantCount)
        return false;
    const auto& row = TaskModuleCounts[size_t(taskVariant - 1)];
    for (size_t i = 0; i < row.size(); ++i)
        if (counts[i] != row[i])
            return false;
    return true;
}
