#include "shell/lab.h"

#include "admission/admissionwindow.h"
#include "emulator/payloadwindow.h"
#include "emulator/subrackwindow.h"
#include "emulator/wrongconfigdialog.h"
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

    // Every window once, in the lab's order: each one's set-up runs as it is made.
    m_menu = std::make_unique<LabMenuWindow>();
    m_guide = std::make_unique<GuideWindow>();
    m_subrack = std::make_unique<SubrackWindow>(m_config);
    m_payload = std::make_unique<PayloadWindow>(m_config);
    m_wrongConfig = std::make_unique<WrongConfigDialog>();
    m_appearance = std::make_unique<AppearanceWindow>();
    m_admission = std::make_unique<AdmissionWindow>();

    QObject::connect(m_menu.get(), &LabMenuWindow::instructionsRequested, m_guide.get(),
                     platform::guarded([this] { m_guide->showGuide(); }));
    wireAdmission();
    wireEmulator();
    platform::endProgramWhen(m_menu.get(), &LabMenuWindow::closed);
    m_menu->show();
}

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
    m_subrack->setVerdictDialog(*m_wrongConfig);
    QObject::connect(m_subrack.get(), &SubrackWindow::appearanceRequested, m_appearance.get(),
                     platform::guarded([this] { m_appearance->showAppearance(m_subrack.get()); }));
}
