#pragma once

#include <QDialog>

#include <array>

class LoopbackDialog;
class PickList;
class QLabel;
class VfLevelDialog;

namespace platform {
class EffectButton;
class GlowLabel;
} // namespace platform

// The frequency-response bench: the student sets the loopback, a channel, its VF levels and
// the generator level, then reads the level meter at one frequency after another. Shown
// modally from the menu; its two set-up dialogs work beside it.
class ResponseBenchWindow : public QDialog {
    Q_OBJECT
public:
    explicit ResponseBenchWindow(QWidget* parent = nullptr);

    // The set-up dialogs are made after the bench; the bench opens them, reads the loopback
    // dialog's state and writes what they report into its instruction line and marks.
    void useDialogs(LoopbackDialog& loopback, VfLevelDialog& vfLevel);

    // The menu's bench button: clears the lists, the measuring path and the meter, shows
    // the bench modally, and once it has closed hides the loopback mark.
    void openFromMenu();

    bool pathShown() const;

    void setVisible(bool visible) override;

Q_SIGNALS:
    // Left through the exit button, after the bench has closed.
    void exited();

private:
    // The controls and pictures are made when the bench is first needed: most students
    // open it once, and start-up need not wait for it.
    void ensureBuilt();
    void buildSettings(QWidget* stage);
    void buildInstruments(QWidget* stage);
    void buildPath(QWidget* stage);
    void setInstruction(const QString& text);
    // Shows the "Готово" mark of settings row 1 to 4.
    void showMark(int row);
    void showPath();
    void hidePath();

    // The student's steps, in their order.
    void loopbackSet();
    void pickChannel();
    void vfLevelSet();
    void pickLevel();
    void pickFrequency();
    void leave();

    LoopbackDialog* m_loopbackDialog = nullptr;
    VfLevelDialog* m_vfLevelDialog = nullptr;

    platform::GlowLabel* m_instruction = nullptr;
    std::array<platform::GlowLabel*, 4> m_marks{};
    PickList* m_channel = nullptr;
    PickList* m_level = nullptr;
    PickList* m_frequency = nullptr;
    QLabel* m_generatorReadout = nullptr;
    QLabel* m_meterReadout = nullptr;
    std::array<QLabel*, 3> m_path{};
    platform::EffectButton* m_exit = nullptr;
};
