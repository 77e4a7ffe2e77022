/*
 * Checks the emulator's configuration record without opening a window: its start values, index
 * checks, value lists and tables, and the three tests that RequiredConfig puts to it. Most
 * expected texts are written out again here instead of being read from the code under test, so a
 * change on one side shows up. The later tests take a fresh EmulatorConfig, change a few fields
 * and ask whether the subrack, the payload and the TU-12 choice hold. Every test that needs a
 * record builds its own, so the tests don't depend on their order. After slot 7 is written,
 * recomputeCruSpareEnabled() has to run before the state of slot 8 is looked at.
 */
#include "emulator/emulatorconfig.h"
#include "emulator/requiredconfig.h"
#include "platform/error.h"
#include "platform/text.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using Test = RequiredConfig::Test;
// Qt Test stores table columns by meta type, so the two uncommon types the rows carry are declared
// here. The macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(std::optional<RequiredConfig::Test>)
Q_DECLARE_METATYPE(const QStringList*)

namespace {

// Cards are plain texts and are compared letter by letter, case included, so these two must match
// the lists exactly.
const QString Assigned = QStringLiteral("Assigned Card");
const QString Unassigned = QStringLiteral("Unassigned Card");

// The order matters as well as the content: payloadLists() compares this list with the codes in
// the order of PayloadTable. The codes have gaps, running 1 to 5, 11 to 15, 21 to 25 and 31 to 35,
// then 41 and 42, which makes 22 in all.
const QList<int> PayloadCodes{1,  2,  3,  4,  5,  11, 12, 13, 14, 15, 21,
                              22, 23, 24, 25, 31, 32, 33, 34, 35, 41, 42};

// The subrack that counts as correct, set by hand as a student would.
void setRequiredSubrack(EmulatorConfig& config) {
    // Slots 2, 4, 6 and 10 keep their start card, Unassigned Card, which is also the card required
    // there. Slots 11 and 12 don't count.
    config.slotCard[1] = Assigned;
    config.slotCard[3] = QStringLiteral("21x2M Trib");
    config.slotCard[5] = QStringLiteral("S-1.1 Agg");
    config.slotCard[7] = Assigned;
    // Slot 8 opens only while slot 7 is assigned, so slot 7 is written first, then the state is
    // recomputed, and only then is slot 8 given its card.
    config.recomputeCruSpareEnabled();
    config.slotCard[8] = Assigned;
    config.slotCard[9] = QStringLiteral("S-1.1 Agg");
}

// A configuration that passes or fails each of the three tests as asked.
EmulatorConfig configured(bool subrack, bool payload, bool tu12) {
    // A fresh record fails the subrack test, passes the payload test and fails the TU-12 test,
    // because its links start at 1.6.1 and 1.7.1. So subrack and tu12 need work to pass, while
    // payload needs work to fail.
    EmulatorConfig config;
    if (subrack)
        setRequiredSubrack(config);
    // One wrong element is enough to fail the payload test; element 23 has to be TUG2.
    if (!payload)
        config.payload[23] = QStringLiteral("TU 3");
    if (tu12) {
        // Both links get 1.6.1, while the ports and directions are made to differ, so the test can
        // pass on the TU-12 texts alone.
        config.link1 = {QStringLiteral("#3"), QStringLiteral("1.6.1"), QStringLiteral("W")};
        config.link2 = {QStringLiteral("#21"), QStringLiteral("1.6.1"), QStringLiteral("E")};
    }
    return config;
}

// Addresses are kept instead of copies. The address of a static list is valid even if that list
// has not been constructed yet when this one is, whereas a copy made that early could be taken
// from an unbuilt list.
const QList<const QStringList*> AllLists{
    &EmulatorConfig::AssignChoices,    &EmulatorConfig::TributaryCards,
    &EmulatorConfig::Stm1AggCards,     &EmulatorConfig::Stm4AggCards,
    &EmulatorConfig::StructureChoices, &EmulatorConfig::Tug3Choices,
    &EmulatorConfig::VcLabelChoices,   &EmulatorConfig::PdhLabelChoices,
    &EmulatorConfig::Tu12Numbers,      &EmulatorConfig::ModeChoices};

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills a table, and the
// slot of the same name without that ending then runs once per row, reading its values with
// QFETCH. The column names in both must agree.
class TestEmulatorConfig : public QObject {
    Q_OBJECT

private slots:
    void startValues() {
        const EmulatorConfig config;
        // Slots and ports are numbered from 1, as on the equipment's labels, so these loops start
        // at 1 and include the count itself.
        for (int slot = 1; slot <= EmulatorConfig::SlotCount; ++slot)
            QCOMPARE(config.slotCard[slot], Unassigned);
        QVERIFY(!config.cruSpareEnabled);

        // The last digit of a payload code gives the kind of element: 1 is the structure, 2 to 4
        // are the TUG-3 elements and 5 is the label. Codes 41 and 42 stand outside this pattern.
        for (int code : {1, 11, 21, 31})
            QCOMPARE(config.payload[code], QStringLiteral("TUG3 Structure"));
        for (int code : {2, 3, 4, 12, 13, 14, 22, 23, 24, 32, 33, 34})
            QCOMPARE(config.payload[code], QStringLiteral("TUG2"));
        for (int code : {5, 15, 25, 35})
            QCOMPARE(config.payload[code], QStringLiteral("TUG Structure"));
        for (int code : {41, 42})
            QCOMPARE(config.payload[code], QStringLiteral("Async 2M"));

        for (int port = 1; port <= EmulatorConfig::PortCount; ++port) {
            QVERIFY(!config.ports[port].equipped);
            QCOMPARE(config.ports[port].tu12, QStringLiteral("None"));
            QCOMPARE(config.ports[port].mode, QStringLiteral("None"));
        }

        // The two links start with different TU-12 numbers, 1.6.1 and 1.7.1, and that is why the
        // TU-12 test fails on an untouched record.
        QCOMPARE(config.link1.port, QStringLiteral("#10"));
        QCOMPARE(config.link1.tu12, QStringLiteral("1.6.1"));
        QCOMPARE(config.link1.direction, QStringLiteral("E"));
        QCOMPARE(config.link2.port, QStringLiteral("#14"));
        QCOMPARE(config.link2.tu12, QStringLiteral("1.7.1"));
        QCOMPARE(config.link2.direction, QStringLiteral("E"));
    }

