// The lab's openings: benchmarks/openings.sh runs it in its three modes.
#include "openings.h"

#include "admission/admissionwindow.h"
#include "emulator/allocationwindow.h"
#include "emulator/appchoicedialog.h"
#include "emulator/emulatorconfig.h"
#include "emulator/payloadwindow.h"
#include "emulator/schemewindow.h"
#include "emulator/stationswindow.h"
#include "emulator/subrackwindow.h"
#include "emulator/tablechoicedialog.h"
#include "platform/messagerecorder.h"
#include "platform/testing/lookup.h"
#include "shell/appearancewindow.h"
#include "shell/guidewindow.h"
#include "shell/lab.h"
#include "shell/labmenuwindow.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

using platform::testing::control;

// Each table entry names a window, then gives a lambda that returns it, one that opens it and one
// that closes it, with optional flags after them. The menu's own buttons open the windows that
// have one; the others are opened by a direct call on the window.
int main(int argc, char* argv[]) {
    // Widgets need the application object first, and as a local declared first it is also
    // destroyed last, after the lab and its windows.
    QApplication app(argc, argv);
    // As run.sh starts it: in its own folder, where its page lies.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // With the recorder in place no message box waits for a click, so a message raised by an
    // opening cannot stall the run.
    platform::MessageRecorder messages;
    Lab lab;
    LabMenuWindow& menu = lab.menu();
    // The button is looked up at each click, not while the table is built. The window pointer and
    // the name are copied into the lambda, so both must outlive the table; the menu and string
    // literals do.
    const auto click = [](QWidget* window, const char* name) {
        return [window, name] { QTest::mouseClick(control(window, name), Qt::LeftButton); };
    };
    // The gate open: the emulator's and the scheme's buttons enabled, as after the admission
    // and a first entry into the emulator.
    menu.enableEmulator();
    // A disabled button ignores a mouse click, and the scheme entry would then open nothing.
    control(&menu, "SchemeButton")->setEnabled(true);
    // A configuration the check passes, so that the scheme button opens the scheme.
    EmulatorConfig& config = lab.config();
    // The reference leads into the lab's own configuration, so these writes are what the lab
    // itself sees.
    for (int slot : {1, 7, 8})
        config.slotCard[slot] = QStringLiteral("Assigned Card");
    config.slotCard[3] = QStringLiteral("21x2M Trib");
    // The assignment runs from right to left: slot 9 gets the text first and slot 5 then takes the
    // same.
    config.slotCard[5] = config.slotCard[9] = QStringLiteral("S-1.1 Agg");
    // The second link copies the first, so the two agree whatever the first one holds.
    config.link2.tu12 = config.link1.tu12;
    // Fetched once, ahead of the table; the windows reached through the lab are fetched inside
    // their lambdas, when an entry is used.
    StationsWindow& stations = lab.stations();
    QWidget empty;
    QWidget emptyMaximised;
    const std::vector<openings::Window> windows{
        {"instructions", [&] { return &lab.guide(); }, click(&menu, "InstructionsButton"),
         [&] { lab.guide().hide(); }, false, false, true},
        {"admission", [&] { return &lab.admission(); }, click(&menu, "AdmissionButton"),
         [&] { lab.admission().close(); }},
        {"stations", [&] { return &stations; }, click(&menu, "EmulatorButton"),
         [&] { stations.close(); }},
        {"application choice", [&] { return &lab.appChoice(); },
         [&] { lab.appChoice().openModal(); }, [&] { lab.appChoice().close(); }, true},
        {"table choice", [&] { return &lab.tableChoice(); }, [&] { lab.tableChoice().openModal(); },
         [&] { lab.tableChoice().close(); }, true},
        {"subrack", [&] { return &lab.subrack(); }, [&] { lab.subrack().openModal(); },
         [&] { lab.subrack().close(); }, true},
        {"payload", [&] { return &lab.payload(); }, [&] { lab.payload().openModal(); },
         [&] { lab.payload().close(); }, true},
        {"allocation", [&] { return &lab.allocation(); }, [&] { lab.allocation().openModal(); },
         [&] { lab.allocation().close(); }, true},
        {"scheme", [&] { return &lab.scheme(); }, click(&menu, "SchemeButton"),
         [&] { lab.scheme().close(); }, true},
        {"appearance", [&] { return &lab.appearance(); },
         [&] { lab.appearance().showAppearance(); }, [&] { lab.appearance().hide(); }},
        openings::emptyWindow(empty, QSize(810, 443)),
        openings::emptyWindow(emptyMaximised, QSize()),
    };
    // The lambdas refer to locals of this function, so the whole run has to end before it returns.
    return openings::run(windows);
}
