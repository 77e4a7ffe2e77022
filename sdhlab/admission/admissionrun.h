#pragma once

#include "admission/admissionbank.h"

#include <array>
#include <QString>

// The state of one admission attempt: the variant, the question on screen, the counts of
// right and wrong answers, and the choice recorded for each question as a four-character
// pattern ("0010": choice 3). One for the whole program; hiding the window keeps it.
class AdmissionRun {
public:
    static constexpr int PassMark = 8;

    // The pattern of 0-based choice `choiceIndex`: "1000", "0100", "0010" or "0001".
    static QString choicePattern(int choiceIndex);

    // A new attempt at `variant` (1 or 2): first question, both counts 0, nothing chosen;
    // the variant is loaded into the bank's working tables.
    void start(int variant, AdmissionBank& bank);

    // Records a choice (0 to 3) for the question on screen; a later one replaces it.
    void choose(int choiceIndex);
    bool hasChoice() const { return !m_choices[size_t(m_questionIndex)].isEmpty(); }

    // Scores the recorded choice of the question on screen against its key, as strings,
    // and moves to the next question unless that was the last. Does nothing without a
    // choice or once the attempt is over.
    void answer(const AdmissionBank& bank);

    int variant() const { return m_variant; }
    // 0-based; its number on screen is one more.
    int questionIndex() const { return m_questionIndex; }
    int rightCount() const { return m_right; }
    int wrongCount() const { return m_wrong; }
    QString recordedChoice(int questionIndex) const;

    bool finished() const { return m_right + m_wrong == AdmissionBank::QuestionCount; }
    bool passed() const { return finished() && m_right >= PassMark; }

private:
    int m_variant = 1;
    int m_questionIndex = 0;
    int m_right = 0;
    int m_wrong = 0;
    std::array<QString, AdmissionBank::QuestionCount> m_choices;
};
