#pragma once

#include <QWidget>

class QLabel;

// The photograph of the equipped subrack, stretched over the window. Closing only hides it.
class AppearanceWindow : public QWidget {
    Q_OBJECT
public:
    explicit AppearanceWindow(QWidget* parent = nullptr);

    // Shows the window beside whatever is open. Called from a modal window, pass that window
    // as `owner`: a modal window blocks every window it does not own. The owner must
    // outlive this window, as the lab's earlier-made windows do.
    void showAppearance(QWidget* owner = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_picture = nullptr;
};
