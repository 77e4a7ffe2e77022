// The emulator's actions, timed by the benchmarks' yardstick from the event to their pixels
// on the X server: every one should end within a 16 ms frame. The emulator's windows' own
// openings are in openings_sdhlab. Run on a display: benchmarks/actions.sh.
#include "yardstick.h"

#include "emulator/allocationwindow.h"
#include "emulator/porterrordialog.h"
#include "emulator/schemewindow.h"
#include "emulator/stationswindow.h"
#include "platform/testing/lookup.h"
#include "shell/lab.h"
#include "shell/labmenuwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

using platform::testing::control;

namespace {

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void clickItem(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

QByteArray numbered(const char* name, int n) {
    return QByteArray(name) + QByteArray::number(n);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Lab lab;
    lab.menu().enableEmulator();
    StationsWindow& stations = lab.stations();
    click(control(&lab.menu(), "EmulatorButton"));
    if (!QTest::qWaitForWindowExposed(&stations))
        qFatal("the stations window is not shown");
    const int runs = 50;
    const auto none = [](int) {};

    auto* station = control<QListWidget>(&stations, "StationList");
    yardstick::actions(
        "stations: click on the station", runs, none, [&](int) { clickItem(station, 0); },
        [&](int) { return station->currentRow() == 0; });

    // The window open as a student has it, shown without its modal loop for the timing.
    AllocationWindow& allocation = lab.allocation();
    allocation.show();
    if (!QTest::qWaitForWindowExposed(&allocation))
        qFatal("the allocation window is not shown");
    int page = 0;
    yardstick::actions(
        "allocation: Next / Previous (63 controls)", runs,
        [&](int) { page = allocation.allocationPage(); },
        [&](int i) { click(control(&allocation, i % 2 ? "PreviousButton" : "NextButton")); },
        [&](int) { return allocation.allocationPage() != page; });
    click(control(&allocation, "NextButton"));
    bool was = false;
    yardstick::actions(
        "allocation: Equipped box", runs,
        [&](int i) {
            was = control<QCheckBox>(&allocation, numbered("EquippedBox", i % 6 + 1))->isChecked();
        },
        [&](int i) { click(control(&allocation, numbered("EquippedBox", i % 6 + 1))); },
        [&](int i) {
            return control<QCheckBox>(&allocation, numbered("EquippedBox", i % 6 + 1))
                       ->isChecked() != was;
        });
    yardstick::actions(
        "allocation: TU-12 button", runs, none,
        [&](int i) { click(control(&allocation, numbered("Tu12Button", i % 21 + 1))); },
        [&](int i) {
            return control<QRadioButton>(&allocation, numbered("Tu12Button", i % 21 + 1))
                ->isChecked();
        });
    click(control(&allocation, "Tu12Button3"));
    auto* tu12List = control<QListWidget>(&allocation, "Tu12List");
    yardstick::actions(
        "allocation: pick in the TU-12 list", runs, none,
        [&](int i) { clickItem(tu12List, i % 63); },
        [&](int i) { return tu12List->currentRow() == i % 63; });
    click(control(&allocation, "ModeButton21"));
    auto* modeList = control<QListWidget>(&allocation, "ModeList");
    yardstick::actions(
        "allocation: pick in the mode list", runs, none, [&](int i) { clickItem(modeList, i % 5); },
        [&](int i) { return modeList->currentRow() == i % 5; });
    allocation.hide();

    // The scheme button with a configuration the check refuses: its "Error!" box.
    stations.close();
    QWidget* schemeButton = control(&lab.menu(), "SchemeButton");
    PortErrorDialog& error = lab.checkError();
    for (int i = 0; i < runs; ++i)
        yardstick::opening(
            "scheme button: check, \"Error!\"", &error, [&] { click(schemeButton); },
            [&] { error.close(); });

    // With everything right, the scheme and its attenuator's steps.
    EmulatorConfig& config = lab.config();
    for (int slot : {1, 7, 8})
        config.slotCard[slot] = QStringLiteral("Assigned Card");
    config.slotCard[3] = QStringLiteral("21x2M Trib");
    config.slotCard[5] = config.slotCard[9] = QStringLiteral("S-1.1 Agg");
    config.link2.tu12 = config.link1.tu12;
    SchemeWindow& scheme = lab.scheme();
    scheme.show();
    if (!QTest::qWaitForWindowExposed(&scheme))
        qFatal("the scheme is not shown");
    auto* attenuation = control<QLineEdit>(&scheme, "AttenuationEdit");
    QString shown;
    // Ten steps up from 0 dB, ten down again, each click apart from the last by more than a
    // double click's interval: two quick clicks on the small arrow are a double click.
    yardstick::actions(
        "scheme: attenuator step", 20,
        [&](int) {
            QTest::qWait(QApplication::doubleClickInterval() + 20);
            shown = attenuation->text();
        },
        [&](int i) { click(control(&scheme, i < 10 ? "SpinUpButton" : "SpinDownButton")); },
        [&](int) { return attenuation->text() != shown; });
    scheme.hide();
    return yardstick::finish();
}