    // A wrong number is an error, never a new entry or a read past the end, whether the
    // record is written or only read.
    void wrongIndexesRaise() {
        EmulatorConfig config;
        // A const reference to the same record, so that reading through const access is checked as
        // well as writing.
        const EmulatorConfig& read = config;
        // Just below the first slot, a negative number, and one past the last slot, 12.
        for (int slot : {0, -1, 13}) {
            QVERIFY_THROWS_EXCEPTION(platform::Error, config.slotCard[slot] = Assigned);
            QVERIFY_THROWS_EXCEPTION(platform::Error, (void)read.slotCard[slot]);
        }
        for (int port : {0, 22})
            QVERIFY_THROWS_EXCEPTION(platform::Error, config.ports[port].equipped = true);
        // The codes between the groups must raise too. For example, 6 and 10 lie between the
        // groups ending at 5 and starting at 11, so a plain check against a lowest and a highest
        // code would let them through.
        for (int code : {0, 6, 10, 16, 40, 43})
            QVERIFY_THROWS_EXCEPTION(platform::Error,
                                     config.payload[code] = QStringLiteral("TU 3"));
        QVERIFY_THROWS_EXCEPTION(platform::Error, (void)read.payload[6]);

        // The edges are there, and each number reaches its own value.
        config.slotCard[12] = Assigned;
        // Both end ports are written and then the neighbour, port 20, is read, so an index that is
        // off by one shows up as a value in the wrong place.
        config.ports[21].tu12 = QStringLiteral("3.7.3");
        config.ports[1].tu12 = QStringLiteral("1.1.1");
        QCOMPARE(config.slotCard[11], Unassigned);
        QCOMPARE(config.ports[20].tu12, QStringLiteral("None"));
        QCOMPARE(config.ports[1].tu12, QStringLiteral("1.1.1"));
        QCOMPARE(config.ports[21].tu12, QStringLiteral("3.7.3"));
        // All codes are written before any is read back. If two codes shared one place, the later
        // write would replace the earlier text and the second loop would find it; writing and
        // reading in a single loop would miss that.
        for (int code : PayloadCodes)
            config.payload[code] = QString::number(code);
        for (int code : PayloadCodes)
            QCOMPARE(read.payload[code], QString::number(code));
        // QVERIFY_THROWS_EXCEPTION only tells that an error came. The try block is needed to get
        // at the error's text.
        try {
            (void)read.slotCard[13];
            QFAIL("slot 13 was read");
        } catch (const platform::Error& e) {
            // A fault of the program: the log names the index.
            QVERIFY2(e.reason().contains(QLatin1String("13")), qPrintable(e.reason()));
        }
    }

