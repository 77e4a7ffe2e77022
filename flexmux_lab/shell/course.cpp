#include "shell/course.h"

#include "bench/loopbackdialog.h"
#include "bench/responsebenchwindow.h"
#include "bench/vfleveldialog.h"
#include "platform/guard.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "shell/menuwindow.h"

#include <QCoreApplication>

Course::Course() {
    platform::setApplicationTitle(QStringLiteral("Маком-МХ"));

    m_menu = std::make_unique<MenuWindow>(m_record, m_results);
    m_bench = std::make_unique<ResponseBenchWindow>();
    m_vfLevel = std::make_unique<VfLevelDialog>(*m_bench);
    m_loopback = std::make_unique<LoopbackDialog>(*m_bench);
    wireBench();

    // The program ends with its main window, whatever other window is still open.
    platform::endProgramWhen(m_menu.get(), &MenuWindow::closed);
    m_menu->show();
}

Course::~Course() = default;

void Course::wireBench() {
    m_bench->useDialogs(*m_loopback, *m_vfLevel);
    QObject::connect(m_menu.get(), &MenuWindow::sectionRequested, m_bench.get(),
                     platform::guarded([this](MenuWindow::Section section) {
                         if (section == MenuWindow::Section::Bench)
                             m_bench->openFromMenu();
                     }));
    QObject::connect(m_bench.get(), &ResponseBenchWindow::exited, m_menu.get(),
                     platform::guarded([this] {
                         m_menu->showMenu();
                         m_menu->completeSection(MenuWindow::Section::Bench);
                     }));
}
