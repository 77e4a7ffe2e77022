#pragma once

#include <QChar>
#include <QSet>
#include <QString>
#include <QStringList>

namespace platform::testing {

// Words as runs of letters, digits and combining marks.
QStringList wordsOf(const QString& text);

// Whether any character of `word` is of `script`.
bool hasScript(const QString& word, QChar::Script script);

// Whether every letter of `token` is of `script`; other characters do not count.
bool lettersAreOfScript(const QString& token, QChar::Script script);

// A Latin look-alike typed into a Cyrillic word, or the other way round.
bool mixesLatinAndCyrillic(const QString& word);

// The words of `text` that mix Latin and Cyrillic letters, each once.
QStringList mixedScriptWords(const QString& text);

// The words of `text` that a Latin-or-Cyrillic rule rejects, each once and with the reason:
// a word that mixes the two alphabets, or a Latin one that `latinWords` does not allow.
QStringList scriptFaults(const QString& text, const QSet<QString>& latinWords);

// `token` with every Latin letter that looks like a Cyrillic one replaced by it.
QString latinToCyrillic(QString token);

// Tokens of `text` (hyphenated ones whole) that read as one of the Cyrillic `names` once their
// Latin look-alikes are read as Cyrillic letters, such as "4E1" or "Маком-MX", which
// mixedScriptWords() does not see. Each once.
QStringList lookAlikesOf(const QString& text, const QStringList& names);

} // namespace platform::testing
