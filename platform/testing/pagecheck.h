#pragma once

#include "platform/testing/files.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class QTextDocument;

namespace platform::testing {

// The UTF-8 page at `path` as the viewer lays it out, its links resolved beside it.
std::unique_ptr<QTextDocument> loadPage(const QString& path);

// The page's words as a reader sees them, its title first. A change to or from italics or a
// sub- or superscript inside a word is notation (Ц<i>n</i>, <i>N</i><sub>ТЧ</sub>), so it
// separates words here; tags that change nothing a reader sees do not.
QString readableText(const QTextDocument& document);

// readableText() of the page at `path`.
QString pageText(const QString& path);

// A project's own terms that the dictionary does not know: one word form a line, '#' starts
// a comment line.
class WordList {
public:
    static WordList load(const QString& path);

    bool isEmpty() const { return m_words.isEmpty(); }
    // As listed, or capitalised at the start of a sentence.
    bool contains(const QString& word) const;

private:
    QSet<QString> m_words;
};

// Which of the words hunspell does not know are faults.
enum class Judged {
    EveryWord,
    // Latin tokens (a program's own texts and abbreviations) and single letters (item marks,
    // "п.", "т. д.") are not the Russian dictionary's to judge.
    RussianWords,
};

struct SpellingReport {
    QString failure;     // why hunspell could not judge the text; empty when it did
    QStringList unknown; // each once; a part of a word as "E (in 4E1)"
};

// hunspell runs on the build machine, not under Windows: there the spelling is left to the
// Linux build's tests, which check the very same pages.
#ifdef Q_OS_WIN
#define LAB_SKIP_SPELLING_OFF_LINUX()                                                              \
    QSKIP("spelling: hunspell is a host program; the Linux build checks the same pages")
#else
#define LAB_SKIP_SPELLING_OFF_LINUX() static_cast<void>(0)
#endif

// Runs the Russian hunspell over `text` and keeps the words it does not know that `terms`
// does not list either.
SpellingReport checkSpelling(const QString& text, const WordList& terms,
                             Judged judged = Judged::EveryWord);

} // namespace platform::testing
