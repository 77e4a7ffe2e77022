/*
 * Holds the texts that the emulator's lists offer, the tables that tie slots and payload elements
 * to those lists, and the few rules for reading them. A new configuration is filled from the
 * tables, so the state at the start is changed there and not in the constructor. Lookups by slot
 * number or payload code return a pointer into a table, or null for an unknown number, while the
 * payload texts raise an error instead. The spare clock card's flag is kept in the record and
 * follows the main clock card only when it is recomputed after a card choice.
 */
#include "emulator/emulatorconfig.h"

#include "platform/error.h"

namespace {

// Defined above the lists because objects in one source file are initialised from top to bottom,
// and the lists copy these texts. SlotTable spells both texts out again, so a change of wording
// has to be made there too, or the comparison in recomputeCruSpareEnabled stops matching.
const QString Unassigned = QStringLiteral("Unassigned Card");
const QString Assigned = QStringLiteral("Assigned Card");

// The last number runs fastest: 1.1.1, 1.1.2, 1.1.3, 1.2.1 and so on, 3 x 7 x 3 = 63 entries. The
// entry k.l.m stands at position 21(k-1) + 3(l-1) + (m-1) counted from 0, so 2.3.2 is at 21 + 6 +
// 1 = 28.
QStringList makeTu12Numbers() {
    QStringList numbers;
    for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 7; ++l)
            for (int m = 1; m <= 3; ++m)
                numbers.append(QStringLiteral("%1.%2.%3").arg(k).arg(l).arg(m));
    return numbers;
}

} // namespace

namespace emulator_detail {

// Kept out of the header so that OneBasedArray can raise the error without including
// platform/error.h. It is declared noreturn and so must leave by the throw: offset() goes straight
// on to its subtraction. Slot 13 gives "Index 13 is out of range 1 to 12".
void throwIndexError(int index, int count) {
    throw platform::Error(QStringLiteral("Index %1 is out of range 1 to %2").arg(index).arg(count));
}

void throwPayloadCodeError(int code) {
    throw platform::Error(QStringLiteral("No payload element %1").arg(code));
}

} // namespace emulator_detail

const QStringList EmulatorConfig::AssignChoices{Unassigned, Assigned};

// The picked text itself is stored, not its position, so the order can change freely but the
// wording cannot: SlotTable names "21x2M Trib" as the required card of slot 3.
const QStringList EmulatorConfig::TributaryCards{Unassigned,
                                                 QStringLiteral("140M Sw Trib"),
                                                 QStringLiteral("STM1 Sw Trib"),
                                                 QStringLiteral("STM1 Elect. Trib"),
                                                 QStringLiteral("S-1.1 Trib"),
                                                 QStringLiteral("L-1.1 Trib"),
                                                 QStringLiteral("L-1.2 Trib"),
                                                 QStringLiteral("3x34M Trib"),
                                                 QStringLiteral("3x45M Trib"),
                                                 QStringLiteral("21x2M Trib"),
                                                 QStringLiteral("34/2_5x2M Trib"),
                                                 QStringLiteral("1631 FOX Trib")};

const QStringList EmulatorConfig::Stm1AggCards{
    Unassigned, QStringLiteral("S-1.1 Agg"), QStringLiteral("L-1.1 Agg"),
    QStringLiteral("L-1.2 Agg"), QStringLiteral("STM1 Electrical Agg")};

const QStringList EmulatorConfig::Stm4AggCards{Unassigned, QStringLiteral("S-4.1 Agg"),
                                               QStringLiteral("L-4.1 Agg")};

// PayloadTable repeats items of this list and the next three as initial texts; they have to be
// spelled alike in both places.
const QStringList EmulatorConfig::StructureChoices{QStringLiteral("VC-4 Bulk"),
                                                   QStringLiteral("TUG3 Structure")};

const QStringList EmulatorConfig::Tug3Choices{QStringLiteral("TU 3"), QStringLiteral("TUG2")};

