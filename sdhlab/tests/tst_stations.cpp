/*
 * Drives the network stations window and the dialogs behind it through their real widgets, which
 * are looked up by object name and given mouse clicks and keys. Every test builds a fresh Lab,
 * directly or through Entered, so selections and configuration never carry over from one data row
 * to the next. The usual path is to enter from the menu, select the station, which enables the
 * application choice entry, and trigger that entry. The trigger returns only when the modal
 * windows it led to have closed, so a ModalWatch has to exist beforehand. Its callback works
 * inside the open window and notes what it sees in local variables, which are checked after the
 * trigger returns.
 */
#include "emulator/appchoicedialog.h"
#include "emulator/emulatorconfig.h"
#include "emulator/stationswindow.h"
#include "emulator/subrackwindow.h"
#include "emulator/tablechoicedialog.h"
#include "platform/messagerecorder.h"
#include "platform/testing/lookup.h"
#include "platform/testing/modal.h"
#include "shell/lab.h"
#include "shell/labmenuwindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

using platform::testing::click;
using platform::testing::control;
using platform::testing::ModalWatch;

namespace {

// The click goes to the viewport, because that widget takes the mouse events of an item view and
// visualItemRect() gives its coordinates. A click toggles the station, so callers must count: one
// click in a fresh lab selects it, a second clears it again.
void clickStation(StationsWindow& stations) {
    auto* list = control<QListWidget>(stations, "StationList");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
}

// The entry sits on the bar as an action, so a test can read its enabled state and trigger it
// without aiming the mouse. Triggering it while disabled has no effect.
QAction* choiceEntry(StationsWindow& stations) {
    return control<QAction>(stations, "ApplicationChoiceAction");
}

// Asks for the selection and not for the current row, since a list can keep a current item after
// its selection has been cleared.
bool stationSelected(StationsWindow& stations) {
    return !control<QListWidget>(stations, "StationList")->selectedItems().isEmpty();
}

// The lab with the emulator entered from the menu, as after a passed admission test.
struct Entered {
    // The emulator is enabled before its button is clicked; the click then shows the stations
    // window and hides the menu, a state the tests built on this one start from.
    Entered() {
        lab.menu().enableEmulator();
        click(control(lab.menu(), "EmulatorButton"));
    }
    // Must stay above `stations`: members are initialised in the order they are declared, and the
    // reference is taken from this object.
    Lab lab;
    StationsWindow& stations = lab.stations();
};

// Closes the editing window `name` should it open, and tells whether it did.
std::unique_ptr<ModalWatch> closeWhenOpened(const char* name) {
    // The caller has to hold the returned pointer until the trigger has returned, as the watch
    // works only while it exists. Callers read acted() instead of ok(), because in many data rows
    // the window rightly stays shut.
    return std::make_unique<ModalWatch>(
        QLatin1String(name), [](QWidget* window) { window->close(); }, 2000);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in `_data` fills
// the table for the slot of the same name without the ending, which then runs once for each row.
class TestStations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stationsWindowAsDesigned();
    void alarmBoxes_data();
    void alarmBoxes();
    void menuBar();
    void menuBarByKeyboard_data();
    void menuBarByKeyboard();
    void mnemonics_data();
    void mnemonics();

    void stationClicksToggleTheApplicationChoice();
    void emulatorButtonAndLeavingTheStations_data();
    void emulatorButtonAndLeavingTheStations();

    void applicationChoice_data();
    void applicationChoice();
    void tableChoice_data();
    void tableChoice();
    void choicesKeptBetweenOpenings();
    void choiceListsAsWritten_data();
    void choiceListsAsWritten();
    void appChoiceStaysBehindTheSubrack_data();
    void appChoiceStaysBehindTheSubrack();

private:
    // Made together with the test object, so it is already there when the first lab is built.
    // Tests read it where an action must pass without a message.
    platform::MessageRecorder m_messages;
};

void TestStations::stationsWindowAsDesigned() {
    Lab lab;
    StationsWindow& stations = lab.stations();
    // Asking the lab for the window must not show it; only showStations() does.
    QVERIFY(stations.isHidden());
    QCOMPARE(stations.windowTitle(), QStringLiteral("Alarm Synthesis - Network Stations"));
    stations.showStations();
    // Geometry is read only once the window is on screen, because Qt may put off layout work until
    // then.
    QVERIFY(QTest::qWaitForWindowExposed(&stations));
    QWidget* area = control(stations, "ClientArea");
    QCOMPARE(area->size(), QSize(551, 370));
    QCOMPARE(area->y(), control(stations, "MenuBar")->height()); // right under the menu bar
    // Equal limits mean the window cannot be resized, which is what lets the fixed rectangles
    // below hold.
    QCOMPARE(stations.minimumSize(), stations.maximumSize());

    auto* list = control<QListWidget>(stations, "StationList");
    QCOMPARE(list->geometry(), QRect(8, 56, 169, 17));
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(),
             QStringLiteral("M:0-S:0                      1641SM26")); // 22 blanks
    // With nothing selected at the start, the application choice entry starts greyed too.
    QVERIFY(list->selectedItems().isEmpty());
    // One row high and showing it whole.
    QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(0))));

    for (const char* count : {"AboveCount", "BelowCount"})
        QCOMPARE(control<QLabel>(stations, count)->text(), QStringLiteral("0"));
    QCOMPARE(control<QLabel>(stations, "EquipmentBelow")->geometry(), QRect(8, 344, 169, 17));
    auto* scrollBar = control<QScrollBar>(stations, "StationScrollBar");
    QCOMPARE(scrollBar->geometry(), QRect(536, 56, 12, 278));
    QCOMPARE(scrollBar->maximum(), scrollBar->minimum()); // nothing to scroll
}

