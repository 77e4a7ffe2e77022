/*
 * Drives the TU-12 allocation window with mouse and keyboard events and checks what it writes to
 * its EmulatorConfig. Clicks on a row button choose the port, a pick in a list then writes to that
 * port, and "OK" turns the equipped ports into the two links and reports errors through the
 * portError signal. Most tests use a Fixture, whose window stands alone and whose errors are
 * collected in a list. The last two go through a Lab, where the window and its error dialog run
 * modally and a ModalWatch acts on them while they are open.
 */
#include "emulator/allocationwindow.h"
#include "emulator/emulatorconfig.h"
#include "emulator/porterrordialog.h"
#include "platform/messagerecorder.h"
#include "platform/testing/lookup.h"
#include "platform/testing/modal.h"
#include "shell/lab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using platform::testing::control;
using platform::testing::ModalWatch;

namespace {

// Start of the unprotected mode texts; a test adds W or E to get the full list entry, so the blank
// at the end matters.
const QString Unp = QStringLiteral("D/I bidir unp ");

// Controls are found by kind and port number joined, as in "Tu12Button9", with ports counted from
// 1. The default type serves where a plain widget will do, as for geometry or the enabled state.
template <class T = QWidget> T* portControl(QWidget& window, const char* kind, int port) {
    return control<T>(window, QLatin1String(kind) + QString::number(port));
}

// On its box, where a student clicks a check box or radio button: the Windows styles take
// clicks only on the box and its words, which end short of the middle of a wide row button.
void click(QWidget* widget) {
    // For a control 17 pixels high the point is (8, 8), the middle of a square box at the left
    // edge. Push buttons are hit in their centre.
    const bool boxed = qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget);
    const int half = widget->height() / 2;
    QTest::mouseClick(widget, Qt::LeftButton, {},
                      boxed ? QPoint(half, half) : widget->rect().center());
}

// Clicks the item of `list` with the text, as the student would.
void pick(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    // A failing QCOMPARE here returns from pick() alone: the calling test is marked as failed but
    // runs on without the pick.
    QCOMPARE(items.size(), 1);
    // An item out of view cannot be clicked, and most of the 63 TU-12 entries are out of view at
    // first. The click goes to the viewport because visualItemRect() is given in its coordinates.
    list->scrollToItem(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items.first()).center());
}

// Equips a port of page 2 and gives it a TU-12 and a mode through its row buttons.
void allocate(AllocationWindow& window, int port, const QString& tu12, const QString& mode) {
    // The order matters: a pick goes to the port chosen last, so each row button is clicked before
    // its list is used. The box click is a toggle, so a second call for the same port would take
    // the equipment away again. The port must be one that takes a TU-12, or the picks would land
    // on an earlier selection.
    click(portControl(window, "EquippedBox", port));
    click(portControl(window, "Tu12Button", port));
    pick(control<QListWidget>(window, QStringLiteral("Tu12List")), tu12);
    click(portControl(window, "ModeButton", port));
    pick(control<QListWidget>(window, QStringLiteral("ModeList")), mode);
}

QStringList linkTexts(const EmulatorConfig& config) {
    // The same order as in the "links" column of the test table: port, TU-12 and direction of
    // link1, then of link2.
    return {config.link1.port, config.link1.tu12, config.link1.direction,
            config.link2.port, config.link2.tu12, config.link2.direction};
}

// One window over its own configuration, shown as the table choice shows it; the messages
// it reports are collected instead of shown.
struct Fixture {
    Fixture() {
        QObject::connect(&window, &AllocationWindow::portError,
                         [this](const QString& message) { errors << message; });
        window.show();
    }
    QPushButton* button(const char* name) { return control<QPushButton>(window, name); }

    // Declared before the window, which is built on it: members are made in this order and
    // destroyed in reverse. The tests read the window's writes back from here.
    EmulatorConfig config;
    AllocationWindow window{config};
    QStringList errors;
};

} // namespace

