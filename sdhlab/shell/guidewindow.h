#pragma once

#include <QWidget>

namespace platform {
class PageView;
}

// The methodical instructions: one page, requested once at start-up, so that a link the
// student followed is still there at the next opening. Closing only hides the window.
class GuideWindow : public QWidget {
    Q_OBJECT
public:
    explicit GuideWindow(QWidget* parent = nullptr);

    // Shows the window, or brings it to the front when it is already open.
    void showGuide();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    platform::PageView* m_browser = nullptr;
};
