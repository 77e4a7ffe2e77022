#include "shell/course.h"

#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "shell/menuwindow.h"
#include "task/taskwindow.h"

#include <QCoreApplication>

Course::Course() {
    platform::setApplicationTitle(QStringLiteral("Маком-МХ"));

    m_menu = std::make_unique<MenuWindow>(m_record, m_results);
    m_task = std::make_unique<TaskWindow>();

    QObject::connect(m_menu.get(), &MenuWindow::sectionRequested, m_task.get(),
                     platform::guarded([this](MenuWindow::Section section) {
                         if (section == MenuWindow::Section::Task)
                             m_task->showTask();
                     }));
    QObject::connect(m_task.get(), &TaskWindow::left, m_menu.get(), platform::guarded([this] {
                         m_menu->showMenu();
                         m_menu->completeSection(MenuWindow::Section::Task);
                     }));

    // The program ends with its main window, whatever other window is still open.
    platform::endProgramWhen(m_menu.get(), &MenuWindow::closed);
    m_menu->show();
}

Course::~Course() = default;
