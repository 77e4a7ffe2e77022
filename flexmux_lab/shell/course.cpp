#include "shell/course.h"

#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "sheets/sectionsheet.h"
#include "shell/menuwindow.h"

#include <QCoreApplication>

Course::Course() {
    platform::setApplicationTitle(QStringLiteral("Маком-МХ"));

    m_menu = std::make_unique<MenuWindow>(m_record, m_results);
    for (int n = 1; n <= 3; ++n)
        m_sheets[size_t(n - 1)] = std::make_unique<SectionSheet>(n, m_record);
    for (auto& sheet : m_sheets)
        QObject::connect(sheet.get(), &SectionSheet::backToTheory, sheet.get(),
                         platform::guarded([s = sheet.get()] { s->closeSheet(); }));

    // The program ends with its main window, whatever other window is still open.
    platform::endProgramWhen(m_menu.get(), &MenuWindow::closed);
    m_menu->show();
}

Course::~Course() = default;
