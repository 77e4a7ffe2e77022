#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>

namespace emulator_detail {
[[noreturn]] void throwIndexError(int index, int count);
[[noreturn]] void throwPayloadCodeError(int code);
} // namespace emulator_detail

// N values numbered 1 to N as the element manager numbers slots and ports. A wrong number
// raises platform::Error instead of adding an entry or reading past the end.
template <class T, int N> class OneBasedArray {
public:
    T& operator[](int index) { return m_items[offset(index)]; }
    const T& operator[](int index) const { return m_items[offset(index)]; }

    static constexpr int size() { return N; }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    static std::size_t offset(int index) {
        if (index < 1 || index > N)
            emulator_detail::throwIndexError(index, N);
        return static_cast<std::size_t>(index - 1);
    }

    std::array<T, N> m_items{};
};

// One of the two connections of the 21x2M tributary that the connection scheme draws.
struct SchemeLink {
    QString port;      // "#1" to "#6" (link1), "#20" or "#21" (link2)
    QString tu12;      // the port's TU-12 number
    QString direction; // "W" or "E"
};

// One port row of the 21x2M tributary's TU-12 allocation.
struct PortRow {
    bool equipped = false;
    QString tu12 = QStringLiteral("None");
    QString mode = QStringLiteral("None");
};

// The configuration the student builds in the emulator. A plain record: the windows
// read and write its fields directly, and every value is exactly the text of the list
// item the student picked. Numbers are the ones the element manager shows: slots 1 to 12,
// payload element codes, ports 1 to 21.
struct EmulatorConfig {
    static constexpr int SlotCount = 12;
    static constexpr int PortCount = 21;
    static constexpr int PayloadCount = 22;
    static constexpr int CruMainSlot = 7;
    static constexpr int CruSpareSlot = 8;

    // Value lists, items in the order the lists show them.
    static const QStringList AssignChoices;
    static const QStringList TributaryCards;
    static const QStringList Stm1AggCards;
    static const QStringList Stm4AggCards;
    static const QStringList StructureChoices;
    static const QStringList Tug3Choices;
    static const QStringList VcLabelChoices;
    static const QStringList PdhLabelChoices;
    static const QStringList Tu12Numbers; // "1.1.1" ... "3.7.3": TUG-3, TUG-2, TU-12
    static const QStringList ModeChoices;

    struct SlotSpec {
        int slot;
        QLatin1String title;
        const QStringList* choices; // nullptr: the card is fixed
        QLatin1String initial;
        QLatin1String required; // null: not part of the required subrack
    };
    // Slots 1 to 12 in order. Slot 8 takes its card only while cruSpareEnabled.
    static const std::array<SlotSpec, SlotCount> SlotTable;

    // Which of the payload window's two lists edits an element.
    enum class PayloadList { Structure, Label };
    struct PayloadSpec {
        int code; // 10 * row + column for the STM-1 aggregates; 41, 42 the PDH labels
        const QStringList* choices;
        PayloadList list;
        QLatin1String initial; // also the required text
    };
    // The 22 editable payload elements, by ascending code.
    static const std::array<PayloadSpec, PayloadCount> PayloadTable;

    // The payload texts by element code; a code not in PayloadTable raises platform::Error.
    class PayloadTexts {
    public:
        QString& operator[](int code) { return m_texts[offset(code)]; }
        const QString& operator[](int code) const { return m_texts[offset(code)]; }

    private:
        static std::size_t offset(int code);
        std::array<QString, PayloadCount> m_texts;
    };

    EmulatorConfig(); // every field at its initial value

    OneBasedArray<QString, SlotCount> slotCard;
    bool cruSpareEnabled = false;
    PayloadTexts payload;
    OneBasedArray<PortRow, PortCount> ports;
    SchemeLink link1{QStringLiteral("#10"), QStringLiteral("1.6.1"), QStringLiteral("E")};
    SchemeLink link2{QStringLiteral("#14"), QStringLiteral("1.7.1"), QStringLiteral("E")};

    // Run after every card choice: the spare clock card can be set only while the main
    // one is assigned. Slot 8 keeps its card when this turns false.
    void recomputeCruSpareEnabled();

    // Whether the student can pick a card for `slot` now.
    bool slotChoosable(int slot) const;

    static const SlotSpec* slotSpec(int slot);
    static const PayloadSpec* payloadSpec(int code);

    // Only ports 1 to 6, 20 and 21 take a TU-12 number and a mode; the others keep "None".
    static bool portTakesTu12(int port);
};