class TestAllocation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsOnTheirLines();
    void paging_data();
    void paging();
    void okByEquippedPortsAndDirections_data();
    void okByEquippedPortsAndDirections();
    void rowButtonsSelectOnlyPortsThatTakeATu12();
    void picksGoToTheirOwnSelection();
    void stateKeptBetweenOpenings();
    void bothMessagesShownOneAfterTheOther();

private:
    // Stays empty while "OK" reports its errors, which shows that they leave the window through
    // its signal and not as message boxes.
    platform::MessageRecorder m_messages;
};

void TestAllocation::rowsOnTheirLines() {
    Fixture f;
    QCOMPARE(f.window.objectName(), QStringLiteral("AllocationWindow"));
    QCOMPARE(f.window.size(), QSize(520, 362));
    QCOMPARE(f.window.windowTitle(),
             QStringLiteral("TU-12 S ALLOCATION FOR 21x2M/SCADMA TRIBUTARY #1"));
    auto* group = f.window.findChild<QButtonGroup*>();
    QVERIFY(group && group->exclusive());
    // 21 rows with two radio buttons each, all in one exclusive group: marking a mode button
    // clears the mark on a TU-12 button, even in another row.
    QCOMPARE(group->buttons().size(), 42);
    QCOMPARE(group->checkedButton(), nullptr);
    for (int port = 1; port <= 21; ++port) {
        // Rows are 16 pixels apart and the controls 17 high, so neighbours share a pixel line.
        // Port 1 is at y = 23 and port 21 at 23 + 320 = 343, ending at 360 within the window's
        // 362.
        const int y = 23 + 16 * (port - 1);
        const QString row = QString::number(port);
        auto* label = portControl<QLabel>(f.window, "PortLabel", port);
        QCOMPARE(label->text(), row);
        QCOMPARE(label->x(), 20);
        // The label's x is exact, but its height and y are free as long as it touches its own row.
        QVERIFY2(label->geometry().intersects(QRect(0, y, 520, 16)), qPrintable(row));
        QCOMPARE(portControl(f.window, "EquippedBox", port)->geometry(), QRect(78, y, 17, 17));
        auto* tu12 = portControl<QRadioButton>(f.window, "Tu12Button", port);
        QCOMPARE(tu12->geometry(), QRect(131, y, 50, 17));
        QCOMPARE(tu12->text(), QStringLiteral("None"));
        auto* mode = portControl<QRadioButton>(f.window, "ModeButton", port);
        QCOMPARE(mode->geometry(), QRect(199, y, 90, 17));
        QCOMPARE(mode->text(), QStringLiteral("None"));
        // Every mode text fits its button, whatever face stands in for the designed one.
        const int indicator = mode->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                              mode->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        for (const QString& text : EmulatorConfig::ModeChoices)
            QVERIFY2(mode->fontMetrics().horizontalAdvance(text) <= 90 - indicator,
                     qPrintable(text));
        auto* ppsRev = portControl<QCheckBox>(f.window, "PpsRevBox", port);
        QCOMPARE(ppsRev->geometry(), QRect(302, y, 17, 17));
        QVERIFY(!ppsRev->isChecked());
    }
    auto* tu12List = control<QListWidget>(f.window, QStringLiteral("Tu12List"));
    QCOMPARE(tu12List->geometry(), QRect(352, 24, 153, 68));
    // Three numbers with 3, 7 and 3 values give 3 * 7 * 3 = 63 entries, from 1.1.1 to 3.7.3. The
    // last number changes fastest: 1.6.2 follows 1.6.1.
    QCOMPARE(tu12List->count(), 63);
    QCOMPARE(tu12List->item(0)->text(), QStringLiteral("1.1.1"));
    QCOMPARE(tu12List->item(62)->text(), QStringLiteral("3.7.3"));
    auto* modeList = control<QListWidget>(f.window, QStringLiteral("ModeList"));
    QCOMPARE(modeList->geometry(), QRect(352, 136, 153, 69));
    QStringList modes;
    for (int i = 0; i < modeList->count(); ++i)
        modes << modeList->item(i)->text();
    QCOMPARE(modes, EmulatorConfig::ModeChoices);
    // The five modes show without scrolling, as drawn.
    QVERIFY(modeList->visualItemRect(modeList->item(4)).bottom() < modeList->viewport()->height());
    for (const QListWidget* list : {tu12List, modeList})
        QVERIFY(list->selectedItems().isEmpty());
}

