/*
 * Turns the bytes of a results file back into a student record, or refuses them with a reason. The
 * checks run from coarse to fine: emptiness, control bytes, encoding, line ends, line count, then
 * each counter, so each step can rely on what the earlier ones settled. Harmless oddities are
 * gathered as notes and travel with the result, while a refusal drops everything read so far.
 */
#include "shell/collectedresults.h"

#include "platform/text.h"
#include "shell/resultsfile.h"

#include <QCoreApplication>
#include <QList>
#include <QStringDecoder>

namespace {

// The teacher's words, translated by the reader with Qt's tools.
QString text(const char* source) {
    // The context must be the same as in the QT_TRANSLATE_NOOP marks below; with another one the
    // lookup finds nothing and returns the English source.
    return QCoreApplication::translate("CollectedResults", source);
}

// Valid UTF-8 with at least one multi-byte sequence: a file saved by an editor, which the
// course never writes (its Cyrillic is one byte a letter).
bool looksLikeUtf8(const QByteArray& bytes) {
    // Pure ASCII is the same in both encodings, so it is not reported as UTF-8 and goes on to be
    // read.
    bool multiByte = false;
    for (char c : bytes)
        multiByte = multiByte || (uchar(c) & 0x80);
    if (!multiByte)
        return false;
    // The decoder works only when its result is converted to QString, so hasError() has to be
    // asked after that line.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    return !text.isEmpty() && !decoder.hasError();
}

// Stricter than toInt(), which would also take a sign or surrounding spaces. "255" and "007" pass;
// "256", "-1", "1000" and an empty line do not.
std::optional<quint8> counterValue(const QByteArray& line) {
    if (line.isEmpty() || line.size() > 3)
        return std::nullopt;
    for (char c : line)
        if (c < '0' || c > '9')
            return std::nullopt;
    const int value = line.toInt();
    if (value > 255)
        return std::nullopt;
    return quint8(value);
}

} // namespace

// `reason` may be null, and it is written only on a refusal.
std::optional<CollectedResults> readCollectedResults(const QByteArray& bytes, QString* reason) {
    auto fail = [reason](const QString& why) -> std::optional<CollectedResults> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    if (bytes.isEmpty())
        return fail(text(QT_TRANSLATE_NOOP("CollectedResults", "the file is empty")));
    // Tabs and zero bytes are refused here too; CR and LF are the only bytes below 0x20 let
    // through.
    for (char c : bytes)
        if (uchar(c) < 0x20 && c != '\r' && c != '\n')
            return fail(text(QT_TRANSLATE_NOOP("CollectedResults",
                                               "the file holds control bytes: not a text file")));
    if (looksLikeUtf8(bytes))
        return fail(text(QT_TRANSLATE_NOOP("CollectedResults",
                                           "the text is UTF-8; the course writes Windows-1251")));
    // The input is not empty, so split() gives at least one piece and last() is valid. A closing
    // LF leaves an empty piece after it, which is not a line.
    QList<QByteArray> lines = bytes.split('\n');
    QStringList notes;
    if (lines.last().isEmpty())
        lines.removeLast(); // after the final line end
    else
        notes << text(QT_TRANSLATE_NOOP("CollectedResults", "the last line has no line end"));
    bool lfOnly = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray& line = lines[i];
        // A missing CR counts as an LF-only line end, except on a last line that had no line end
        // at all. At this point `notes` can hold only that one remark, so an empty list means the
        // last line did end in LF.
        if (line.endsWith('\r'))
            line.chop(1);
        else if (i + 1 < lines.size() || notes.isEmpty())
            lfOnly = true;
        if (line.contains('\r'))
            return fail(
                text(QT_TRANSLATE_NOOP("CollectedResults",
                                       "line %1 holds a CR inside it: not a line end the course "
                                       "writes"))
                    .arg(i + 1));
    }
    if (lfOnly)
        notes.prepend(
            text(QT_TRANSLATE_NOOP("CollectedResults", "lines end in LF alone, not CR LF")));
    const qsizetype count = lines.size();
    if (count != ResultsFile::RegistrationLines && count != ResultsFile::CompleteLines)
        return fail(
            text(QT_TRANSLATE_NOOP("CollectedResults",
                                   "%1 lines; a results file has %2 (registered only) or %3"))
                .arg(count)
                .arg(ResultsFile::RegistrationLines)
                .arg(ResultsFile::CompleteLines));

    CollectedResults results;
    results.notes = notes;
    StudentRecord& r = results.record;
    r.surname = platform::fromWindows1251(lines[0]);
    r.givenName = platform::fromWindows1251(lines[1]);
    r.group = platform::fromWindows1251(lines[2]);
    if (count == ResultsFile::RegistrationLines)
        return results;

    // The counters are pointers into results.record, in the order of the file's lines, so writing
    // through them fills the result directly.
    const auto counters = ResultsFile::counterLines(r);
    for (size_t i = 0; i < counters.size(); ++i) {
        const QByteArray& line = lines[qsizetype(i) + ResultsFile::RegistrationLines];
        // The message counts lines from 1 and includes the registration lines before the counters.
        // The quoted text is cut to 20 bytes and inserted last, so a "%1" inside it is not taken
        // for a placeholder.
        const std::optional<quint8> value = counterValue(line);
        if (!value)
            return fail(text(QT_TRANSLATE_NOOP("CollectedResults",
                                               "line %1 is \"%2\", not a number from 0 to 255"))
                            .arg(i + 1 + ResultsFile::RegistrationLines)
                            .arg(QString::fromLatin1(line.left(20))));
        *counters[i] = Counter(*value);
    }
    // Each counter may be in range and the file still impossible: a score cannot exceed the number
    // of questions.
    if (r.testCorrect.value() > ResultsFile::TestQuestions)
        return fail(text(QT_TRANSLATE_NOOP("CollectedResults",
                                           "%1 right answers, more than the test's %2 questions"))
                        .arg(r.testCorrect.value())
                        .arg(ResultsFile::TestQuestions));
    results.complete = true;
    return results;
}