// `row` counts the four lines of boxes from 1 at the top and `x` is a box's left edge, so "global
// AT on red" is the box at (248, 8). The rows are samples; the total number of boxes is checked
// separately in alarmBoxes().
void TestStations::alarmBoxes_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("background"); // invalid: the button-highlight colour
    QTest::addColumn<QColor>("textColour");
    const QColor plain;
    // Read from the palette and not written as a fixed colour, so that the row holds under
    // whatever style is in use. This needs the application object, which exists by the time data
    // functions run.
    const QColor face = QApplication::palette().color(QPalette::Button);
    QTest::newRow("global AT on red") << 1 << 248 << "AT" << QColor(Qt::red) << QColor(Qt::black);
    QTest::newRow("above AT plain") << 2 << 248 << "AT" << plain << QColor(Qt::black);
    QTest::newRow("station AT on red") << 3 << 248 << "AT" << QColor(Qt::red) << QColor(Qt::black);
    QTest::newRow("global UG on white")
        << 1 << 275 << "UG" << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("station TC on lime")
        << 3 << 409 << "TC" << QColor(0, 255, 0) << QColor(Qt::black);
    QTest::newRow("global DC white on black")
        << 1 << 455 << "DC" << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("below AF") << 4 << 437 << "AF" << plain << QColor(Qt::black);
    QTest::newRow("station empty at 230") << 3 << 230 << "" << face << QColor(Qt::black);
    QTest::newRow("station HI") << 3 << 320 << "HI" << plain << QColor(Qt::black);
    QTest::newRow("station AC") << 3 << 391 << "AC" << plain << QColor(Qt::black);
    QTest::newRow("below LC, the last") << 4 << 473 << "LC" << plain << QColor(Qt::black);
}