void TestAllocation::paging_data() {
    QTest::addColumn<QString>("steps"); // N: "Next", P: "Previous"
    QTest::addColumn<int>("page");
    QTest::newRow("start") << "" << 1;
    QTest::newRow("next") << "N" << 2;
    QTest::newRow("next twice") << "NN" << 3;
    QTest::newRow("next on #3") << "NNN" << 3;
    QTest::newRow("previous on #1") << "P" << 1;
    QTest::newRow("back from #2") << "NP" << 1;
    QTest::newRow("back from #3") << "NNP" << 2;
    // Traced: P stays on 1, NNNN goes 2, 3, 3, 3, PPP goes 2, 1, 1, and the last N ends on 2.
    // Clicks past an end are dropped, not saved up.
    QTest::newRow("past both ends and back") << "PNNNNPPPN" << 2;
}

void TestAllocation::paging() {
    QFETCH(QString, steps);
    QFETCH(int, page);
    Fixture f;
    // Done before the steps, while the window is still on page 1. The checks at the end then show
    // that these clicks were not applied later either, when a row reaches page 2.
    allocate(f.window, 4, QStringLiteral("3.7.3"), Unp + QLatin1Char('W')); // greyed: no effect
    for (QChar step : steps)
        click(f.button(step == QLatin1Char('N') ? "NextButton" : "PreviousButton"));
    QCOMPARE(f.window.allocationPage(), page);
    QCOMPARE(f.window.windowTitle(),
             QStringLiteral("TU-12 S ALLOCATION FOR 21x2M/SCADMA TRIBUTARY #") +
                 QString::number(page));
    // Page 2 is the only one whose rows and lists can be used; pages 1 and 3 show them greyed.
    const bool editable = page == 2;
    QCOMPARE(control(f.window, QStringLiteral("Tu12List"))->isEnabled(), editable);
    QCOMPARE(control(f.window, QStringLiteral("ModeList"))->isEnabled(), editable);
    for (int port = 1; port <= 21; ++port) {
        for (const char* kind : {"EquippedBox", "Tu12Button", "ModeButton"})
            QVERIFY2(portControl(f.window, kind, port)->isEnabled() == editable,
                     qPrintable(QLatin1String(kind) + QString::number(port)));
        // The last box of a row is greyed on all three pages, the editable one included.
        QVERIFY(!portControl(f.window, "PpsRevBox", port)->isEnabled());
    }
    for (const char* always : {"NextButton", "PreviousButton", "OkButton", "CancelButton"})
        QVERIFY(f.button(always)->isEnabled());
    // Greyed rows took nothing from the clicks made on page 1.
    QVERIFY(!f.config.ports[4].equipped);
    QCOMPARE(f.config.ports[4].tu12, QStringLiteral("None"));
    // 0 means that no port is selected; real ports start at 1.
    QCOMPARE(f.window.selectedTu12Port(), 0);
}

