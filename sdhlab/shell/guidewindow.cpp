/*
 * Hosts a page viewer that is created on demand and kept for the life of the window. The page path
 * is fixed in the constructor, while browser() creates the viewer and starts the navigation on its
 * first call only, so later showings keep whatever page it has reached.
 */
#include "shell/guidewindow.h"

#include "platform/pageview.h"
#include "platform/paths.h"
#include "platform/windows.h"

GuideWindow::GuideWindow(QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("GuideWindow"));
    setWindowTitle(QStringLiteral("Методические указания"));
    QPalette palette = this->palette();
    // The system's scroll-bar colour, seen around the page.
    palette.setColor(QPalette::Window, platform::ScrollBarColour);
    setPalette(palette);
    setAutoFillBackground(true);

    // The restored size, centred; the window opens maximised.
    resize(1003, 692);
    platform::centreOnDesktop(this);
    setWindowState(Qt::WindowMaximized);

    // The page is asked for now, in the working directory of the start.
    m_page = platform::workingPath(QStringLiteral("\\html\\metod.htm"));
}

void GuideWindow::showGuide() {
    platform::bringToFront(this);
}

platform::PageView& GuideWindow::browser() {
    if (!m_browser) {
        m_browser = new platform::PageView(this);
        m_browser->setObjectName(QStringLiteral("Browser"));
        m_browser->setGeometry(0, 0, 1001, 687);
        // Resize events that came before the viewer existed were ignored, so its size is brought
        // up to date here; the position 0, 0 stays.
        followFrame();
        m_browser->navigateLater(m_page);
        // A child created while its parent is being shown does not appear by itself.
        m_browser->show();
    }
    return *m_browser;
}

void GuideWindow::showEvent(QShowEvent* event) {
    browser();
    QWidget::showEvent(event);
}

void GuideWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    followFrame();
}

void GuideWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    followFrame();
}

void GuideWindow::followFrame() {
    // Events can arrive before browser() has made the viewer.
    if (!m_browser)
        return;
    const QSize outer = frameGeometry().size();
    // An outer frame of 1020 by 720 gives a viewer of 1010 by 697.
    m_browser->resize(std::max(0, outer.width() - 10), std::max(0, outer.height() - 23));
}
