// Captures the lab's menu and its two viewers, for the README and for a look at every
// window's layout: the menu at start, the menu with the gate open, the instructions, the
// appearance photograph, the emulator's subrack and payload tables and the verdict box.
#include "emulator/payloadwindow.h"
#include "emulator/subrackwindow.h"
#include "emulator/wrongconfigdialog.h"
#include "platform/messagerecorder.h"
#include "platform/testing/windowshots.h"
#include "shell/appearancewindow.h"
#include "shell/guidewindow.h"
#include "shell/lab.h"
#include "shell/labmenuwindow.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

using platform::testing::control;
using platform::testing::saveGrab;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString folder = platform::testing::shotsFolder(argc, argv);
    platform::MessageRecorder messages;

    // Started in its own folder, as run.sh does, so the instructions page is found.
    Lab lab;
    LabMenuWindow& menu = lab.menu();
    menu.setVariantText(QStringLiteral("1"));
    saveGrab(&menu, folder, "sdhlab_menu.png");

    menu.enableEmulator();
    QTest::mouseClick(control<QPushButton>(&menu, "EmulatorButton"), Qt::LeftButton);
    menu.showMenu();
    saveGrab(&menu, folder, "sdhlab_menu_open.png");

    QTest::mouseClick(control<QPushButton>(&menu, "InstructionsButton"), Qt::LeftButton);
    GuideWindow& guide = lab.guide();
    guide.showNormal();
    guide.resize(1003, 692);
    saveGrab(&guide, folder, "sdhlab_guide.png");

    AppearanceWindow& appearance = lab.appearance();
    appearance.showAppearance();
    saveGrab(&appearance, folder, "sdhlab_appearance.png");
    appearance.hide();

    // The emulator's tables with a slot and an element being edited.
    SubrackWindow& subrack = lab.subrack();
    subrack.show();
    QTest::mouseClick(control<QRadioButton>(&subrack, "SlotButton3"), Qt::LeftButton);
    auto* cards = control<QListWidget>(&subrack, "CardList");
    QTest::mouseClick(cards->viewport(), Qt::LeftButton, {},
                      cards->visualItemRect(cards->item(9)).center());
    saveGrab(&subrack, folder, "sdhlab_subrack.png");
    subrack.hide();

    WrongConfigDialog& verdict = lab.wrongConfig();
    verdict.show();
    saveGrab(&verdict, folder, "sdhlab_wrongconfig.png");
    verdict.hide();

    PayloadWindow& payload = lab.payload();
    payload.show();
    QTest::mouseClick(control<QRadioButton>(&payload, "ElementButton25"), Qt::LeftButton);
    saveGrab(&payload, folder, "sdhlab_payload.png");
    payload.hide();
    return 0;
}