void TestAllocation::okByEquippedPortsAndDirections_data() {
    // One string per port: number, TU-12 and mode, split at blanks by the test, with the mode
    // keeping its own blanks. The ports are set in the order given.
    QTest::addColumn<QStringList>("ports"); // "port TU-12 mode", set through the rows
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QStringList>("links");
    const QString twoPorts = QStringLiteral("Choose 2 ports");
    const QString directions = QStringLiteral("Choose different directions for connections");
    // The links as a new configuration has them. Both point east, so they clash until "OK" writes
    // a W to one of them.
    const QStringList start{"#10", "1.6.1", "E", "#14", "1.7.1", "E"};

    // With no port equipped the count is not complained about; just the equal directions of the
    // untouched links are.
    QTest::newRow("nothing equipped: the links' own directions")
        << QStringList() << QStringList{directions} << false << start;
    QTest::newRow("3 W and 21 E") << QStringList{"3 1.6.1 D/I bidir unp W",
                                                 "21 1.6.1 D/I bidir unp E"}
                                  << QStringList() << true
                                  << QStringList{"#3", "1.6.1", "W", "#21", "1.6.1", "E"};
    // The links are written before the directions are judged, so they change even when the error
    // keeps the window open.
    QTest::newRow("both W: written, and stays open")
        << QStringList{"3 1.6.1 D/I bidir unp W", "21 2.3.1 D/I bidir unp W"}
        << QStringList{directions} << false << QStringList{"#3", "1.6.1", "W", "#21", "2.3.1", "W"};
    // Ports 1 and 2 both go to link1 and the later one stays; port 20 goes to link2. Three ports
    // bring the count message, and W on both links brings the second one, in that order.
    QTest::newRow("three ports, same direction: both messages")
        << QStringList{"1 1.1.1 D/I bidir unp W", "2 1.1.2 D/I bidir unp W",
                       "20 1.1.3 D/I bidir unp W"}
        << QStringList{twoPorts, directions} << false
        << QStringList{"#2", "1.1.2", "W", "#20", "1.1.3", "W"};
    QTest::newRow("three ports, directions differ")
        << QStringList{"1 1.1.1 D/I bidir unp E", "2 1.1.2 D/I bidir unp W",
                       "21 1.1.3 D/I bidir unp E"}
        << QStringList{twoPorts} << false << QStringList{"#2", "1.1.2", "W", "#21", "1.1.3", "E"};
    // Port 5 fills link1 with W and link2 keeps its starting E, so the directions differ and just
    // the count is wrong.
    QTest::newRow("one port") << QStringList{"5 3.7.3 D/I bidir unp W"} << QStringList{twoPorts}
                              << false << QStringList{"#5", "3.7.3", "W", "#14", "1.7.1", "E"};
    QTest::newRow("one port, east as the other link")
        << QStringList{"5 3.7.3 D/I bidir unp E"} << QStringList{twoPorts, directions} << false
        << QStringList{"#5", "3.7.3", "E", "#14", "1.7.1", "E"};
    // A protected mode does not set a direction, even one ending in W: link1 keeps its E, link2
    // takes W from port 20, and the two differ.
    QTest::newRow("protected mode keeps the direction")
        << QStringList{"4 2.2.2 D/I prot W", "20 2.2.2 D/I bidir unp W"} << QStringList() << true
        << QStringList{"#4", "2.2.2", "E", "#20", "2.2.2", "W"};
    // Neither None nor the protected mode writes a direction, so both links keep their starting E
    // and clash, although the ports and TU-12s are written.
    QTest::newRow("mode None keeps the direction")
        << QStringList{"6 1.2.3 None", "21 1.2.3 D/I prot E"} << QStringList{directions} << false
        << QStringList{"#6", "1.2.3", "E", "#21", "1.2.3", "E"};
    // Two ports are equipped, so the count is accepted, though both fill link1. Link2 keeps its
    // starting E, which differs from the W of port 2, and the window closes.
    QTest::newRow("ports 1 and 2: the later one fills link1")
        << QStringList{"1 1.1.1 D/I bidir unp E", "2 2.1.1 D/I bidir unp W"} << QStringList()
        << true << QStringList{"#2", "2.1.1", "W", "#14", "1.7.1", "E"};
    // Both go to link2: port 20 writes W, then port 21 overwrites it with E. That equals the E
    // that link1 still has, hence the direction message.
    QTest::newRow("ports 20 and 21: link1 untouched")
        << QStringList{"20 1.1.1 D/I bidir unp W", "21 1.1.2 D/I bidir unp E"}
        << QStringList{directions} << false
        << QStringList{"#10", "1.6.1", "E", "#21", "1.1.2", "E"};
    // Three boxes are marked, but port 12 takes no TU-12 and is left out of the count, so two
    // remain. Its "x x" is filler that the test does not use.
    QTest::newRow("port 12 is not counted")
        << QStringList{"3 1.6.1 D/I bidir unp W", "12 x x", "21 1.6.1 D/I bidir unp E"}
        << QStringList() << true << QStringList{"#3", "1.6.1", "W", "#21", "1.6.1", "E"};
}

