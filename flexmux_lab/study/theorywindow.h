#pragma once

#include "study/theorysteps.h"

#include <QWidget>

#include <array>

class MenuWindow;
class QFrame;
class QLabel;

namespace platform {
class EffectButton;
class PageView;
} // namespace platform

// The theory: thirteen steps of pictures and pages in four topics, walked with the arrows or
// entered at a topic's start with its tab. Three steps open the self-check sheets on the first
// arrival; the way back to the menu is offered once the third sheet has been passed. The step
// and the arrivals are kept between visits; the close box only hides the window.
class TheoryWindow : public QWidget {
    Q_OBJECT
public:
    explicit TheoryWindow(MenuWindow& menu, QWidget* parent = nullptr);

    // Opening from the menu: visible and in front, beside the menu, at the step left.
    void openTheory();

    // Shows step `n` as the step table has it; any other number does nothing.
    void knop(int n);
    // The sheet steps 3, 11 and 13: the sheet on the first arrival, the step's page later.
    void vp();
    void vt();
    void re();
    // A sheet was passed and left through its back-to-theory button.
    void returnFromSheet(int sheet);

    int theoryStep() const { return m_theoryStep; }
    // Arrivals at the step of sheet 1, 2 or 3 since start.
    int sheetVisits(int sheet) const { return m_sheetVisits.at(size_t(sheet - 1)); }

    void setVisible(bool visible) override;

Q_SIGNALS:
    // The first arrival at a sheet step: the sheet is to be shown over the theory.
    void sheetRequested(int sheet);
    // On the way back from a sheet: the sheet is to be closed.
    void sheetLeft(int sheet);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPanels(QWidget* stage);
    void buildButtons(QWidget* stage);
    void makeBrowsers();
    void sheetStep(int sheet);
    void showDisplay(const TheoryDisplay& display);
    void step(int by);
    void leave();
    void readAhead();

    MenuWindow& m_menu;
    int m_theoryStep = 1;
    std::array<int, 3> m_sheetVisits{};
    bool m_shown = false;

    QLabel* m_background = nullptr;
    // By TheoryPanel.
    std::array<QFrame*, 4> m_panels{};
    std::array<QLabel*, 4> m_pictures{};             // null where a panel has none
    std::array<platform::PageView*, 4> m_browsers{}; // made at the first showing
    QString m_generalPage; // empty: the set-up stopped before navigating to it
    std::array<platform::EffectButton*, 4> m_tabs{};
    platform::EffectButton* m_next = nullptr;
    platform::EffectButton* m_back = nullptr;
    platform::EffectButton* m_menuButton = nullptr;
};
