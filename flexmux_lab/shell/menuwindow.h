#pragma once

#include <array>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class ResultsFile;
struct StudentRecord;

namespace platform {
class EffectButton;
class PageView;
} // namespace platform

// The course's main window: title panel, registration, the five section buttons that
// appear as the sections are completed, help with literature and credits, exit.
class MenuWindow : public QWidget {
    Q_OBJECT
public:
    enum class Section { Introduction, Theory, Bench, Task, FinalTest };

    MenuWindow(StudentRecord& record, ResultsFile& results, QWidget* parent = nullptr);

    // Brings the menu back to the front when a section window is left.
    void showMenu();

    // A section was left through its own exit: marks its button as done and reveals the
    // next one. A done picture that cannot be loaded is reported in the error box and
    // stops there; returns whether the mark was set.
    bool completeSection(Section section);

    platform::EffectButton* sectionButton(Section section) const;

Q_SIGNALS:
    // A section button was pressed; the course opens the section's window.
    void sectionRequested(MenuWindow::Section section);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTitlePanel(QWidget* stage);
    void buildHelpPanel(QWidget* stage);
    void registerStudent();
    void openHelp();

    StudentRecord& m_record;
    ResultsFile& m_results;
    std::array<platform::EffectButton*, 5> m_sections{};
    QLabel* m_background = nullptr;
    QFrame* m_titlePanel = nullptr;
    QFrame* m_registrationPanel = nullptr;
    QFrame* m_helpPanel = nullptr;
    QFrame* m_literaturePanel = nullptr;
    platform::PageView* m_literature = nullptr;
    // Fitted when the help panel is first shown: fitting measures their font.
    std::array<QLabel*, 4> m_credits{};
    std::array<QLineEdit*, 3> m_edits{};
};
