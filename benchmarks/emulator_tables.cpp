// Student actions in the emulator's subrack and payload tables, timed by the benchmarks'
// yardstick from the event to their pixels on the X server, against the 16 ms of one frame:
// benchmarks/actions.sh.
#include "yardstick.h"

#include "emulator/payloadwindow.h"
#include "emulator/subrackwindow.h"
#include "platform/messagerecorder.h"
#include "platform/testing/lookup.h"
#include "shell/lab.h"

#include <QApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

using platform::testing::control;

namespace {

// Runs of each measurement. They alternate between two targets by the parity of the run, so each
// target gets 100 of the 200 clicks.
const int Rounds = 200;

// Joins name and number, so "SlotButton" and 7 find "SlotButton7". The temporary byte array lives
// until the lookup has returned.
QRadioButton* radio(QWidget* window, const char* name, int n) {
    return control<QRadioButton>(window, (QByteArray(name) + QByteArray::number(n)).constData());
}

// Clicks near the left edge at mid-height, on the round mark: a radio button wider than its text
// does not react to clicks on the empty space beyond it.
void clickRadio(QRadioButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
}

// The item's rectangle is in viewport coordinates, so the click goes to the viewport and not to
// the list. Nothing is scrolled here: the row must already be on view.
void clickRow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    platform::MessageRecorder messages;
    // The real start-up first, so the first showings below pay what they pay in the lab.
    Lab lab;
    QTest::qWait(200);
    const auto none = [](int) {};

    SubrackWindow& subrack = lab.subrack();
    subrack.show();
    if (!QTest::qWaitForWindowExposed(&subrack))
        qFatal("the subrack window is not shown");
    auto* cards = control<QListWidget>(&subrack, "CardList");
    // Even runs take slot 7 and odd runs slot 3, because a click on a button already checked would
    // change nothing.
    const auto slot = [&](int i) { return radio(&subrack, "SlotButton", i % 2 ? 3 : 7); };
    yardstick::actions(
        "subrack: slot click", Rounds, none, [&](int i) { clickRadio(slot(i)); },
        [&](int i) { return slot(i)->isChecked(); });
    // The last run, 199, is odd and leaves slot 3 chosen; the card picks are to start from slot 7.
    clickRadio(radio(&subrack, "SlotButton", 7));
    yardstick::actions(
        "subrack: card pick", Rounds, none, [&](int i) { clickRow(cards, i % 2); },
        [&](int i) { return cards->currentRow() == i % 2; });
    subrack.hide();

    PayloadWindow& payload = lab.payload();
    payload.show();
    if (!QTest::qWaitForWindowExposed(&payload))
        qFatal("the payload window is not shown");
    auto* structure = control<QListWidget>(&payload, "StructureList");
    const auto element = [&](int i) { return radio(&payload, "ElementButton", i % 2 ? 25 : 1); };
    yardstick::actions(
        "payload: element click", Rounds, none, [&](int i) { clickRadio(element(i)); },
        [&](int i) { return element(i)->isChecked(); });
    // Run 199 ended on element 25, so element 1 is chosen again before the structure picks.
    clickRadio(radio(&payload, "ElementButton", 1));
    yardstick::actions(
        "payload: structure pick", Rounds, none, [&](int i) { clickRow(structure, i % 2); },
        [&](int i) { return structure->currentRow() == i % 2; });
    payload.hide();
    return yardstick::finish();
}