// Looks the box up by its exact rectangle and only then compares text and colours, so a box that
// is a pixel off fails as not found.
void TestStations::alarmBoxes() {
    QFETCH(int, row);
    QFETCH(int, x);
    QFETCH(QString, text);
    QFETCH(QColor, background);
    QFETCH(QColor, textColour);
    Lab lab;
    lab.stations().showStations();
    QWidget* area = control(lab.stations(), "ClientArea");
    // Turns the row into a top edge: row 3 reads index 2 and gives 56, level with the station
    // list, and row 4 gives 344, level with the "EquipmentBelow" label.
    const int y = QList<int>{8, 32, 56, 344}[row - 1];
    QLabel* box = nullptr;
    for (auto* label : area->findChildren<QLabel*>())
        if (label->objectName().startsWith(QLatin1String("AlarmBox")) &&
            label->geometry() == QRect(x, y, 20, 17))
            box = label;
    QVERIFY(box);
    QCOMPARE(box->text(), text);
    // An invalid colour in the table stands for the box's own Light colour, so plain boxes are not
    // tied to one theme.
    QCOMPARE(box->palette().color(QPalette::Window),
             background.isValid() ? background : box->palette().color(QPalette::Light));
    QCOMPARE(box->palette().color(QPalette::WindowText), textColour);
    // Without this flag a label does not paint its Window colour, and the palette check above
    // would pass for a box that shows no background.
    QVERIFY(box->autoFillBackground());
    // Catches boxes added or lost anywhere, including places the data rows do not sample.
    QCOMPARE(area->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^AlarmBox"))).size(),
             60);
}