    void valueListsAreCleanAndDistinct() {
        for (const QStringList* list : AllLists) {
            // An empty list would pass the loop below without a single check, so it is ruled out
            // first.
            QVERIFY(!list->isEmpty());
            for (const QString& item : *list) {
                QVERIFY2(platform::fitsWindows1251(item), qPrintable(item));
                // Stray blanks would be hard to see on the screen, yet they would make the exact
                // comparisons of RequiredConfig fail.
                QVERIFY2(item == item.trimmed() && !item.isEmpty(), qPrintable(item));
                // A choice is identified by its text, so the same text twice in one list would be
                // ambiguous. The window tests also rely on this when they look up an item to
                // click.
                QVERIFY2(list->count(item) == 1, qPrintable(item));
            }
        }
        QCOMPARE(EmulatorConfig::TributaryCards.size(), 12);
        QCOMPARE(EmulatorConfig::Stm4AggCards, QStringList({Unassigned, QStringLiteral("S-4.1 Agg"),
                                                            QStringLiteral("L-4.1 Agg")}));
        QCOMPARE(EmulatorConfig::ModeChoices.first(), QStringLiteral("None"));
        QCOMPARE(EmulatorConfig::ModeChoices.size(), 5);
    }

    // Each list as the student must see it, written out here and not taken from the lists
    // under test: a swapped item or a changed letter fails its row.
    void valueListsAsWritten_data() {
        QTest::addColumn<const QStringList*>("list");
        QTest::addColumn<QStringList>("items");
        // Splits the written text at each bar into the expected items, so an item can't itself
        // contain a bar. The list goes in as a pointer and is read when the row runs.
        auto row = [](const char* name, const QStringList* list, const char* written) {
            QTest::newRow(name) << list << QString::fromUtf8(written).split(QLatin1Char('|'));
        };
        row("AssignChoices", &EmulatorConfig::AssignChoices, "Unassigned Card|Assigned Card");
        row("TributaryCards", &EmulatorConfig::TributaryCards,
            "Unassigned Card|140M Sw Trib|STM1 Sw Trib|STM1 Elect. Trib|S-1.1 Trib|L-1.1 Trib|"
            "L-1.2 Trib|3x34M Trib|3x45M Trib|21x2M Trib|34/2_5x2M Trib|1631 FOX Trib");
        row("Stm1AggCards", &EmulatorConfig::Stm1AggCards,
            "Unassigned Card|S-1.1 Agg|L-1.1 Agg|L-1.2 Agg|STM1 Electrical Agg");
        row("Stm4AggCards", &EmulatorConfig::Stm4AggCards, "Unassigned Card|S-4.1 Agg|L-4.1 Agg");
        row("StructureChoices", &EmulatorConfig::StructureChoices, "VC-4 Bulk|TUG3 Structure");
        row("Tug3Choices", &EmulatorConfig::Tug3Choices, "TU 3|TUG2");
        row("VcLabelChoices", &EmulatorConfig::VcLabelChoices,
            "Unequipment|Equipment not specified|TUG Structure");
        row("PdhLabelChoices", &EmulatorConfig::PdhLabelChoices,
            "Unequipment|Equipment not specified|Async 2M");
        row("ModeChoices", &EmulatorConfig::ModeChoices,
            "None|D/I bidir unp W|D/I bidir unp E|D/I prot W|D/I prot E");
        // Three groups of seven times three numbers, 63 in all, with the last digit running
        // fastest.
        row("Tu12Numbers", &EmulatorConfig::Tu12Numbers,
            "1.1.1|1.1.2|1.1.3|1.2.1|1.2.2|1.2.3|1.3.1|1.3.2|1.3.3|1.4.1|1.4.2|1.4.3|"
            "1.5.1|1.5.2|1.5.3|1.6.1|1.6.2|1.6.3|1.7.1|1.7.2|1.7.3|"
            "2.1.1|2.1.2|2.1.3|2.2.1|2.2.2|2.2.3|2.3.1|2.3.2|2.3.3|2.4.1|2.4.2|2.4.3|"
            "2.5.1|2.5.2|2.5.3|2.6.1|2.6.2|2.6.3|2.7.1|2.7.2|2.7.3|"
            "3.1.1|3.1.2|3.1.3|3.2.1|3.2.2|3.2.3|3.3.1|3.3.2|3.3.3|3.4.1|3.4.2|3.4.3|"
            "3.5.1|3.5.2|3.5.3|3.6.1|3.6.2|3.6.3|3.7.1|3.7.2|3.7.3");
    }

