/*
 * Creates every window of the program and joins them by signals, so that the windows shown here
 * need not know each other. One configuration object, m_config, is handed to the windows that edit
 * or use it and to the configuration check. Control starts at the menu and passes to the guide,
 * the admission test, the check or the stations window; from the stations it descends through the
 * application choice to the subrack or to the table choice and its windows. All windows must exist
 * before the wiring, and the menu is shown only after it.
 */
#include "shell/lab.h"

#include "admission/admissionwindow.h"
#include "emulator/allocationwindow.h"
#include "emulator/appchoicedialog.h"
#include "emulator/configurationcheck.h"
#include "emulator/payloadwindow.h"
#include "emulator/porterrordialog.h"
#include "emulator/schemewindow.h"
#include "emulator/stationswindow.h"
#include "emulator/subrackwindow.h"
#include "emulator/tablechoicedialog.h"
#include "emulator/wrongconfigdialog.h"
#include "platform/desktoprules.h"
#include "platform/guard.h"
#include "platform/windows.h"
#include "shell/appearancewindow.h"
#include "shell/guidewindow.h"
#include "shell/labmenuwindow.h"

#include <QApplication>

Lab::Lab() {
    // Only the menu ends the program: windows that hide on close, or the menu hidden behind
    // another window, must not end it on the way.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installDesktopRules();

    // Every window once, in the lab's order: each one's set-up runs as it is made.
    m_menu = std::make_unique<LabMenuWindow>();
    m_guide = std::make_unique<GuideWindow>();
    m_tableChoice = std::make_unique<TableChoiceDialog>();
    // SubrackWindow keeps a reference to m_config, so its picks are at once visible to whatever
    // reads m_config next.
    m_subrack = std::make_unique<SubrackWindow>(m_config);
    m_stations = std::make_unique<StationsWindow>();
    m_payload = std::make_unique<PayloadWindow>(m_config);
    m_appChoice = std::make_unique<AppChoiceDialog>();
    m_wrongConfig = std::make_unique<WrongConfigDialog>();
    m_allocation = std::make_unique<AllocationWindow>(m_config);
    m_scheme = std::make_unique<SchemeWindow>(m_config);
    m_appearance = std::make_unique<AppearanceWindow>();
    // Two separate error dialogs: this one serves the allocation window's portError, the next one
    // the configuration check.
    m_allocationError = std::make_unique<PortErrorDialog>(PortErrorDialog::Instance::Allocation);
    m_checkError = std::make_unique<PortErrorDialog>(PortErrorDialog::Instance::Check);
    m_admission = std::make_unique<AdmissionWindow>();

    // The receiving window is the connection's context object, so Qt drops the connection when
    // either window is destroyed.
    QObject::connect(m_menu.get(), &LabMenuWindow::instructionsRequested, m_guide.get(),
                     platform::guarded([this] { m_guide->showGuide(); }));
    wireAdmission();
    wireEmulator();
    // With quitting on the last closed window switched off above, this link is what lets closing
    // the menu end the program.
    platform::endProgramWhen(m_menu.get(), &LabMenuWindow::closed);
    m_menu->show();
}

// Defined here because destroying the unique_ptr members needs the complete window types, which
// the includes above supply.
Lab::~Lab() = default;

void Lab::wireAdmission() {
    // The admission test drew its variant at creation; passing opens the emulator's gate.
    m_menu->setVariantText(QString::number(m_admission->run().variant()));
    QObject::connect(m_menu.get(), &LabMenuWindow::admissionRequested, m_admission.get(),
                     platform::guarded([this] { m_admission->showAdmission(); }));
    QObject::connect(m_admission.get(), &AdmissionWindow::passed, m_menu.get(),
                     platform::guarded([this] { m_menu->enableEmulator(); }));
    QObject::connect(m_admission.get(), &AdmissionWindow::closed, m_menu.get(),
                     platform::guarded([this] { m_menu->showMenu(); }));
}

void Lab::wireEmulator() {
    // The subrack window was made before its verdict dialog, so the dialog is passed in
    // afterwards; without it Ok throws.
    m_subrack->setVerdictDialog(*m_wrongConfig);
    QObject::connect(m_subrack.get(), &SubrackWindow::appearanceRequested, m_appearance.get(),
                     platform::guarded([this] { m_appearance->showAppearance(m_subrack.get()); }));

    // The stations window in place of the menu, and from it the nested modal windows, each
    // opened from the one before and back when it closes.
    QObject::connect(m_menu.get(), &LabMenuWindow::emulatorRequested, m_stations.get(),
                     platform::guarded([this] { m_stations->showStations(); }));
    QObject::connect(m_stations.get(), &StationsWindow::closed, m_menu.get(),
                     platform::guarded([this] { m_menu->showMenu(); }));
    // Sender and receiver live in one thread, so the handler runs inside the emit. Each openModal
    // below therefore returns before its signal does, and control unwinds one window at a time:
    // closing the subrack returns to the application choice, and closing that returns to the
    // stations.
    QObject::connect(m_stations.get(), &StationsWindow::applicationChoiceRequested,
                     m_appChoice.get(), platform::guarded([this] { m_appChoice->openModal(); }));
    QObject::connect(m_appChoice.get(), &AppChoiceDialog::equipmentRequested, m_subrack.get(),
                     platform::guarded([this] { m_subrack->openModal(); }));
    QObject::connect(m_appChoice.get(), &AppChoiceDialog::connectionRequested, m_tableChoice.get(),
                     platform::guarded([this] { m_tableChoice->openModal(); }));
    // The table choice dialog is still open underneath while this window runs, and accepts itself
    // afterwards.
    QObject::connect(m_tableChoice.get(), &TableChoiceDialog::payloadRequested, m_payload.get(),
                     platform::guarded([this] { m_payload->openModal(); }));
    QObject::connect(m_tableChoice.get(), &TableChoiceDialog::allocationRequested,
                     m_allocation.get(), platform::guarded([this] { m_allocation->openModal(); }));
    QObject::connect(m_allocation.get(), &AllocationWindow::portError, m_allocationError.get(),
                     platform::guarded([this](const QString& message) {
                         m_allocationError->showMessage(message);
                     }));
    // The configuration is read when the request arrives, so each check judges the picks made up
    // to that moment.
    QObject::connect(
        m_menu.get(), &LabMenuWindow::schemeRequested, m_scheme.get(),
        platform::guarded([this] { runConfigurationCheck(m_config, *m_checkError, *m_scheme); }));
}