void TestStations::menuBar() {
    Lab lab;
    StationsWindow& stations = lab.stations();
    // Checked here and again after showing, since opening the window must not enable the entry by
    // itself.
    QVERIFY(!choiceEntry(stations)->isEnabled());
    stations.showStations();
    auto* bar = control<QMenuBar>(stations, "MenuBar");
    QStringList titles;
    for (QAction* entry : bar->actions())
        titles << QString(entry->text()).remove(QLatin1Char('&')); // as shown, without the mnemonic
    // The extra parentheses keep the commas between the braces from being taken as separate macro
    // arguments.
    QCOMPARE(titles,
             (QStringList{"View", "Bell", "Application_Choice", "History", "Help", "Exit"}));
    const struct {
        const char* menu;
        int items;
    } menus[] = {{"ViewMenu", 8}, {"BellMenu", 3}, {"HistoryMenu", 3}};
    for (const auto& m : menus) {
        auto* menu = control<QMenu>(stations, m.menu);
        // actions() counts separators as well as entries, so adding either one changes these
        // numbers.
        QCOMPARE(menu->actions().size(), m.items);
        for (QAction* item : menu->actions())
            QVERIFY2(!item->isEnabled(), qPrintable(item->text()));
    }
    // The caption is compared letter for letter, unusual spelling included, so changing it in the
    // window alone fails here.
    QCOMPARE(control<QMenu>(stations, "ViewMenu")->actions().at(4)->text(),
             QStringLiteral("Complete synthesic list"));
    QVERIFY(!choiceEntry(stations)->isEnabled());

    // "Help" is there to be pressed, and does nothing.
    auto* help = control<QAction>(stations, "HelpAction");
    QVERIFY(help->isEnabled());
    help->trigger();
    QVERIFY(stations.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(m_messages.messages().isEmpty());
}

namespace {

// The stations window shown and active, with the station selected, so that every entry of
// its bar can be reached.
struct AtTheBar : Entered {
    // The order matters: the window is made active first, because only an active window has
    // keyboard focus. The station is then selected, which enables the application choice entry.
    // Focus goes to the list last, so every test starts from a known place outside the bar.
    AtTheBar() {
        platform::testing::activateAndSettle(stations);
        clickStation(stations);
        bar = control<QMenuBar>(stations, "MenuBar");
        control(stations, "StationList")->setFocus();
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    // A key as the student presses it: to the focused control, through the shortcuts.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // The focus is looked up afresh for each key, because the keys move it: F10 goes to the
        // list, and the Right after it goes to the bar. The window itself takes the key if nothing
        // has focus.
        QTest::keyClick(focus() ? focus() : &stations, key, modifiers);
    }
    QMenuBar* bar = nullptr;
};

// A null action gives an empty string, so a bar without an active entry fails a comparison with a
// readable message and does not crash the test.
QString plain(const QAction* action) {
    return action ? QString(action->text()).remove(QLatin1Char('&')) : QString();
}

} // namespace

// Both openers must lead to the same walk. keyClick sends a press and a release, so Alt goes down
// and up with nothing in between.
void TestStations::menuBarByKeyboard_data() {
    QTest::addColumn<Qt::Key>("opener");
    QTest::newRow("F10") << Qt::Key_F10;
    QTest::newRow("Alt alone") << Qt::Key_Alt;
}

// F10 or Alt alone takes the keyboard to the bar with its first entry highlighted; the arrows
// walk the entries, Down drops a menu down, Enter chooses an entry, Escape gives the keyboard
// back.
void TestStations::menuBarByKeyboard() {
    QFETCH(Qt::Key, opener);
    AtTheBar b;
    QVERIFY(!b.bar->activeAction());
    const QRect view = b.bar->actionGeometry(b.bar->actions().first());
    // Taken before the bar is opened and limited to the first entry, so the later comparison shows
    // that the highlight is really painted and not just recorded as the active action.
    const QImage plainView = b.bar->grab(view).toImage();
    b.press(opener);
    QCOMPARE(plain(b.bar->activeAction()), QStringLiteral("View"));
    QVERIFY2(b.bar->grab(view).toImage() != plainView, "the highlighted entry looks as before");
    QVERIFY(b.bar->hasFocus());
    QVERIFY(!control<QMenu>(b.stations, "ViewMenu")->isVisible()); // highlighted, not dropped
    b.press(Qt::Key_Right);
    QCOMPARE(plain(b.bar->activeAction()), QStringLiteral("Bell"));
    b.press(Qt::Key_Down);
    // The menu is a popup that may appear or vanish only once events are processed, hence the
    // checks that retry.
    QTRY_VERIFY(control<QMenu>(b.stations, "BellMenu")->isVisible());
    // Sent straight to the menu, as an open popup takes the keys ahead of the bar.
    QTest::keyClick(control<QMenu>(b.stations, "BellMenu"), Qt::Key_Escape);
    QTRY_VERIFY(!control<QMenu>(b.stations, "BellMenu")->isVisible());
    // The first Escape closed only the menu; this second one leaves the bar.
    b.press(Qt::Key_Escape);
    QVERIFY(!b.bar->activeAction());
    QVERIFY(!b.bar->hasFocus());

    // Enter on "Application_Choice" opens the application choice, as a click does.
    b.press(opener);
    // Two steps from "View": the first reaches "Bell", the second "Application_Choice".
    b.press(Qt::Key_Right);
    b.press(Qt::Key_Right);
    QCOMPARE(plain(b.bar->activeAction()), QStringLiteral("Application_Choice"));
    ModalWatch apps(QStringLiteral("AppChoiceDialog"), [](QWidget* w) { w->close(); });
    b.press(Qt::Key_Return);
    // Waits for the dialog, so the test does not depend on its having come and gone by the time
    // the key press returns.
    QVERIFY2(apps.wait(), qPrintable(apps.failure()));
    QVERIFY(b.stations.isVisible());
    QVERIFY(!b.bar->activeAction());
}

void TestStations::mnemonics_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("entry");
    QTest::newRow("Alt+V") << Qt::Key_V << "View";
    QTest::newRow("Alt+B") << Qt::Key_B << "Bell";
    QTest::newRow("Alt+I") << Qt::Key_I << "History";
}

// Alt with an entry's letter drops its menu down; the captions read as they are.
void TestStations::mnemonics() {
    QFETCH(Qt::Key, key);
    QFETCH(QString, entry);
    AtTheBar b;
    b.press(key, Qt::AltModifier);
    // The temporary string behind qPrintable() lives until the end of this statement, long enough
    // for the lookup; the pointer must not be kept for later.
    auto* menu = control<QMenu>(b.stations, qPrintable(entry + QStringLiteral("Menu")));
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(plain(b.bar->activeAction()), entry);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QStringList captions;
    for (QAction* action : b.bar->actions())
        captions << plain(action);
    QCOMPARE(captions,
             (QStringList{"View", "Bell", "Application_Choice", "History", "Help", "Exit"}));
}