    void valueListsAsWritten() {
        QFETCH(const QStringList*, list);
        QFETCH(QStringList, items);
        // Compares whole lists, so a changed order, a missing item and an extra one fail as surely
        // as a changed letter.
        QCOMPARE(*list, items);
    }

    // The subrack's table as written: title, list, start card and required card per slot.
    void slotTableAsWritten_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("title");
        QTest::addColumn<const QStringList*>("choices");
        QTest::addColumn<QString>("required");
        const QStringList* assign = &EmulatorConfig::AssignChoices;
        const QStringList* trib = &EmulatorConfig::TributaryCards;
        const QStringList* stm1 = &EmulatorConfig::Stm1AggCards;
        const QStringList* stm4 = &EmulatorConfig::Stm4AggCards;
        // A null pointer for the required card becomes a null QString, which marks a slot that has
        // no required card. An empty text would not say the same, and slotTableAsWritten() tells
        // the two apart.
        auto row = [](int slot, const char* title, const QStringList* choices,
                      const char* required) {
            QTest::addRow("slot %d", slot) << slot << QString::fromUtf8(title) << choices
                                           << (required ? QString::fromUtf8(required) : QString());
        };
        row(1, "Aux/Eow", assign, "Assigned Card");
        row(2, "Tributary 1", trib, "Unassigned Card");
        row(3, "Tributary 2", trib, "21x2M Trib");
        row(4, "Tributary 3", trib, "Unassigned Card");
        row(5, "Agg STM1 W1", stm1, "S-1.1 Agg");
        row(6, "Agg STM1 W2/STM4 W", stm4, "Unassigned Card");
        row(7, "Cru Main", assign, "Assigned Card");
        row(8, "Cru Spare", assign, "Assigned Card");
        row(9, "Agg STM1 E1", stm1, "S-1.1 Agg");
        row(10, "Agg STM1 E2/STM4 E", stm4, "Unassigned Card");
        // The two spare tributary slots offer no list and require no card.
        row(11, "Trib Spare 1", nullptr, nullptr);
        row(12, "Trib Spare 2", nullptr, nullptr);
    }