void TestAllocation::okByEquippedPortsAndDirections() {
    QFETCH(QStringList, ports);
    QFETCH(QStringList, errors);
    QFETCH(bool, closes);
    QFETCH(QStringList, links);
    Fixture f;
    click(f.button("NextButton"));
    for (const QString& port : ports) {
        // "3 1.6.1 D/I bidir unp W" gives port 3, TU-12 "1.6.1" and, joined again from the third
        // part on, the mode "D/I bidir unp W".
        const QStringList parts = port.split(QLatin1Char(' '));
        const int number = parts[0].toInt();
        // A port without a TU-12 gets its box alone: picks made for it would go to the port
        // selected before and spoil that row's setup.
        if (EmulatorConfig::portTakesTu12(number))
            allocate(f.window, number, parts[1], parts.mid(2).join(QLatin1Char(' ')));
        else
            click(portControl(f.window, "EquippedBox", number));
    }
    if (ports.isEmpty())
        click(f.button("PreviousButton")); // "OK" works on a greyed page too
    click(f.button("OkButton"));
    QCOMPARE(f.errors, errors);
    QCOMPARE(f.window.isVisible(), !closes);
    QCOMPARE(linkTexts(f.config), links);
    QVERIFY(m_messages.messages().isEmpty());
}

// Two states are kept apart here: the marked radio button, which follows every click in the rows,
// and the selected port, which moves only to ports that take a TU-12.
void TestAllocation::rowButtonsSelectOnlyPortsThatTakeATu12() {
    Fixture f;
    click(f.button("NextButton"));
    auto* tu12List = control<QListWidget>(f.window, QStringLiteral("Tu12List"));
    auto* group = f.window.findChild<QButtonGroup*>();

    // A port without a TU-12 is marked but selects nothing: the pick goes nowhere.
    click(portControl(f.window, "Tu12Button", 9));
    QCOMPARE(group->checkedButton(), portControl(f.window, "Tu12Button", 9));
    pick(tu12List, QStringLiteral("1.2.1"));
    QCOMPARE(f.window.selectedTu12Port(), 0);
    for (int port = 1; port <= 21; ++port)
        QCOMPARE(f.config.ports[port].tu12, QStringLiteral("None"));

    // Port 2 becomes the selected port. The click on 9 moves the mark but not the selection, so
    // the pick lands on port 2 while button 9 is the marked one.
    click(portControl(f.window, "Tu12Button", 2));
    click(portControl(f.window, "Tu12Button", 9));
    pick(tu12List, QStringLiteral("2.1.1"));
    QCOMPARE(f.window.selectedTu12Port(), 2);
    QCOMPARE(f.config.ports[2].tu12, QStringLiteral("2.1.1"));
    QCOMPARE(portControl<QRadioButton>(f.window, "Tu12Button", 2)->text(), QStringLiteral("2.1.1"));
    QCOMPARE(f.config.ports[9].tu12, QStringLiteral("None"));
    QCOMPARE(portControl<QRadioButton>(f.window, "Tu12Button", 9)->text(), QStringLiteral("None"));
    QCOMPARE(group->checkedButton(), portControl(f.window, "Tu12Button", 9));

    // Likewise for modes, from port 19 to 20, the last that takes none and the first that does.
    click(portControl(f.window, "ModeButton", 19));
    QCOMPARE(f.window.selectedModePort(), 0);
    click(portControl(f.window, "ModeButton", 20));
    QCOMPARE(f.window.selectedModePort(), 20);
    QCOMPARE(group->checkedButton(), portControl(f.window, "ModeButton", 20));
    // The mark moved to a mode button, and the exclusive group cleared the one left on the TU-12
    // button of port 9.
    QVERIFY(!portControl<QRadioButton>(f.window, "Tu12Button", 9)->isChecked());
    // The order counts: 6 is selected, 7 takes no TU-12 and leaves the selection on 6, then 21
    // takes over.
    for (int port : {6, 7, 21}) {
        click(portControl(f.window, "Tu12Button", port));
        QCOMPARE(f.window.selectedTu12Port(), port == 7 ? 6 : port);
    }
}

