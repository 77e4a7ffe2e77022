#include "shell/course.h"

#include "platform/guard.h"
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

void Course::onSectionRequested(MenuWindow::Section section, std::function<void()> open) {
    QObject::connect(
        m_menu.get(), &MenuWindow::sectionRequested, m_menu.get(),
        platform::guarded([section, open = std::move(open)](MenuWindow::Section asked) {
            if (asked == section)
                open();
        }));
}
