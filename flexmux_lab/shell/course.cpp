#include "shell/course.h"

#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "sheets/sectionsheet.h"
#include "shell/menuwindow.h"
#include "study/introwindow.h"
#include "study/theorywindow.h"

#include <QCoreApplication>

Course::Course() {
    platform::setApplicationTitle(QStringLiteral("Маком-МХ"));

    m_menu = std::make_unique<MenuWindow>(m_record, m_results);
    m_theory = std::make_unique<TheoryWindow>(*m_menu);
    m_intro = std::make_unique<IntroWindow>(*m_menu);
    for (int n = 1; n <= 3; ++n)
        m_sheets[size_t(n - 1)] = std::make_unique<SectionSheet>(n, m_record);

    QObject::connect(m_menu.get(), &MenuWindow::sectionRequested, m_intro.get(),
                     platform::guarded([this](MenuWindow::Section section) {
                         if (section == MenuWindow::Section::Introduction)
                             m_intro->openIntro();
                     }));
    QObject::connect(m_menu.get(), &MenuWindow::sectionRequested, m_theory.get(),
                     platform::guarded([this](MenuWindow::Section section) {
                         if (section == MenuWindow::Section::Theory)
                             m_theory->openTheory();
                     }));
    // The theory opens each sheet at its step and takes the student back when it is passed.
    QObject::connect(m_theory.get(), &TheoryWindow::sheetRequested, m_theory.get(),
                     platform::guarded([this](int sheet) { this->sheet(sheet).openSheet(); }));
    QObject::connect(m_theory.get(), &TheoryWindow::sheetLeft, m_theory.get(),
                     platform::guarded([this](int sheet) { this->sheet(sheet).closeSheet(); }));
    for (auto& sheet : m_sheets)
        QObject::connect(sheet.get(), &SectionSheet::backToTheory, m_theory.get(),
                         platform::guarded([this](int n) { m_theory->returnFromSheet(n); }));

    // The program ends with its main window, whatever other window is still open.
    platform::endProgramWhen(m_menu.get(), &MenuWindow::closed);
    m_menu->show();
}

Course::~Course() = default;