void TestAllocation::picksGoToTheirOwnSelection() {
    Fixture f;
    click(f.button("NextButton"));
    auto* tu12List = control<QListWidget>(f.window, QStringLiteral("Tu12List"));
    auto* modeList = control<QListWidget>(f.window, QStringLiteral("ModeList"));

    // Nothing selected yet: a pick writes nothing.
    pick(modeList, Unp + QLatin1Char('E'));
    // TU-12 and mode each have their own selected port. Choosing port 5 for the mode leaves port 3
    // chosen for the TU-12, so the two picks below go to different rows.
    click(portControl(f.window, "Tu12Button", 3));
    click(portControl(f.window, "ModeButton", 5));
    pick(tu12List, QStringLiteral("1.6.1"));
    pick(modeList, Unp + QLatin1Char('W'));
    QCOMPARE(f.config.ports[3].tu12, QStringLiteral("1.6.1"));
    QCOMPARE(f.config.ports[3].mode, QStringLiteral("None"));
    QCOMPARE(f.config.ports[5].mode, Unp + QLatin1Char('W'));
    QCOMPARE(f.config.ports[5].tu12, QStringLiteral("None"));
    QCOMPARE(portControl<QRadioButton>(f.window, "ModeButton", 5)->text(), Unp + QLatin1Char('W'));

    // The item already selected, clicked again for another port, is still a pick.
    click(portControl(f.window, "Tu12Button", 4));
    // Port 3 already has 1.6.1 and keeps it, as checked below: the same TU-12 may be given to two
    // ports.
    pick(tu12List, QStringLiteral("1.6.1"));
    QCOMPARE(f.config.ports[4].tu12, QStringLiteral("1.6.1"));

    // The keyboard picks too.
    tu12List->setFocus();
    // The key moves the current item from 1.6.1 to 1.6.2, and that alone writes to port 4, the
    // port selected last. Port 3 must not follow.
    QTest::keyClick(tu12List, Qt::Key_Down);
    QCOMPARE(f.config.ports[4].tu12, QStringLiteral("1.6.2"));
    QCOMPARE(f.config.ports[3].tu12, QStringLiteral("1.6.1"));

    // Equipped follows its box alone.
    click(portControl(f.window, "EquippedBox", 5));
    QVERIFY(f.config.ports[5].equipped);
    click(portControl(f.window, "EquippedBox", 5));
    QVERIFY(!f.config.ports[5].equipped);
    QVERIFY(f.errors.isEmpty());
}