    void slotTableAsWritten() {
        QFETCH(int, slot);
        QFETCH(QString, title);
        QFETCH(const QStringList*, choices);
        QFETCH(QString, required);
        const EmulatorConfig::SlotSpec* row = EmulatorConfig::slotSpec(slot);
        // slotSpec() returns null for a number outside the table, so this check must come before
        // the row is used.
        QVERIFY(row);
        QCOMPARE(QString(row->title), title);
        // Compares addresses, not contents: the row must point at the shared list itself.
        // slotLists() compares the contents.
        QCOMPARE(row->choices, choices);
        QCOMPARE(QString(row->initial), Unassigned);
        QCOMPARE(QString(row->required), required);
        // QString treats a null and an empty text as equal, so the comparison above can't tell "no
        // required card" from an empty card name. This line does.
        QCOMPARE(row->required.isNull(), required.isNull());
    }

    void tu12Numbers() {
        const QStringList& numbers = EmulatorConfig::Tu12Numbers;
        // 3 x 7 x 3 = 63. With the form checked below, the order checked after it and duplicates
        // ruled out by valueListsAreCleanAndDistinct(), the count means that no number is missing.
        QCOMPARE(numbers.size(), 63);
        const QRegularExpression form(QStringLiteral("^[1-3]\\.[1-7]\\.[1-3]$"));
        for (const QString& n : numbers)
            QVERIFY2(form.match(n).hasMatch(), qPrintable(n));
        // With single digits, text order is K.L.M order with M running fastest.
        QVERIFY(std::is_sorted(numbers.begin(), numbers.end()));
        QCOMPARE(numbers.mid(0, 4),
                 QStringList({QStringLiteral("1.1.1"), QStringLiteral("1.1.2"),
                              QStringLiteral("1.1.3"), QStringLiteral("1.2.1")}));
        // The step from one group to the next: 1.7.3 is the 21st number, at index 20, and 2.1.1
        // must follow at index 21.
        QCOMPARE(numbers.indexOf(QStringLiteral("1.7.3")) + 1,
                 numbers.indexOf(QStringLiteral("2.1.1")));
        QCOMPARE(numbers.last(), QStringLiteral("3.7.3"));
    }