void TestStations::stationClicksToggleTheApplicationChoice() {
    Entered e;
    QAction* choice = choiceEntry(e.stations);
    // Four clicks try both directions twice; the third shows that a station once cleared can be
    // selected again.
    for (bool expected : {true, false, true, false}) {
        clickStation(e.stations);
        QCOMPARE(choice->isEnabled(), expected);
        QCOMPARE(stationSelected(e.stations), expected);
    }
    // The space bar clicks the station too.
    auto* list = control<QListWidget>(e.stations, "StationList");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space);
    QVERIFY(choice->isEnabled() && stationSelected(e.stations));
    QTest::keyClick(list, Qt::Key_Space);
    QVERIFY(!choice->isEnabled() && !stationSelected(e.stations));
    // The arrow keys have nowhere to go in a list of one: the entry stays as the station is.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home}) {
        // Compared with the selection and not with a fixed value: whatever a key does to the list,
        // the entry must agree with it.
        QTest::keyClick(list, key);
        QCOMPARE(choice->isEnabled(), stationSelected(e.stations));
    }
    // A greyed entry opens nothing.
    choice->trigger();
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(e.lab.appChoice().isHidden());
}

void TestStations::emulatorButtonAndLeavingTheStations_data() {
    QTest::addColumn<bool>("byExit");
    QTest::newRow("Exit") << true;
    QTest::newRow("close box") << false;
}

void TestStations::emulatorButtonAndLeavingTheStations() {
    QFETCH(bool, byExit);
    Entered e;
    LabMenuWindow& menu = e.lab.menu();
    QVERIFY(e.stations.isVisible());
    QVERIFY(menu.isHidden());
    QVERIFY(control(menu, "SchemeButton")->isEnabled());
    // Selects the station before leaving, so that there is a state to find again on return.
    clickStation(e.stations);

    if (byExit)
        control<QAction>(e.stations, "ExitAction")->trigger();
    else
        e.stations.close();
    // Leaving only hides the window. The same object is used again below, so it must not be
    // destroyed on close.
    QVERIFY(e.stations.isHidden());
    QVERIFY(menu.isVisible());
    QVERIFY(control(menu, "SchemeButton")->isEnabled());

    // Back in: the station as it was left.
    click(control(menu, "EmulatorButton"));
    QVERIFY(e.stations.isVisible());
    QVERIFY(menu.isHidden());
    // The station is not clicked again after the return, because one more click would clear the
    // selection being checked.
    QVERIFY(stationSelected(e.stations));
    QVERIFY(choiceEntry(e.stations)->isEnabled());
}

// Rows count from 0 while the captions count from 1, so "3) Local Configuration" is row 2. The
// caption only names the data row; the test picks by number.
void TestStations::applicationChoice_data() {
    QTest::addColumn<int>("row"); // -1: nothing selected
    QTest::addColumn<QString>("opens");
    QTest::newRow("1) Equipment Configuration") << 0 << "SubrackWindow";
    QTest::newRow("2) Connection Configuration") << 1 << "TableChoiceDialog";
    QTest::newRow("3) Local Configuration") << 2 << "";
    QTest::newRow("4) Route Table Configuration") << 3 << "";
    QTest::newRow("5) Alarms, Status and Remote Controls") << 4 << "";
    QTest::newRow("6) Administrative") << 5 << "";
    QTest::newRow("7) Maintenance Memory") << 6 << "";
    QTest::newRow("nothing selected") << -1 << "";
}