// The Lab keeps one window and one configuration, so a second opening continues where the first
// ended: page, selections, marks and list entry included.
void TestAllocation::stateKeptBetweenOpenings() {
    Lab lab;
    EmulatorConfig& config = lab.config();
    AllocationWindow& window = lab.allocation();
    QVERIFY(window.isHidden());
    bool cancelled = false;
    {
        // The watch is set up before openModal(), because the window is handled while that call is
        // still running.
        ModalWatch watch(QStringLiteral("AllocationWindow"), [&](QWidget* w) {
            click(control(*w, QStringLiteral("NextButton")));
            allocate(window, 6, QStringLiteral("3.1.2"), Unp + QLatin1Char('E'));
            click(portControl(*w, "Tu12Button", 20));
            // Port 13 takes no mode, so this moves the mark but leaves port 6, set by allocate(),
            // as the mode selection. The second opening checks all three: TU-12 port 20, mode port
            // 6, mark on 13.
            click(portControl(*w, "ModeButton", 13)); // marked last
            click(control(*w, QStringLiteral("CancelButton")));
            cancelled = true;
        });
        window.openModal();
        QVERIFY2(watch.ok(), qPrintable(watch.failure()));
    }
    // The flag is set at the end of the handler, so it also shows that no step there was cut
    // short; a failed check inside the lambda would leave just the lambda.
    QVERIFY(cancelled);
    // Cancel undoes nothing, and writes no link.
    QVERIFY(config.ports[6].equipped);
    QCOMPARE(config.ports[6].tu12, QStringLiteral("3.1.2"));
    QCOMPARE(config.ports[6].mode, Unp + QLatin1Char('E'));
    // Port 6 is equipped by now, but links are written by "OK" alone, so link1 still has its
    // starting port.
    QCOMPARE(config.link1.port, QStringLiteral("#10"));

    {
        ModalWatch watch(QStringLiteral("AllocationWindow"), [&](QWidget* w) {
            QCOMPARE(window.allocationPage(), 2);
            QVERIFY(w->windowTitle().endsWith(QLatin1String("#2")));
            QVERIFY(portControl(*w, "EquippedBox", 1)->isEnabled());
            QCOMPARE(window.selectedTu12Port(), 20);
            QCOMPARE(window.selectedModePort(), 6);
            QVERIFY(portControl<QRadioButton>(*w, "ModeButton", 13)->isChecked());
            QVERIFY(portControl<QCheckBox>(*w, "EquippedBox", 6)->isChecked());
            QCOMPARE(portControl<QRadioButton>(*w, "Tu12Button", 6)->text(),
                     QStringLiteral("3.1.2"));
            // The list still shows the last pick, made for port 6, although port 20 is selected:
            // choosing a port does not move the list to that port's TU-12.
            QCOMPARE(control<QListWidget>(*w, QStringLiteral("Tu12List"))->currentItem()->text(),
                     QStringLiteral("3.1.2"));
            w->close(); // the close box
        });
        window.openModal();
        QVERIFY2(watch.ok(), qPrintable(watch.failure()));
    }
}

void TestAllocation::bothMessagesShownOneAfterTheOther() {
    Lab lab;
    AllocationWindow& window = lab.allocation();
    // Three ports set straight in the configuration are enough for both errors: the count is over
    // two, and with mode None both links keep their starting E.
    for (int port : {1, 2, 3})
        lab.config().ports[port].equipped = true;
    QStringList shown;
    bool stillOpen = false;
    // Each "Error!" shown is read and closed; the watch for the second is made while the
    // first is up, so that it cannot take the first for the second.
    std::unique_ptr<ModalWatch> second;
    ModalWatch first(QStringLiteral("PortErrorDialog"), [&](QWidget* dialog) {
        QCOMPARE(dialog, &lab.allocationError());
        QCOMPARE(dialog->size(), QSize(212, 101));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Error!"));
        shown << lab.allocationError().message();
        // Must come before the click below, which closes the first dialog and lets the second one
        // open.
        second = std::make_unique<ModalWatch>(QStringLiteral("PortErrorDialog"), [&](QWidget* d) {
            shown << lab.allocationError().message();
            click(control(*d, QStringLiteral("OkButton")));
        });
        click(control(*dialog, QStringLiteral("OkButton")));
    });
    // The "OK" click runs both error dialogs before it returns. The visible state is read after
    // that and before close(), so it tells whether the errors left the window open.
    ModalWatch allocation(QStringLiteral("AllocationWindow"), [&](QWidget* w) {
        click(control(*w, QStringLiteral("OkButton"))); // returns when both have closed
        stillOpen = w->isVisible();
        w->close();
    });
    window.openModal();
    QVERIFY2(allocation.ok(), qPrintable(allocation.failure()));
    QVERIFY2(first.ok(), qPrintable(first.failure()));
    // Stays null if the first dialog never came up, so it is checked before it is used.
    QVERIFY(second);
    QVERIFY2(second->ok(), qPrintable(second->failure()));
    QCOMPARE(shown, (QStringList{"Choose 2 ports", "Choose different directions for connections"}));
    QVERIFY(stillOpen);
    // The Lab has another error dialog for a different check, and allocation errors must not open
    // it.
    QVERIFY(lab.checkError().isHidden());
}

// Unlike the question bank test, this one needs a full QApplication, since it creates and clicks
// widgets.
QTEST_MAIN(TestAllocation)
#include "tst_allocation.moc"
