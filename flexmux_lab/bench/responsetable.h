#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// One frequency of the simulated channel: a reading is nominal - spread + k/10 dB, with k
// drawn from 0 to kMax, so readings fall in steps of 0.1 dB evenly around the nominal level.
struct ResponseRow {
    QStringView item;
    double nominal;
    double spread;
    int kMax;

    double reading(int k) const { return nominal - spread + k / 10.0; }
};

// The response of the voice-frequency channel on the bench, one row per generator
// frequency, "50 Гц" to "4000 Гц". The channel and the level chosen do not change it.
class ResponseTable {
public:
    static const std::array<ResponseRow, 16>& rows();
    static QStringList items();
    // The row whose item is exactly `item`, or null.
    static const ResponseRow* find(const QString& item);

    // A reading of `row` with k from the program's one generator, which is not seeded here.
    static double draw(const ResponseRow& row);

    // The level meter's text for a reading: general float format in the user's locale,
    // then " Дб".
    static QString meterText(double reading);
};
