/*
 * Splits text into words and picks out those whose letters belong to the wrong alphabet. wordsOf()
 * feeds the mixed-script checks, while lookAlikesOf() cuts its own tokens, because it needs
 * hyphenated names whole, and compares them after latinToCyrillic(). The lists of finds keep the
 * order of first appearance.
 */
#include "platform/testing/words.h"

#include <QRegularExpression>

#include <algorithm>

namespace platform::testing {

QStringList wordsOf(const QString& text) {
    QStringList words;
    QString word;
    // The added space ends the last word; without it a word at the very end of the text would be
    // lost.
    for (const QChar c : text + QLatin1Char(' ')) {
        if (c.isLetterOrNumber() || c.isMark()) {
            word += c;
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    return words;
}

bool hasScript(const QString& word, QChar::Script script) {
    return std::any_of(word.begin(), word.end(),
                       [script](QChar c) { return c.script() == script; });
}

bool lettersAreOfScript(const QString& token, QChar::Script script) {
    // An empty token, or one of digits alone, passes.
    return std::all_of(token.begin(), token.end(),
                       [script](QChar c) { return !c.isLetter() || c.script() == script; });
}

bool mixesLatinAndCyrillic(const QString& word) {
    return hasScript(word, QChar::Script_Latin) && hasScript(word, QChar::Script_Cyrillic);
}

QStringList mixedScriptWords(const QString& text) {
    QStringList mixed;
    for (const QString& word : wordsOf(text)) {
        if (mixesLatinAndCyrillic(word) && !mixed.contains(word))
            mixed << word;
    }
    return mixed;
}

QStringList scriptFaults(const QString& text, const QSet<QString>& latinWords) {
    QStringList faults;
    for (const QString& word : wordsOf(text)) {
        QString fault;
        // Mixed words are caught first, so one is reported even when `latinWords` lists it.
        if (mixesLatinAndCyrillic(word))
            fault = QStringLiteral("%1 (Latin and Cyrillic letters)").arg(word);
        else if (hasScript(word, QChar::Script_Latin) && !latinWords.contains(word))
            fault = QStringLiteral("%1 (Latin, not an allowed name)").arg(word);
        if (!fault.isEmpty() && !faults.contains(fault))
            faults << fault;
    }
    return faults;
}

QString latinToCyrillic(QString token) {
    // The two strings run in parallel: E is at index 3 in both, so "4E1" gets the Cyrillic letter
    // in its middle.
    static const QString latin = QStringLiteral("ABCEHKMOPTXYaceopxy");
    static const QString cyrillic = QStringLiteral("АВСЕНКМОРТХУасеорху");
    for (QChar& c : token) {
        const qsizetype i = latin.indexOf(c);
        if (i >= 0)
            c = cyrillic.at(i);
    }
    return token;
}

QStringList lookAlikesOf(const QString& text, const QStringList& names) {
    // Without the Unicode option \w would match ASCII only and miss Cyrillic letters.
    static const QRegularExpression token(QStringLiteral("\\w+(?:-\\w+)*"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    QStringList found;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QString word = it.next().captured();
        const QString asCyrillic = latinToCyrillic(word);
        // A name already typed in Cyrillic comes back unchanged and is no find.
        if (asCyrillic != word && names.contains(asCyrillic) && !found.contains(word))
            found << word;
    }
    return found;
}

} // namespace platform::testing
