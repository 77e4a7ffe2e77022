#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
struct SheetTable;
struct StudentRecord;

namespace platform {
class EffectButton;
}

// One of the three self-check sheets: ten questions on two pages of five, three answer boxes
// each. A page passes when its five right boxes and none of its wrong ones are ticked; every
// check is counted in the student record. The student cannot close the sheet: the only way
// out is page 2's back-to-theory button after a right check.
class SectionSheet : public QWidget {
    Q_OBJECT
public:
    // `sheet` is 1, 2 or 3.
    SectionSheet(int sheet, StudentRecord& record, QWidget* parent = nullptr);

    int number() const;

    // Shown by the theory at the sheet's step: visible and in front, without blocking.
    void openSheet();
    // Closes the sheet on the way back to the theory: the one close it takes.
    void closeSheet();

    // The re-evaluation of the page buttons: forward and back-to-theory buttons hidden,
    // window maximised, each check button enabled only while a box of its page is ticked.
    void formCreate();

    void setVisible(bool visible) override;

Q_SIGNALS:
    // Page 2's back-to-theory button: the theory takes the student back.
    void backToTheory(int sheet);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QFrame* buildPage(int page, QWidget* stage);
    void printPages();
    void layOut();
    void checkPage(int page);
    void turnToPage2();
    bool ticked(int box) const;
    bool anyTicked(int page) const;

    const SheetTable& m_table;
    StudentRecord& m_record;
    std::array<QFrame*, 2> m_pages{};
    std::array<QLabel*, 2> m_backgrounds{};
    // CheckBox1 to CheckBox30, by number - 1.
    std::array<QCheckBox*, 30> m_boxes{};
    std::array<QLabel*, 10> m_labels{};
    // Thin rules between the questions, four a page.
    std::array<QFrame*, 8> m_rules{};
    std::array<platform::EffectButton*, 2> m_checkButtons{};
    // Page 1's forward button and page 2's back-to-theory button.
    std::array<platform::EffectButton*, 2> m_onwardButtons{};
    bool m_leaving = false;
    bool m_printed = false;
};