const QStringList EmulatorConfig::VcLabelChoices{QStringLiteral("Unequipment"),
                                                 QStringLiteral("Equipment not specified"),
                                                 QStringLiteral("TUG Structure")};

const QStringList EmulatorConfig::PdhLabelChoices{QStringLiteral("Unequipment"),
                                                  QStringLiteral("Equipment not specified"),
                                                  QStringLiteral("Async 2M")};

const QStringList EmulatorConfig::Tu12Numbers = makeTu12Numbers();

// "None" is also the text that a PortRow starts with.
const QStringList EmulatorConfig::ModeChoices{
    QStringLiteral("None"), QStringLiteral("D/I bidir unp W"), QStringLiteral("D/I bidir unp E"),
    QStringLiteral("D/I prot W"), QStringLiteral("D/I prot E")};

// clang-format off
const std::array<EmulatorConfig::SlotSpec, EmulatorConfig::SlotCount> EmulatorConfig::SlotTable{{
    {1,  QLatin1String("Aux/Eow"),            &AssignChoices,  QLatin1String("Unassigned Card"), QLatin1String("Assigned Card")},
    {2,  QLatin1String("Tributary 1"),        &TributaryCards, QLatin1String("Unassigned Card"), QLatin1String("Unassigned Card")},
    {3,  QLatin1String("Tributary 2"),        &TributaryCards, QLatin1String("Unassigned Card"), QLatin1String("21x2M Trib")},
    {4,  QLatin1String("Tributary 3"),        &TributaryCards, QLatin1String("Unassigned Card"), QLatin1String("Unassigned Card")},
    {5,  QLatin1String("Agg STM1 W1"),        &Stm1AggCards,   QLatin1String("Unassigned Card"), QLatin1String("S-1.1 Agg")},
    {6,  QLatin1String("Agg STM1 W2/STM4 W"), &Stm4AggCards,   QLatin1String("Unassigned Card"), QLatin1String("Unassigned Card")},
    {7,  QLatin1String("Cru Main"),           &AssignChoices,  QLatin1String("Unassigned Card"), QLatin1String("Assigned Card")},
    {8,  QLatin1String("Cru Spare"),          &AssignChoices,  QLatin1String("Unassigned Card"), QLatin1String("Assigned Card")},
    {9,  QLatin1String("Agg STM1 E1"),        &Stm1AggCards,   QLatin1String("Unassigned Card"), QLatin1String("S-1.1 Agg")},
    {10, QLatin1String("Agg STM1 E2/STM4 E"), &Stm4AggCards,   QLatin1String("Unassigned Card"), QLatin1String("Unassigned Card")},
    {11, QLatin1String("Trib Spare 1"),       nullptr,         QLatin1String("Unassigned Card"), QLatin1String()},
    {12, QLatin1String("Trib Spare 2"),       nullptr,         QLatin1String("Unassigned Card"), QLatin1String()},
}};

