#include "shell/course.h"

#include "platform/messages.h"
#include "platform/windows.h"
#include "shell/menuwindow.h"

#include <QCoreApplication>

Course::Course() {
    platform::setApplicationTitle(QStringLiteral("Маком-МХ"));

    m_menu = std::make_unique<MenuWindow>(m_record, m_results);

    // The program ends with its main window, whatever other window is still open.
    platform::endProgramWhen(m_menu.get(), &MenuWindow::closed);
    m_menu->show();
}

Course::~Course() = default;
