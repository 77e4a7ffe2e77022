#pragma once

#include <QWidget>

class QLabel;

// The photograph of the equipped subrack, stretched over the window. Closing only hides it.
class AppearanceWindow : public QWidget {
    Q_OBJECT
public:
    explicit AppearanceWindow(QWidget* parent = nullptr);

    // Shows the window beside whatever is open. Called from a modal window, pass that window
    // as `modal`, or the modal window would block this one.
    void showAppearance(QWidget* modal = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The window system gives the frame after the first showing's resize, and the window
    // moves into it: the resize rule, which reads the frame, runs again then.
    void moveEvent(QMoveEvent* event) override;

private:
    void followFrame();

    QLabel* m_picture = nullptr;
};