// The codes have gaps (5 is followed by 11, 35 by 41), so a row is found by search and not by
// arithmetic. The position of a row serves as the storage index in PayloadTexts, which has exactly
// one text for each row.
const std::array<EmulatorConfig::PayloadSpec, EmulatorConfig::PayloadCount> EmulatorConfig::PayloadTable{{
    // RX "STM1 AGG W"
    {1,  &StructureChoices, PayloadList::Structure, QLatin1String("TUG3 Structure")},
    {2,  &Tug3Choices,      PayloadList::Structure, QLatin1String("TUG2")},
    {3,  &Tug3Choices,      PayloadList::Structure, QLatin1String("TUG2")},
    {4,  &Tug3Choices,      PayloadList::Structure, QLatin1String("TUG2")},
    {5,  &VcLabelChoices,   PayloadList::Label,     QLatin1String("TUG Structure")},
    // RX "STM1 AGG E"
    {11, &StructureChoices, PayloadList::Structure, QLatin1String("TUG3 Structure")},
    {12, &Tug3Choices,      PayloadList::Structure, QLatin1String("TUG2")},
    {13, &Tug3Choices,      PayloadList::Structure, QLatin1String("TUG2")},
    {14, &Tug3Choices,      PayloadList::Structure, QLatin1String("TUG2")},
    {15, &VcLabelChoices,   PayloadList::Label,     QLatin1String("TUG Structure")},
    // TX "STM1 AGG W"
    {21, &StructureChoices, PayloadList::Structure, QLatin1String("TUG3 Structure")},
    {22, &Tug3Choices,      PayloadList::Structure, QLatin1String("TUG2")},
    {23, &Tug3Choices,      PayloadList::Structure, QLatin1String("TUG2")},
    {24, &Tug3Choices,      PayloadList::Structure, QLatin1String("TUG2")},
    {25, &VcLabelChoices,   PayloadList::Label,     QLatin1String("TUG Structure")},
    // TX "STM1 AGG E"
    {31, &StructureChoices, PayloadList::Structure, QLatin1String("TUG3 Structure")},
    {32, &Tug3Choices,      PayloadList::Structure, QLatin1String("TUG2")},
    {33, &Tug3Choices,      PayloadList::Structure, QLatin1String("TUG2")},
    {34, &Tug3Choices,      PayloadList::Structure, QLatin1String("TUG2")},
    {35, &VcLabelChoices,   PayloadList::Label,     QLatin1String("TUG Structure")},
    // 21x2M PDH ports, RX and TX
    {41, &PdhLabelChoices,  PayloadList::Label,     QLatin1String("Async 2M")},
    {42, &PdhLabelChoices,  PayloadList::Label,     QLatin1String("Async 2M")},
}};
// clang-format on

std::size_t EmulatorConfig::PayloadTexts::offset(int code) {
    // Code 11 is the sixth row and so gives offset 5; code 6 has no row and raises the error
    // before the pointers are subtracted.
    const PayloadSpec* row = payloadSpec(code);
    if (!row)
        emulator_detail::throwPayloadCodeError(code);
    return static_cast<std::size_t>(row - PayloadTable.data());
}

// Ports and scheme links keep the initial values given with their declarations. cruSpareEnabled
// needs no recomputing here: it starts false, which agrees with the unassigned main clock card in
// SlotTable.
EmulatorConfig::EmulatorConfig() {
    // Slots 11 and 12 get their text here as well, although no list can change it.
    for (const SlotSpec& row : SlotTable)
        slotCard[row.slot] = row.initial;
    for (const PayloadSpec& row : PayloadTable)
        payload[row.code] = row.initial;
}

void EmulatorConfig::recomputeCruSpareEnabled() {
    // Compares the whole text, so anything but "Assigned Card" in slot 7 turns the flag off.
    cruSpareEnabled = slotCard[CruMainSlot] == Assigned;
}

// False for a number outside 1 to 12 and for slots 11 and 12, whose cards are fixed.
bool EmulatorConfig::slotChoosable(int slot) const {
    const SlotSpec* row = slotSpec(slot);
    if (!row || !row->choices)
        return false;
    // Slot 8 alone depends on another slot; the flag is read as it was last computed, not derived
    // again from slot 7.
    return slot != CruSpareSlot || cruSpareEnabled;
}

// Relies on SlotTable listing the slots in order without gaps: slot 7 is read at position 6.
const EmulatorConfig::SlotSpec* EmulatorConfig::slotSpec(int slot) {
    if (slot < 1 || slot > SlotCount)
        return nullptr;
    return &SlotTable[slot - 1];
}

// The result points into the static table, so it stays valid and the table's start can be
// subtracted from it to get the row's position.
const EmulatorConfig::PayloadSpec* EmulatorConfig::payloadSpec(int code) {
    for (const PayloadSpec& row : PayloadTable)
        if (row.code == code)
            return &row;
    return nullptr;
}

bool EmulatorConfig::portTakesTu12(int port) {
    return (port >= 1 && port <= 6) || port == 20 || port == 21;
}
