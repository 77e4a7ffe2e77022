#pragma once

#include <QWidget>

class MenuWindow;
class QLabel;

namespace platform {
class EffectButton;
class PageView;
} // namespace platform

// The introduction: four pages beside the program, chosen with four tabs. The way back to the
// menu, which marks the introduction done, is offered once the certification page has been
// opened. The close box only hides the window.
class IntroWindow : public QWidget {
    Q_OBJECT
public:
    explicit IntroWindow(MenuWindow& menu, QWidget* parent = nullptr);

    // Opening from the menu: visible and in front, beside the menu, on tab 1's page.
    void openIntro();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void makeBrowser();
    void showPage(const char16_t* page);
    void backToMenu();

    MenuWindow& m_menu;
    QLabel* m_background = nullptr;
    platform::PageView* m_browser = nullptr; // made at the first showing
    platform::EffectButton* m_menuButton = nullptr;
};