void TestStations::applicationChoice() {
    QFETCH(int, row);
    QFETCH(QString, opens);
    Entered e;
    clickStation(e.stations);
    AppChoiceDialog& dialog = e.lab.appChoice();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Application_Choice"));
    QCOMPARE(dialog.size(), QSize(282, 218));

    bool openAfterOk = false;
    bool stationsUnderneath = false;
    // Whatever it opens is closed at once, by its close box.
    auto subrack = closeWhenOpened("SubrackWindow");
    // Both watches are set for every row, so a window that opens when it should not is still
    // closed and noticed, and does not hold up the trigger.
    auto tables = closeWhenOpened("TableChoiceDialog");
    ModalWatch watch(QStringLiteral("AppChoiceDialog"), [&](QWidget* w) {
        auto* list = control<QListWidget>(*w, "ApplicationList");
        // A failed check in this callback returns from the callback only; the test function itself
        // carries on.
        QCOMPARE(list->count(), 7);
        QVERIFY(list->selectedItems().isEmpty());
        // With -1 the list is left untouched, so "Ok" is pressed on an empty selection.
        if (row >= 0)
            list->setCurrentRow(row);
        click(control(*w, "OkButton")); // returns when what it opened has closed
        openAfterOk = w->isVisible();
        stationsUnderneath = e.stations.isVisible();
        // Without this the trigger would not return. For row 2 nothing opens, the dialog is still
        // visible and "Cancel" ends it; for row 0 it has already gone with the subrack window and
        // the step is skipped.
        if (openAfterOk)
            click(control(*w, "CancelButton"));
    });
    choiceEntry(e.stations)->trigger();
    QVERIFY2(watch.ok(), qPrintable(watch.failure()));
    QCOMPARE(subrack->acted(), opens == QLatin1String("SubrackWindow"));
    QCOMPARE(tables->acted(), opens == QLatin1String("TableChoiceDialog"));
    // Only what opened nothing stays open, and only "Cancel" then leaves it.
    QCOMPARE(openAfterOk, opens.isEmpty());
    QVERIFY(stationsUnderneath);
    QVERIFY(dialog.isHidden());
    QVERIFY(e.stations.isVisible());
    QVERIFY(e.lab.menu().isHidden());
    QVERIFY(m_messages.messages().isEmpty());
}

// The last row cancels with item 1 selected, an item that does open a window on "Ok", so it shows
// that "Cancel" ignores the selection.
void TestStations::tableChoice_data() {
    QTest::addColumn<int>("row"); // -1: nothing selected
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("opens");
    QTest::newRow("PAYLOAD STRUCTURE AND SIGNAL LABEL") << 0 << false << "PayloadWindow";
    QTest::newRow("TU-12 'S ALLOCATION") << 1 << false << "AllocationWindow";
    QTest::newRow("pass-through table") << 2 << false << "";
    QTest::newRow("AUX/EOW CHANNEL CONNECTIONS") << 3 << false << "";
    QTest::newRow("nothing selected") << -1 << false << "";
    QTest::newRow("Cancel on the allocation table") << 1 << true << "";
}

