/*
 * Walks one attempt through the bank's questions: start() resets it, choose() stores a pattern,
 * and answer() scores that pattern against the key and steps on.
 */
#include "admission/admissionrun.h"

QString AdmissionRun::choicePattern(int choiceIndex) {
    // An index outside 0 to 3 leaves "0000".
    QString pattern(AdmissionBank::ChoiceCount, QLatin1Char('0'));
    if (choiceIndex >= 0 && choiceIndex < AdmissionBank::ChoiceCount)
        pattern[choiceIndex] = QLatin1Char('1');
    return pattern;
}

void AdmissionRun::start(int variant, AdmissionBank& bank) {
    m_variant = variant;
    m_questionIndex = 0;
    m_right = 0;
    m_wrong = 0;
    m_choices.fill(QString());
    bank.loadVariant(variant);
}

void AdmissionRun::choose(int choiceIndex) {
    if (!finished())
        m_choices[size_t(m_questionIndex)] = choicePattern(choiceIndex);
}

void AdmissionRun::answer(const AdmissionBank& bank) {
    if (finished() || !hasChoice())
        return;
    if (m_choices[size_t(m_questionIndex)] == bank.key(m_questionIndex))
        ++m_right;
    else
        ++m_wrong;
    // The count just raised may have ended the attempt; the index then stays on the last question,
    // within m_choices.
    if (!finished())
        ++m_questionIndex;
}

QString AdmissionRun::recordedChoice(int questionIndex) const {
    if (questionIndex < 0 || questionIndex >= AdmissionBank::QuestionCount)
        return {};
    return m_choices[size_t(questionIndex)];
}
