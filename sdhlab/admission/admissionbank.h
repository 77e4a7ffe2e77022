#pragma once

#include <QString>
#include <QStringList>

// The admission test's questions: two fixed variants of ten questions with four choices
// each, and the working tables that hold the loaded variant. A key pattern has four
// characters "0"/"1" with the single "1" at the correct choice ("0100": choice 2); a
// choice is right when its pattern equals the key as a string.
class AdmissionBank {
public:
    static constexpr int VariantCount = 2;
    static constexpr int QuestionCount = 10;
    static constexpr int ChoiceCount = 4;

    // Overwrites all questions, answers and keys with variant 1 or 2; any other number
    // leaves the tables as they are.
    void loadVariant(int variant);

    // Readers of the working tables. `index` is the question's 0-based index (0 to 9),
    // `choiceIndex` the 0-based choice (0 to 3, top to bottom); out of range gives "".
    QString question(int index) const { return m_questions.value(index); }
    QString choice(int index, int choiceIndex) const;
    QString key(int index) const { return m_keys.value(index); }

    // The whole working tables: 10 questions; 40 answers, 4 per question in order
    // (element 4 * index + choice); 10 key patterns.
    const QStringList& questions() const { return m_questions; }
    const QStringList& answers() const { return m_answers; }
    const QStringList& keys() const { return m_keys; }

private:
    QStringList m_questions;
    QStringList m_answers;
    QStringList m_keys;
};
