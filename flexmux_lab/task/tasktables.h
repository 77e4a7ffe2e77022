#pragma once

#include <array>
#include <QChar>
#include <QString>

// The configuration task's six load variants and the right unit counts for each. The
// program compares with the table; it never works the counts out from the load.

// The units, in the order of the entry boxes on screen (row by row, left to right).
enum class Unit { Eurocrate, Bp24, Cp91, Line4E1, Trunk4Slu, Vf4Tch, C64x4 };
inline constexpr int UnitCount = 7;
inline constexpr int TaskVariantCount = 6;

struct TaskLoad {
    int transitVf;  // transit VF (ТЧ) channels
    int ock;        // ОЦК channels
    int trunkLines; // exchange trunk lines
};

// Element v - 1 is variant v.
extern const std::array<TaskLoad, TaskVariantCount> TaskLoads;
// Element v - 1 is variant v; each row in Unit order.
extern const std::array<std::array<int, UnitCount>, TaskVariantCount> TaskModuleCounts;

using UnitTexts = std::array<QString, UnitCount>;
using UnitCounts = std::array<double, UnitCount>;

// The characters a typed key may put into an entry box: the digits "0" to "9" and backspace.
bool acceptDigitKey(QChar key);

// The box texts (in Unit order) as numbers. They are read in the order 3U84TE, ЦП 91, БП24,
// 4Е1, 4СЛУ, 4С64, 4ТЧ, so the first of these that is not a number is the one whose
// conversion error (platform::Error) the student sees.
UnitCounts readUnitCounts(const UnitTexts& texts);

// Whether every count equals the variant's row, as numbers ("09" is 9).
bool countsMatch(int taskVariant, const UnitCounts& counts);
