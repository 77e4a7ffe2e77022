/*
 * Keeps the bench's fixed readings and turns a frequency caption into meter text. A caption from
 * items() finds its row again by exact match, a random step gives the reading, and that is
 * formatted. The table itself is constant.
 */
#include "bench/responsetable.h"

#include "platform/numbers.h"
#include "platform/random.h"

namespace {

// Each spread is half of kMax tenths, which centres the readings: 0.1 with 2 around 3.8 gives 3.7,
// 3.8 or 3.9. Change the two together.
constexpr std::array<ResponseRow, 16> Rows{{
    {u"50 Гц", -33.5, 0.3, 6},
    {u"100 Гц", -13.7, 0.3, 6},
    {u"200 Гц", 2.2, 0.3, 6},
    {u"300 Гц", 3.8, 0.1, 2},
    {u"1000 Гц", 3.8, 0.1, 2},
    {u"1500 Гц", 3.8, 0.1, 2},
    {u"2000 Гц", 3.8, 0.1, 2},
    {u"2500 Гц", 3.8, 0.1, 2},
    {u"3000 Гц", 3.8, 0.1, 2},
    {u"3200 Гц", 3.8, 0.1, 2},
    {u"3400 Гц", 2.9, 0.1, 2},
    {u"3500 Гц", 2.5, 0.3, 6},
    {u"3600 Гц", -2, 0.3, 6},
    {u"3700 Гц", -8.5, 0.3, 6},
    {u"3800 Гц", -13.2, 0.3, 6},
    {u"4000 Гц", -27.7, 0.3, 6},
}};

} // namespace

const std::array<ResponseRow, 16>& ResponseTable::rows() {
    return Rows;
}

QStringList ResponseTable::items() {
    QStringList list;
    for (const ResponseRow& row : Rows)
        list << row.item.toString();
    return list;
}

// The pointer leads into the constant table, so it stays valid for the whole run.
const ResponseRow* ResponseTable::find(const QString& item) {
    for (const ResponseRow& row : Rows) {
        if (row.item == item)
            return &row;
    }
    return nullptr;
}

double ResponseTable::draw(const ResponseRow& row) {
    return row.reading(platform::Random::between(0, row.kMax));
}

QString ResponseTable::meterText(double reading) {
    return platform::formatFloat(reading) + QStringLiteral(" Дб");
}
