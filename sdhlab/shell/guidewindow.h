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

    // The viewer, with the page requested at creation. It is made when the window is first
    // shown, or when asked for here: until then it would only hold memory.
    platform::PageView& browser();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The window system gives the frame after the first showing's resize, and the window
    // moves into it: the resize rule, which reads the frame, runs again then.
    void moveEvent(QMoveEvent* event) override;

private:
    void followFrame();

    QString m_page; // the page asked for at creation
    platform::PageView* m_browser = nullptr;
};