// Three levels nest inside one trigger: the application choice, the table choice and possibly a
// table window. The watches for all of them are therefore set up before it.
void TestStations::tableChoice() {
    QFETCH(int, row);
    QFETCH(bool, cancel);
    QFETCH(QString, opens);
    Entered e;
    clickStation(e.stations);
    QCOMPARE(e.lab.tableChoice().windowTitle(), QStringLiteral("Table Choice"));
    QCOMPARE(e.lab.tableChoice().size(), QSize(390, 249));

    auto payload = closeWhenOpened("PayloadWindow");
    auto allocation = closeWhenOpened("AllocationWindow");
    bool appChoiceBehind = false;
    ModalWatch apps(QStringLiteral("AppChoiceDialog"), [&](QWidget* w) {
        control<QListWidget>(*w, "ApplicationList")->setCurrentRow(1);
        click(control(*w, "OkButton"));
    });
    ModalWatch tables(QStringLiteral("TableChoiceDialog"), [&](QWidget* w) {
        // Noted while the table choice is open, because both dialogs are hidden again once the
        // trigger has returned.
        appChoiceBehind = e.lab.appChoice().isVisible();
        auto* list = control<QListWidget>(*w, "TableList");
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->item(1)->text(),
                 QStringLiteral("TU-12 'S ALLOCATION FOR 21x2M/SCADMA Tributary"));
        if (row >= 0)
            list->setCurrentRow(row);
        // One button press is all this dialog gets. Even row 2, which opens nothing, must end with
        // it hidden, unlike the application choice, which stays open in such a case.
        click(control(*w, cancel ? "CancelButton" : "OkButton"));
    });
    choiceEntry(e.stations)->trigger();
    QVERIFY2(apps.ok(), qPrintable(apps.failure()));
    QVERIFY2(tables.ok(), qPrintable(tables.failure()));
    QVERIFY(appChoiceBehind);
    QCOMPARE(payload->acted(), opens == QLatin1String("PayloadWindow"));
    QCOMPARE(allocation->acted(), opens == QLatin1String("AllocationWindow"));
    // Back at the stations window through every dialog on the way.
    QVERIFY(e.lab.tableChoice().isHidden());
    QVERIFY(e.lab.appChoice().isHidden());
    QVERIFY(e.stations.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestStations::choicesKeptBetweenOpenings() {
    Entered e;
    clickStation(e.stations);
    // Both pointers are taken during the first opening and used again in the second, so the lists
    // have to outlive the closing of their dialogs.
    QListWidget* apps = nullptr;
    QListWidget* tables = nullptr;
    {
        // The inner braces end this pair of watches before the second pair is set up for the same
        // window names.
        ModalWatch appWatch(QStringLiteral("AppChoiceDialog"), [&](QWidget* w) {
            apps = control<QListWidget>(*w, "ApplicationList");
            apps->setCurrentRow(1);
            click(control(*w, "OkButton"));
        });
        ModalWatch tableWatch(QStringLiteral("TableChoiceDialog"), [&](QWidget* w) {
            tables = control<QListWidget>(*w, "TableList");
            // Item 3 opens no further window, so no third watch is needed.
            tables->setCurrentRow(3);
            click(control(*w, "OkButton"));
        });
        choiceEntry(e.stations)->trigger();
        QVERIFY2(tableWatch.ok(), qPrintable(tableWatch.failure()));
    }
    // The next opening starts from the items chosen last.
    int appRow = -2;
    // -2 means the callback never ran, while -1 means it ran and found nothing selected, so a
    // failure shows which of the two happened.
    int tableRow = -2;
    {
        ModalWatch appWatch(QStringLiteral("AppChoiceDialog"), [&](QWidget* w) {
            appRow = apps->selectedItems().isEmpty() ? -1 : apps->currentRow();
            // "Ok" is pressed without choosing anything, so the table choice can follow only if
            // item 1 is still selected.
            click(control(*w, "OkButton"));
        });
        ModalWatch tableWatch(QStringLiteral("TableChoiceDialog"), [&](QWidget* w) {
            tableRow = tables->selectedItems().isEmpty() ? -1 : tables->currentRow();
            w->close();
        });
        choiceEntry(e.stations)->trigger();
        QVERIFY2(appWatch.ok(), qPrintable(appWatch.failure()));
        QVERIFY2(tableWatch.ok(), qPrintable(tableWatch.failure()));
    }
    QCOMPARE(appRow, 1);
    QCOMPARE(tableRow, 3);
}

void TestStations::choiceListsAsWritten_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("applications") << "AppChoiceDialog"
                                  << "ApplicationList"
                                  << QStringList{"1) Equipment Configuration",
                                                 "2) Connection Configuration",
                                                 "3) Local Configuration",
                                                 "4) Route Table Configuration",
                                                 "5) Alarms, Status and Remote Controls",
                                                 "6) Administrative",
                                                 "7) Maintenance Memory"};
    // The third item is written as two adjacent literals that join into one string, so the list
    // has four items and not five.
    QTest::newRow("tables") << "TableChoiceDialog"
                            << "TableList"
                            << QStringList{"PAYLOAD STRUCTURE AND SIGNAL LABEL",
                                           "TU-12 'S ALLOCATION FOR 21x2M/SCADMA Tributary",
                                           "TU-12 'S PASS THROUGH ALLOCATION FOR AGGREGATE "
                                           "STM1/STM4 VC4",
                                           "AUX/EOW CHANNEL CONNECTIONS"};
}

