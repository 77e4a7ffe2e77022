// Captures the lab's menu and its two viewers, for the README and for a look at every
// window's layout: the menu at start, the menu with the gate open, the instructions, the
// appearance photograph, the admission test's introduction, a question and its results, the
// emulator's windows: the stations and the choice dialogs, the subrack and payload tables and
// the verdict box, the TU-12 allocation and its "Error!", the configuration check's "Error!"
// and the connection scheme.
#include "admission/admissionwindow.h"
#include "emulator/allocationwindow.h"
#include "emulator/payloadwindow.h"
#include "emulator/porterrordialog.h"
#include "emulator/stationswindow.h"
#include "emulator/subrackwindow.h"
#include "emulator/wrongconfigdialog.h"
#include "platform/messagerecorder.h"
#include "platform/random.h"
#include "platform/testing/lookup.h"
#include "platform/testing/modal.h"
#include "platform/testing/windowshots.h"
#include "shell/appearancewindow.h"
#include "shell/guidewindow.h"
#include "shell/lab.h"
#include "shell/labmenuwindow.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

using platform::testing::control;
using platform::testing::ModalWatch;
using platform::testing::saveGrab;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString folder = platform::testing::shotsFolder(argc, argv);
    platform::MessageRecorder messages;

    // Variant 1, whose last question has the longest choices.
    for (std::uint32_t seed = 1;; ++seed) {
        platform::Random::seed(seed);
        if (platform::Random::between(1, 2) == 1) {
            platform::Random::useFixedSeed(seed);
            break;
        }
    }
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

    AdmissionWindow& admission = lab.admission();
    QTest::mouseClick(control<QPushButton>(&menu, "AdmissionButton"), Qt::LeftButton);
    saveGrab(&admission, folder, "sdhlab_admission.png");
    QTest::mouseClick(control<QPushButton>(&admission, "StartButton"), Qt::LeftButton);
    // Right answers up to the last question, whose second choice is picked.
    const auto pick = [&](int choice) {
        const QByteArray name = "RadioButton" + QByteArray::number(choice);
        QTest::mouseClick(control<QRadioButton>(&admission, name.constData()), Qt::LeftButton);
    };
    const QList<int> keys{4, 2, 4, 3, 1, 2, 1, 2, 3};
    for (int key : keys) {
        pick(key);
        QTest::mouseClick(control<QPushButton>(&admission, "AnswerButton"), Qt::LeftButton);
    }
    pick(2);
    saveGrab(&admission, folder, "sdhlab_admission_question.png");
    QTest::mouseClick(control<QPushButton>(&admission, "AnswerButton"), Qt::LeftButton);
    saveGrab(&admission, folder, "sdhlab_admission_passed.png");

    // A failed attempt, in a window of its own: the first choice every time.
    AdmissionWindow failing;
    failing.showAdmission();
    QTest::mouseClick(control<QPushButton>(&failing, "StartButton"), Qt::LeftButton);
    saveGrab(&failing, folder, "sdhlab_admission_first.png");
    for (int i = 0; i < 10; ++i) {
        QTest::mouseClick(control<QRadioButton>(&failing, "RadioButton1"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(&failing, "AnswerButton"), Qt::LeftButton);
    }
    saveGrab(&failing, folder, "sdhlab_admission_failed.png");
    // The way into the emulator: the station selected, its applications, the tables.
    StationsWindow& stations = lab.stations();
    auto* station = control<QListWidget>(&stations, "StationList");
    QTest::mouseClick(station->viewport(), Qt::LeftButton, {},
                      station->visualItemRect(station->item(0)).center());
    saveGrab(&stations, folder, "sdhlab_stations.png");
    auto choose = [&](QWidget* dialog, const char* list, int row, const char* shot) {
        control<QListWidget>(dialog, list)->setCurrentRow(row);
        saveGrab(dialog, folder, shot);
    };
    {
        ModalWatch appChoice(QStringLiteral("AppChoiceDialog"), [&](QWidget* dialog) {
            choose(dialog, "ApplicationList", 1, "sdhlab_app_choice.png");
            QTest::mouseClick(control(dialog, "OkButton"), Qt::LeftButton);
        });
        ModalWatch tableChoice(QStringLiteral("TableChoiceDialog"), [&](QWidget* dialog) {
            choose(dialog, "TableList", 1, "sdhlab_table_choice.png");
            QTest::mouseClick(control(dialog, "CancelButton"), Qt::LeftButton);
        });
        control<QAction>(&stations, "ApplicationChoiceAction")->trigger();
    }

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
            QTest::mouseClick(control(window, "OkButton"), Qt::LeftButton); // writes the links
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

    // The scheme button: first with the subrack still empty, then with it as required; the
    // scheme with the attenuator stepped up to 22 dB, where the test set shows "BIT".
    {
        ModalWatch watch(QStringLiteral("PortErrorDialog"), [&](QWidget* window) {
            saveGrab(window, folder, "sdhlab_check_error.png");
            static_cast<QDialog*>(window)->accept();
        });
        QTest::mouseClick(control<QPushButton>(&menu, "SchemeButton"), Qt::LeftButton);
    }
    for (int slot : {1, 7, 8})
        config.slotCard[slot] = QStringLiteral("Assigned Card");
    config.slotCard[3] = QStringLiteral("21x2M Trib");
    config.slotCard[5] = config.slotCard[9] = QStringLiteral("S-1.1 Agg");
    {
        ModalWatch watch(QStringLiteral("SchemeWindow"), [&](QWidget* window) {
            for (int step = 0; step < 22; ++step)
                QTest::mouseClick(control(window, "SpinUpButton"), Qt::LeftButton);
            saveGrab(window, folder, "sdhlab_scheme.png");
            static_cast<QDialog*>(window)->accept();
        });
        QTest::mouseClick(control<QPushButton>(&menu, "SchemeButton"), Qt::LeftButton);
    }
    return platform::testing::shotsExitCode(); // fails on a cut text
}
