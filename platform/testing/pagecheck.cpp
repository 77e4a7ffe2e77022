/*
 * Turns HTML pages into plain text and finds the words in it that neither hunspell nor a list of
 * terms knows. loadPage() and readableText() give the text; checkSpelling() passes it through a
 * hunspell process, then filters what comes back by kind of word and by WordList. The words left
 * are reported with the place they came from.
 */
#include "platform/testing/pagecheck.h"

#include "platform/testing/words.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

namespace platform::testing {

namespace {

// The first word of the text in which hunspell's `part` stands as a whole run of letters
// ("E" comes from "4E1", not from "3U84TE"), to show where it came from.
QString wordAround(const QString& text, const QString& part) {
    static const QRegularExpression word(QStringLiteral("\\w+(?:-\\w+)*"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression letters(QStringLiteral("\\p{L}+"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString found = it.next().captured();
        for (auto run = letters.globalMatch(found); run.hasNext();) {
            if (run.next().captured() == part)
                return found;
        }
    }
    // Returning the part itself tells checkSpelling() that there is no wider word to show.
    return part;
}

bool isJudged(const QString& word, Judged judged) {
    // Outside EveryWord mode, single characters and words without Cyrillic are passed over.
    return judged == Judged::EveryWord ||
           (word.size() >= 2 && hasScript(word, QChar::Script_Cyrillic));
}

} // namespace

std::unique_ptr<QTextDocument> loadPage(const QString& path) {
    auto document = std::make_unique<QTextDocument>();
    // Set before the HTML, so that relative addresses in the page resolve against its own file.
    document->setBaseUrl(QUrl::fromLocalFile(path));
    document->setHtml(QString::fromUtf8(readFile(path)));
    return document;
}

QString readableText(const QTextDocument& document) {
    QString text = document.metaInformation(QTextDocument::DocumentTitle) + QLatin1Char('\n');
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        bool first = true;
        QTextCharFormat previous;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // A sub- or superscript or a change to or from italics starts a new word: "x" with a
            // subscript "2" reads "x 2". Other changes, such as bold, leave a word whole.
            if (!first && (format.fontItalic() != previous.fontItalic() ||
                           format.verticalAlignment() != previous.verticalAlignment()))
                text += QLatin1Char(' ');
            text += it.fragment().text();
            previous = format;
            first = false;
        }
        text += QLatin1Char('\n');
    }
    // This character stands where the document holds a picture or other object; as a space it
    // keeps the words on either side apart.
    text.replace(QChar::ObjectReplacementCharacter, QLatin1Char(' '));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
}

QString pageText(const QString& path) {
    return readableText(*loadPage(path));
}

WordList WordList::load(const QString& path) {
    WordList list;
    const QStringList lines = QString::fromUtf8(readFile(path)).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // Trimming also removes the carriage return of a Windows line ending.
        const QString word = line.trimmed();
        if (!word.isEmpty() && !word.startsWith(QLatin1Char('#')))
            list.m_words.insert(word);
    }
    return list;
}

bool WordList::contains(const QString& word) const {
    if (word.isEmpty())
        return false;
    if (m_words.contains(word))
        return true;
    QString lowered = word;
    // Only the first letter is lowered, so a listed "вектор" also covers "Вектор" but not
    // "ВЕКТОР". The check for an empty word above keeps this index valid.
    lowered[0] = lowered[0].toLower();
    return m_words.contains(lowered);
}

SpellingReport checkSpelling(const QString& text, const WordList& terms, Judged judged) {
    // Callers must look at `failure` first: after a failure `unknown` is empty, just as for a text
    // without mistakes.
    SpellingReport report;
    QProcess hunspell;
    // With -l hunspell prints only the words it does not know; the encoding given matches the
    // UTF-8 written and read below.
    hunspell.start(QStringLiteral("hunspell"),
                   {QStringLiteral("-i"), QStringLiteral("UTF-8"), QStringLiteral("-d"),
                    QStringLiteral("ru_RU"), QStringLiteral("-l")});
    if (!hunspell.waitForStarted()) {
        report.failure =
            QStringLiteral("hunspell did not start: install hunspell and hunspell-ru (the scripts "
                           "do)");
        return report;
    }
    // One word a line: hunspell reads long lines in pieces and would judge the pieces.
    hunspell.write(text.simplified().replace(QLatin1Char(' '), QLatin1Char('\n')).toUtf8());
    // Marks the end of the input; without it hunspell would wait for more until the two-minute
    // limit below.
    hunspell.closeWriteChannel();
    if (!hunspell.waitForFinished(120000)) {
        report.failure = QStringLiteral("hunspell did not finish");
        return report;
    }
    if (hunspell.exitStatus() != QProcess::NormalExit || hunspell.exitCode() != 0) {
        report.failure = QStringLiteral("hunspell failed: ") +
                         QString::fromUtf8(hunspell.readAllStandardError());
        return report;
    }

    const QStringList reported = QString::fromUtf8(hunspell.readAllStandardOutput())
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : reported) {
        const QString word = line.trimmed();
        if (word.isEmpty() || !isJudged(word, judged) || terms.contains(word))
            continue;
        const QString around = wordAround(text, word);
        const QString shown =
            around == word ? word : QStringLiteral("%1 (in %2)").arg(word, around);
        // wordAround() gives the first match, so a repeated word has the same form each time, such
        // as "E (in 4E1)", and is listed once.
        if (!report.unknown.contains(shown))
            report.unknown << shown;
    }
    return report;
}

} // namespace platform::testing
