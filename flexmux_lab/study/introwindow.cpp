/*
 * Shows four pages in one viewer under a row of tab buttons. A tab's click ends in showPage, which
 * makes the viewer if there is none yet and gives it a path built by programPath. The last tab
 * also reveals the hidden button that closes the window and reports the section to the menu.
 * Viewer and background picture are made at the first showing, not in the constructor.
 */
#include "study/introwindow.h"

#include "platform/effectbutton.h"
#include "platform/guard.h"
#include "platform/pageview.h"
#include "platform/paths.h"
#include "platform/windows.h"
#include "shell/menuwindow.h"

#include <QLabel>

#include <array>

using platform::EffectButton;
using platform::guarded;

namespace {

struct Tab {
    const char* name;
    const char16_t* words;
    QRect place;
    const char16_t* page;
};

// Order matters: openIntro starts on the first row, and a click on the last row's tab reveals the
// menu button.
const std::array<Tab, 4> Tabs{{
    {"EffectButton4", u"Предисловие", {24, 8, 145, 25}, u"html\\Vved1.htm"},
    {"EffectButton1", u"Цель работы", {176, 8, 145, 25}, u"html\\Vved2.htm"},
    {"EffectButton2", u"Основные термины и понятия", {328, 8, 305, 25}, u"html\\Vved.htm"},
    {"EffectButton5", u"Аттестация", {640, 8, 153, 25}, u"html\\Sertif.htm"},
}};

} // namespace

IntroWindow::IntroWindow(MenuWindow& menu, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_menu(menu) {
    setObjectName(QStringLiteral("IntroWindow"));
    setWindowTitle(QStringLiteral("Form9"));
    setFixedSize(825, 569);

    m_background = new QLabel(this);
    m_background->setObjectName(QStringLiteral("Image1"));
    m_background->setGeometry(0, 0, 825, 569);

    for (const Tab& tab : Tabs) {
        auto* button = new EffectButton(QString::fromUtf16(tab.words), this);
        button->setObjectName(QLatin1String(tab.name));
        button->setGeometry(tab.place);
        // Compares addresses, so the loop must take rows by reference; a copy would never equal
        // the table's last element.
        const bool last = &tab == &Tabs.back();
        connect(button, &EffectButton::clicked, this, guarded([this, page = tab.page, last] {
                    if (last)
                        m_menuButton->show();
                    showPage(page);
                }));
    }
    m_menuButton = new EffectButton(QStringLiteral("Меню"), this);
    m_menuButton->setObjectName(QStringLiteral("EffectButton3"));
    m_menuButton->setGeometry(704, 512, 89, 33);
    connect(m_menuButton, &EffectButton::clicked, this, guarded([this] { backToMenu(); }));

    // Creation set-up.
    setWindowTitle(QStringLiteral("Введение"));
    m_menuButton->hide();
    move(0, 0);
}

// Does not hide the menu button again: once revealed, it stays for later openings.
void IntroWindow::openIntro() {
    platform::bringToFront(this);
    showPage(Tabs[0].page);
}

void IntroWindow::makeBrowser() {
    if (m_browser)
        return;
    m_browser = new platform::PageView(this);
    m_browser->setObjectName(QStringLiteral("WebBrowser1"));
    m_browser->setGeometry(24, 40, 777, 465);
    // The order of the two calls counts: the viewer goes to the bottom, then the background goes
    // beneath it, so the buttons stay on top of both.
    m_browser->lower();
    m_background->lower();
    // A child added to a window already visible stays hidden until it is shown explicitly.
    m_browser->show();
}

void IntroWindow::showPage(const char16_t* page) {
    makeBrowser();
    m_browser->navigate(platform::programPath(QString::fromUtf16(page)));
}

void IntroWindow::backToMenu() {
    close();
    m_menu.showMenu();
    m_menu.completeSection(MenuWindow::Section::Introduction);
}

void IntroWindow::showEvent(QShowEvent* event) {
    // The background and the page viewer wait for the first opening: start-up need not
    // decode or make them.
    makeBrowser();
    if (m_background->pixmap().isNull())
        m_background->setPixmap(QPixmap(QStringLiteral(":/study/intro.png")));
    QWidget::showEvent(event);
}
