// Captures the lab's menu and its two viewers, for the README and for a look at every
// window's layout: the menu at start, the menu with the gate open, the instructions, the
// appearance photograph.
#include "emulator/allocationwindow.h"
#include "emulator/porterrordialog.h"
#include "platform/messagerecorder.h"
#include "platform/testing/modal.h"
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
using platform::testing::ModalWatch;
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

    // The TU-12 allocation with the two connections of the lab set, and its "Error!" dialog.
    EmulatorConfig& config = lab.config();
    config.ports[3] = {true, QStringLiteral("1.6.1"), QStringLiteral("D/I bidir unp W")};
    config.ports[21] = {true, QStringLiteral("1.6.1"), QStringLiteral("D/I bidir unp E")};
    config.ports[12].equipped = true;
    {
        ModalWatch watch(QStringLiteral("AllocationWindow"), [&](QWidget* window) {
            QTest::mouseClick(control(window, "NextButton"), Qt::LeftButton);
            QTest::mouseClick(control(window, "Tu12Button3"), Qt::LeftButton);
            saveGrab(window, folder, "sdhlab_allocation.png");
            static_cast<QDialog*>(window)->reject();
        });
        lab.allocation().openModal();
    }
    {
        ModalWatch watch(QStringLiteral("PortErrorDialog"), [&](QWidget* window) {
            saveGrab(window, folder, "sdhlab_allocation_error.png");
            static_cast<QDialog*>(window)->accept();
        });
        lab.allocationError().showMessage(
            QStringLiteral("Choose different directions for connections"));
    }
    return 0;
}
