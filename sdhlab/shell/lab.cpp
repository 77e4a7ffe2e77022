#include "shell/lab.h"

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

    m_menu = std::make_unique<LabMenuWindow>();
    m_guide = std::make_unique<GuideWindow>();
    m_subrack = std::make_unique<SubrackWindow>(m_config);
    m_payload = std::make_unique<PayloadWindow>(m_config);
    m_wrongConfig = std::make_unique<WrongConfigDialog>();
    m_subrack->setVerdictDialog(*m_wrongConfig);
    m_appearance = std::make_unique<AppearanceWindow>();

    QObject::connect(m_menu.get(), &LabMenuWindow::instructionsRequested, m_guide.get(),
                     platform::guarded([this] { m_guide->showGuide(); }));
    QObject::connect(m_subrack.get(), &SubrackWindow::appearanceRequested, m_appearance.get(),
                     platform::guarded([this] { m_appearance->showAppearance(m_subrack.get()); }));
    platform::endProgramWhen(m_menu.get(), &LabMenuWindow::closed);
    m_menu->show();
}

Lab::~Lab() = default;
