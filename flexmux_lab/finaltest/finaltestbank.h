#pragma once

#include <QString>

#include <array>
#include <optional>

// One question of the final test. The right answer is held as a text, and an answer is
// right when the caption of the chosen button equals it exactly.
struct BankEntry {
    QString question;
    std::array<QString, 3> answers;
    QString rightAnswer;
};

// The 40 questions of the final test, numbered 1 to 40. Built once on first use,
// read-only afterwards.
class FinalTestBank {
public:
    static constexpr int EntryCount = 40;
    static constexpr int AnswerCount = 3;

    // Entry `number`, 1 to 40; an empty entry for any other number.
    static const BankEntry& entry(int number);

    // Whether the caption of the selected answer button is the right answer of entry
    // `number`: exact, case-sensitive, whole text. No selection is never right.
    static bool isRight(int number, const std::optional<QString>& selectedCaption);
};
