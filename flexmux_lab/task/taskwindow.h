#pragma once

#include "task/tasktables.h"

#include <array>
#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QGroupBox;

namespace platform {
class EffectButton;
}

// The configuration task: a load drawn from six variants, seven unit counts to enter, and a
// check against the variant's right counts. Every activation of the window (shown from the
// menu, or come back to from another window of the course) is a fresh set-up with a new
// variant; the return from its own message boxes is not.
class TaskWindow : public QWidget {
    Q_OBJECT
public:
    explicit TaskWindow(QWidget* parent = nullptr);

    // Makes the window visible and brings it up; the menu stays usable.
    void showTask();

    int taskVariant() const { return m_taskVariant; }

Q_SIGNALS:
    // The exit button closed the window: the task is done.
    void left();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setUp();
    void check();
    void leave();
    void resetBoxes();

    std::array<QGroupBox*, 3> m_groups{};
    std::array<QLabel*, 3> m_load{};
    std::array<QLineEdit*, UnitCount> m_boxes{};
    platform::EffectButton* m_check = nullptr;
    platform::EffectButton* m_exit = nullptr;
    int m_taskVariant = 1;
    QList<QLabel*> m_fitted; // texts shrunk to their boxes when first shown
    bool m_shownOnce = false;
};