// The two dialogs' lists as the student must read them, item by item in order.
void TestStations::choiceListsAsWritten() {
    QFETCH(QString, dialog);
    QFETCH(QString, list);
    QFETCH(QStringList, items);
    Lab lab;
    // The casts give both branches the common type that the conditional operator needs. Any name
    // other than "AppChoiceDialog" leads to the table choice.
    QWidget* window = dialog == QLatin1String("AppChoiceDialog")
                          ? static_cast<QWidget*>(&lab.appChoice())
                          : static_cast<QWidget*>(&lab.tableChoice());
    // show() returns at once, unlike the trigger used elsewhere, so the list can be read here
    // without a watch.
    window->show();
    auto* view = control<QListWidget>(*window, qPrintable(list));
    QStringList shown;
    for (int i = 0; i < view->count(); ++i)
        shown << view->item(i)->text();
    QCOMPARE(shown, items);
}

// Each row is named after the verdict it must produce; `required` tells whether the test fills in
// the cards first.
void TestStations::appChoiceStaysBehindTheSubrack_data() {
    QTest::addColumn<bool>("required");
    QTest::newRow("Correct Configuration!") << true;
    QTest::newRow("Wrong Configuration!") << false;
}

// The application choice waits behind the subrack window, and goes only when the subrack
// window has gone: after a correct "Ok", or after "Cancel" when the verdict was wrong.
void TestStations::appChoiceStaysBehindTheSubrack() {
    QFETCH(bool, required);
    Entered e;
    clickStation(e.stations);
    AppChoiceDialog& apps = e.lab.appChoice();
    // These are set inside the callbacks, since every window they describe is hidden again by the
    // time the trigger returns.
    bool behindSubrack = false, behindVerdict = false, subrackAfterVerdict = false;
    QString verdict;
    ModalWatch appWatch(QStringLiteral("AppChoiceDialog"), [&](QWidget* w) {
        control<QListWidget>(*w, "ApplicationList")->setCurrentRow(0);
        click(control(*w, "OkButton"));
    });
    ModalWatch subrackWatch(QStringLiteral("SubrackWindow"), [&](QWidget* w) {
        behindSubrack = apps.isVisible();
        if (required) {
            // A reference to the lab's own configuration, so the cards written here are the ones
            // judged when "Ok" is clicked below. When `required` is false the fresh lab's
            // configuration is left as it is and must be judged wrong.
            EmulatorConfig& config = e.lab.config();
            for (int slot : {1, 7, 8})
                config.slotCard[slot] = QStringLiteral("Assigned Card");
            config.slotCard[3] = QStringLiteral("21x2M Trib");
            config.slotCard[5] = config.slotCard[9] = QStringLiteral("S-1.1 Agg");
        }
        click(control(*w, "OkButton")); // returns when the verdict has been closed
        // False after a correct verdict, where "Ok" has closed the window; true after a wrong one,
        // where "Cancel" is still needed to let the trigger return.
        subrackAfterVerdict = w->isVisible();
        if (subrackAfterVerdict)
            click(control(*w, "CancelButton"));
    });
    ModalWatch verdictWatch(QStringLiteral("WrongConfigDialog"), [&](QWidget* w) {
        // The same dialog brings both verdicts, whatever its name suggests, so only the label's
        // text tells them apart.
        behindVerdict = apps.isVisible() && e.lab.subrack().isVisible();
        verdict = control<QLabel>(*w, "VerdictLabel")->text();
        click(control(*w, "OkButton"));
    });
    choiceEntry(e.stations)->trigger();
    QVERIFY2(appWatch.ok(), qPrintable(appWatch.failure()));
    QVERIFY2(subrackWatch.ok(), qPrintable(subrackWatch.failure()));
    QVERIFY2(verdictWatch.ok(), qPrintable(verdictWatch.failure()));
    QVERIFY(behindSubrack);
    QVERIFY(behindVerdict);
    QCOMPARE(verdict, required ? QStringLiteral("Correct Configuration!")
                               : QStringLiteral("Wrong Configuration!"));
    QCOMPARE(subrackAfterVerdict, !required);
    QVERIFY(apps.isHidden());
    QVERIFY(e.lab.subrack().isHidden());
    QVERIFY(e.stations.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// Makes the QApplication that the widgets need and runs the tests. The include below it is
// required because the class with Q_OBJECT is defined in a source file, so its generated code has
// to be compiled here.
QTEST_MAIN(TestStations)
#include "tst_stations.moc"
