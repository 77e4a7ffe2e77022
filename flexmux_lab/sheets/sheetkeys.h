#pragma once

#include <QPoint>
#include <QString>

#include <array>

// One question of a self-check sheet: its label as shown ("Вопрос №" and the number on the
// first line, the question on the second), its three answers from left to right and which of
// them is right.
struct SheetQuestion {
    QString label;
    std::array<QString, 3> answers;
    int right = 0; // 0 left, 1 middle, 2 right
};

// A button of a sheet page: designer name and place on the page.
struct SheetButton {
    const char* name;
    QPoint place;
};

// What makes one of the three sheets itself: caption, questions, key and the places of the
// four buttons. Questions 1 to 5 are page 1, 6 to 10 page 2.
struct SheetTable {
    int number = 0;
    QString caption;
    std::array<SheetQuestion, 10> questions;
    SheetButton check1;
    SheetButton forward1;
    SheetButton check2;
    SheetButton back2;
    // The box that also has a grey state (which counts as not ticked); 0 for none.
    int threeStateBox = 0;
};

namespace sheets {

constexpr int SheetCount = 3;
constexpr int QuestionsPerPage = 5;
constexpr int AnswersPerQuestion = 3;

// Sheet 1 "Структурная схема", 2 "Типы соединений", 3 "Описание блоков". Built once on first
// use; any other number is a programming error and throws std::out_of_range.
const SheetTable& sheetTable(int sheet);

// The number in the designer name "CheckBoxN" of a question's answer: page 1 holds
// CheckBox16 to CheckBox30 for questions 1 to 5, page 2 CheckBox1 to CheckBox15 for
// questions 6 to 10, three consecutive boxes per question, left to right.
int answerBox(int question, int answer);

// Page 1 for questions 1 to 5, page 2 for 6 to 10.
constexpr int pageOf(int question) {
    return question <= QuestionsPerPage ? 1 : 2;
}

enum class Verdict {
    Wrong,      // a wrong answer is ticked, whatever else is
    Right,      // the five right answers and nothing else
    Incomplete, // no wrong answer, but a right one missing
};

// The check of a page. `ticked[q][a]`: whether answer a of the page's question q (0 to 4) is
// fully ticked.
using PageTicks = std::array<std::array<bool, AnswersPerQuestion>, QuestionsPerPage>;
Verdict judgePage(const SheetTable& sheet, int page, const PageTicks& ticked);

} // namespace sheets