    void slotLists_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("list");
        // Slots are grouped by the list they share. Slots 11 and 12 are left out because they have
        // no list; slotTableShape() covers them.
        for (int slot : {1, 7, 8})
            QTest::addRow("slot %d", slot) << slot << EmulatorConfig::AssignChoices;
        for (int slot : {2, 3, 4})
            QTest::addRow("slot %d", slot) << slot << EmulatorConfig::TributaryCards;
        for (int slot : {5, 9})
            QTest::addRow("slot %d", slot) << slot << EmulatorConfig::Stm1AggCards;
        for (int slot : {6, 10})
            QTest::addRow("slot %d", slot) << slot << EmulatorConfig::Stm4AggCards;
    }

    void slotLists() {
        QFETCH(int, slot);
        QFETCH(QStringList, list);
        const EmulatorConfig::SlotSpec* row = EmulatorConfig::slotSpec(slot);
        // Both pointers are used below: the row itself and its list, which is null for the spare
        // tributary slots.
        QVERIFY(row && row->choices);
        QCOMPARE(row->slot, slot);
        QCOMPARE(*row->choices, list);
        // The start card and the required card must both be on offer. Otherwise a student could
        // not go back to the start, or could not reach the correct subrack at all.
        QVERIFY(list.contains(row->initial));
        QVERIFY(list.contains(row->required));
    }

    void slotTableShape() {
        for (int slot = 1; slot <= EmulatorConfig::SlotCount; ++slot) {
            // The table is counted from 0 and the slots from 1, so slot 12 is row 11. This keeps
            // the slot field and the position in step.
            QCOMPARE(EmulatorConfig::SlotTable[slot - 1].slot, slot);
            QVERIFY(!QString(EmulatorConfig::SlotTable[slot - 1].title).isEmpty());
        }
        for (int slot : {11, 12}) {
            QVERIFY(!EmulatorConfig::slotSpec(slot)->choices);
            QVERIFY(EmulatorConfig::slotSpec(slot)->required.isNull());
        }
        // Unlike the record's own indexes, which raise an error, a lookup in the table answers a
        // wrong slot number with null.
        QVERIFY(!EmulatorConfig::slotSpec(0));
        QVERIFY(!EmulatorConfig::slotSpec(13));
    }

    void payloadLists() {
        using List = EmulatorConfig::PayloadList;
        QList<int> codes;
        for (const EmulatorConfig::PayloadSpec& row : EmulatorConfig::PayloadTable) {
            codes.append(row.code);
            QVERIFY(row.choices->contains(row.initial));
            const int column = row.code % 10;
            // Codes above 40 are asked about first because their last digit would mislead: 41 % 10
            // is 1, which would otherwise pick StructureChoices instead of PdhLabelChoices.
            const QStringList* expected = row.code > 40 ? &EmulatorConfig::PdhLabelChoices
                                          : column == 1 ? &EmulatorConfig::StructureChoices
                                          : column == 5 ? &EmulatorConfig::VcLabelChoices
                                                        : &EmulatorConfig::Tug3Choices;
            QVERIFY2(row.choices == expected, qPrintable(QString::number(row.code)));
            const bool labelList = row.code > 40 || column == 5;
            QCOMPARE(row.list, labelList ? List::Label : List::Structure);
            // The lookup must return the table's own row, so addresses are compared. This works
            // because the loop takes each row by reference; a copy would have another address.
            QCOMPARE(EmulatorConfig::payloadSpec(row.code), &row);
        }
        QCOMPARE(codes, PayloadCodes);
        QVERIFY(!EmulatorConfig::payloadSpec(6));
    }

    void portsTakingTu12() {
        QList<int> ports;
        // Starts one below the first port and ends one above the last, so the loop also shows that
        // a number outside the range answers false.
        for (int port = 0; port <= EmulatorConfig::PortCount + 1; ++port) {
            if (EmulatorConfig::portTakesTu12(port))
                ports.append(port);
        }
        QCOMPARE(ports, QList<int>({1, 2, 3, 4, 5, 6, 20, 21}));
    }

    void cruSpareFollowsCruMain() {
        EmulatorConfig config;
        // On a fresh record slot 7 is unassigned, so the spare in slot 8 is closed.
        QVERIFY(!config.slotChoosable(8));
        for (int slot : {1, 2, 3, 4, 5, 6, 7, 9, 10})
            QVERIFY(config.slotChoosable(slot));
        // Slots 11 and 12 exist but have no list, and 0 and 13 don't exist. All four answer false
        // without raising.
        for (int slot : {0, 11, 12, 13})
            QVERIFY(!config.slotChoosable(slot));

        config.slotCard[7] = Assigned;
        config.recomputeCruSpareEnabled();
        QVERIFY(config.cruSpareEnabled);
        QVERIFY(config.slotChoosable(8));
        config.slotCard[8] = Assigned;

        // Another slot's choice recomputes too, and keeps the spare open.
        config.slotCard[3] = QStringLiteral("21x2M Trib");
        config.recomputeCruSpareEnabled();
        QVERIFY(config.cruSpareEnabled);

        // Closing the spare again leaves the card in slot 8 as it was; only the permission to
        // choose it goes.
        config.slotCard[7] = Unassigned;
        config.recomputeCruSpareEnabled();
        QVERIFY(!config.cruSpareEnabled);
        QVERIFY(!config.slotChoosable(8));
        QCOMPARE(config.slotCard[8], Assigned);

        // The match is exact, so another case of the same words counts as not assigned.
        config.slotCard[7] = QStringLiteral("assigned card");
        config.recomputeCruSpareEnabled();
        QVERIFY(!config.cruSpareEnabled);
    }

    void atStartOnlyThePayloadHolds() {
        const EmulatorConfig config;
        QVERIFY(!RequiredConfig::subrackHolds(config));
        QVERIFY(RequiredConfig::payloadHolds(config));
        QVERIFY(!RequiredConfig::tu12Holds(config));
        // The start payload already equals the required one, so of the three tests the subrack and
        // the TU-12 tests fail, and the subrack is asked first.
        QCOMPARE(RequiredConfig::firstFailing(config), std::optional<Test>(Test::Subrack));
    }

    void subrack_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("card");
        QTest::addColumn<bool>("holds");
        // Every row replaces one card in the correct subrack. This one writes the card that is
        // already there, to show that the starting point passes.
        QTest::newRow("as required") << 1 << Assigned << true;
        QTest::newRow("slot 1") << 1 << Unassigned << false;
        QTest::newRow("slot 2") << 2 << QStringLiteral("140M Sw Trib") << false;
        QTest::newRow("slot 3") << 3 << QStringLiteral("3x34M Trib") << false;
        QTest::newRow("slot 3 case") << 3 << QStringLiteral("21x2m Trib") << false;
        QTest::newRow("slot 4") << 4 << QStringLiteral("21x2M Trib") << false;
        QTest::newRow("slot 5") << 5 << QStringLiteral("L-1.1 Agg") << false;
        QTest::newRow("slot 6") << 6 << QStringLiteral("S-4.1 Agg") << false;
        QTest::newRow("slot 7") << 7 << Unassigned << false;
        QTest::newRow("slot 8") << 8 << Unassigned << false;
        QTest::newRow("slot 9") << 9 << QStringLiteral("STM1 Electrical Agg") << false;
        QTest::newRow("slot 10") << 10 << QStringLiteral("S-4.1 Agg") << false;
        // Slots 11 and 12 may hold any text without changing the verdict.
        QTest::newRow("slot 11 not tested") << 11 << Assigned << true;
        QTest::newRow("slot 12 not tested") << 12 << QStringLiteral("21x2M Trib") << true;
    }

    void subrack() {
        QFETCH(int, slot);
        QFETCH(QString, card);
        QFETCH(bool, holds);
        EmulatorConfig config;
        setRequiredSubrack(config);
        // The card is written directly, without recomputing the spare's state. In the row for slot
        // 7, slot 8 therefore keeps its card, and the failure comes from slot 7 itself.
        config.slotCard[slot] = card;
        QCOMPARE(RequiredConfig::subrackHolds(config), holds);
        QCOMPARE(RequiredConfig::holds(Test::Subrack, config), holds);
    }

    void payload_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        for (int code : {1, 11, 21, 31})
            QTest::addRow("%d VC-4 Bulk", code) << code << QStringLiteral("VC-4 Bulk");
        for (int code : {2, 14, 23, 34})
            QTest::addRow("%d TU 3", code) << code << QStringLiteral("TU 3");
        for (int code : {5, 35})
            QTest::addRow("%d Unequipment", code) << code << QStringLiteral("Unequipment");
        QTest::newRow("15 not specified") << 15 << QStringLiteral("Equipment not specified");
        QTest::newRow("41 Unequipment") << 41 << QStringLiteral("Unequipment");
        QTest::newRow("42 not specified") << 42 << QStringLiteral("Equipment not specified");
        // A text that is right for an element ending in 5 is still wrong for element 3, which
        // needs TUG2.
        QTest::newRow("label text in a TUG-3") << 3 << QStringLiteral("TUG Structure");
    }

    // A wrong element fails the payload test; picking the right text again restores it.
    void payload() {
        QFETCH(int, code);
        QFETCH(QString, text);
        EmulatorConfig config;
        // The start text is saved as the right answer, since a fresh record passes the payload
        // test.
        const QString initial = config.payload[code];
        config.payload[code] = text;
        QVERIFY(!RequiredConfig::payloadHolds(config));
        config.payload[code] = initial;
        QVERIFY(RequiredConfig::payloadHolds(config));
    }

    void everyPayloadElementIsTested() {
        for (int code : PayloadCodes) {
            // A fresh record per code, so that a failure can come from the one cleared element
            // alone. An element left out of the payload test would let its cleared text pass and
            // be named here.
            EmulatorConfig config;
            config.payload[code].clear();
            QVERIFY2(!RequiredConfig::payloadHolds(config), qPrintable(QString::number(code)));
        }
    }

    void tu12_data() {
        QTest::addColumn<QString>("tu12a");
        QTest::addColumn<QString>("tu12b");
        QTest::addColumn<bool>("holds");
        // The two texts only have to be equal; None on both sides is enough.
        QTest::newRow("both None") << QStringLiteral("None") << QStringLiteral("None") << true;
        QTest::newRow("same") << QStringLiteral("2.1.1") << QStringLiteral("2.1.1") << true;
        QTest::newRow("different") << QStringLiteral("1.6.1") << QStringLiteral("1.6.2") << false;
        QTest::newRow("case") << QStringLiteral("None") << QStringLiteral("none") << false;
    }

    // Only the two TU-12 texts count: equal ports and directions do not matter here.
    void tu12() {
        QFETCH(QString, tu12a);
        QFETCH(QString, tu12b);
        QFETCH(bool, holds);
        EmulatorConfig config;
        config.link1 = {QStringLiteral("#1"), tu12a, QStringLiteral("W")};
        config.link2 = {QStringLiteral("#1"), tu12b, QStringLiteral("W")};
        QCOMPARE(RequiredConfig::tu12Holds(config), holds);
        QCOMPARE(RequiredConfig::holds(Test::Tu12, config), holds);
    }

    // The eight rows are all the combinations of three yes or no answers. The expected result is
    // the first no in the order subrack, payload, TU-12: with payload and TU-12 both failing, it
    // is Payload.
    void firstFailing_data() {
        QTest::addColumn<bool>("subrack");
        QTest::addColumn<bool>("payload");
        QTest::addColumn<bool>("tu12");
        QTest::addColumn<std::optional<Test>>("failing");
        const std::optional<Test> none;
        QTest::newRow("all hold") << true << true << true << none;
        QTest::newRow("tu12") << true << true << false << std::optional(Test::Tu12);
        QTest::newRow("payload") << true << false << true << std::optional(Test::Payload);
        QTest::newRow("payload, tu12") << true << false << false << std::optional(Test::Payload);
        QTest::newRow("subrack") << false << true << true << std::optional(Test::Subrack);
        QTest::newRow("subrack, tu12") << false << true << false << std::optional(Test::Subrack);
        QTest::newRow("subrack, payload") << false << false << true << std::optional(Test::Subrack);
        QTest::newRow("all fail") << false << false << false << std::optional(Test::Subrack);
    }

    void firstFailing() {
        QFETCH(bool, subrack);
        QFETCH(bool, payload);
        QFETCH(bool, tu12);
        QFETCH(std::optional<Test>, failing);
        const EmulatorConfig config = configured(subrack, payload, tu12);
        // The three single tests are checked first, to show that configured() made the combination
        // the row asks for before firstFailing() is judged by it.
        QCOMPARE(RequiredConfig::subrackHolds(config), subrack);
        QCOMPARE(RequiredConfig::payloadHolds(config), payload);
        QCOMPARE(RequiredConfig::tu12Holds(config), tu12);
        QCOMPARE(RequiredConfig::firstFailing(config), failing);
    }
};

// Runs with a core application only, so the record and its checks must not need a window or a
// display.
QTEST_GUILESS_MAIN(TestEmulatorConfig)
#include "tst_emulatorconfig.moc"
