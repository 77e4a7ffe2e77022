// Captures the lab's menu and its two viewers, for the README and for a look at every
// window's layout: the menu at start, the menu with the gate open, the instructions, the
// appearance photograph.
#include "platform/messagerecorder.h"
#include "platform/testing/windowshots.h"
#include "shell/appearancewindow.h"
#include "shell/guidewindow.h"
#include "shell/lab.h"
#include "shell/labmenuwindow.h"

#include <QApplication>
#include <QPushButton>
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
    return 0;
}
