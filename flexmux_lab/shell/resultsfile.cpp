/*
 * Keeps a student's results on disk in two stages: registration makes a new file with the personal
 * lines, and confirmation reopens it, adds the counters and renames it. Both stages go through
 * SingleFile, which reports what the name holds, and through renameKeepingTarget, which leaves
 * existing files alone. Failures become exceptions, except a failed final rename, which comes back
 * in the outcome because the results are already written by then. The student record is shared
 * with the caller: registration stores texts in it, and confirmation reads its counters.
 */
#include "shell/resultsfile.h"

#include "platform/error.h"
#include "platform/text.h"
#include "shell/collectedresults.h"
#include "shell/singlefile.h"

#include <cerrno>
#include <QByteArray>

#include <optional>

namespace {

// Anything the course wrote is a few hundred bytes.
constexpr qint64 ReadLimit = 64 * 1024;

// A relative name, so registration and confirmation must run with the same current directory to
// meet the same file.
QString working() {
    return QString::fromLatin1(ResultsFile::WorkingName);
}

// Never returns, which is why the NotRegular case in clearWorkingName needs no break.
[[noreturn]] void refuse(SingleFile::Found found) {
    const char* what = found == SingleFile::Found::Link        ? "a symbolic link"
                       : found == SingleFile::Found::ManyNames ? "a file with more than one name"
                                                               : "not a regular file";
    platform::throwFileError(platform::ErrorKind::NotRegularFile, working(),
                             QString::fromLatin1(what));
}

void check(int error) {
    if (error)
        platform::throwFileError(error, working());
}

// A registration text as one line of the file: a line break pasted into an entry box would
// otherwise make the file hold more lines than the record has fields.
QString oneLine(const QString& text) {
    QString line = text;
    // The two characters are replaced separately, so a pasted CR LF becomes two spaces and uses
    // two places of TextLimit.
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

QByteArray number(const Counter& counter) {
    return QByteArray::number(counter.value());
}

} // namespace

std::array<Counter*, ResultsFile::CompleteLines - ResultsFile::RegistrationLines>
ResultsFile::counterLines(StudentRecord& r) {
    return {&r.checks(1, 1), &r.checks(1, 2), &r.checks(2, 1), &r.checks(2, 2),
            &r.checks(3, 1), &r.checks(3, 2), &r.testStarts,   &r.testCorrect};
}

ResultsFile::ResultsFile(StudentRecord& record, RenameCalls calls)
    : m_record(record)
    , m_calls(std::move(calls)) {}

QString ResultsFile::keptName(int number) {
    return QStringLiteral("Test-%1.exe").arg(number);
}

void ResultsFile::keepUnderFreeName() {
    for (int number = FirstKept; number <= LastKept; ++number) {
        const RenameResult result = renameKeepingTarget(m_calls, working(), keptName(number));
        if (result.error == EEXIST)
            continue;
        check(result.error);
        return;
    }
    platform::throwFileError(platform::ErrorKind::FileFailed, working(),
                             QStringLiteral("no free name to keep the earlier results under"));
}

// On return the working name is free for create; otherwise an exception has left everything after
// it undone.
void ResultsFile::clearWorkingName() {
    SingleFile earlier;
    SingleFile::Found found{};
    const int error = earlier.openExisting(working(), false, found);
    switch (found) {
    case SingleFile::Found::Nothing:
        check(error);
        return;
    case SingleFile::Found::NotRegular:
        refuse(found);
    case SingleFile::Found::Link:
    case SingleFile::Found::ManyNames:
        // The name goes; what it led to is left as it is.
        check(m_calls.unlink(working()));
        return;
    case SingleFile::Found::File:
        break;
    }
    // A file that cannot be read might hold results: it stays, and so does the error.
    check(error);
    QByteArray bytes;
    // One byte beyond the limit tells a full file from an oversized one: 65536 bytes are still
    // parsed, 65537 are not and count as no record.
    check(earlier.read(bytes, ReadLimit + 1));
    // Closes the file first, since Windows would refuse to rename or delete it while this handle
    // is open.
    earlier = SingleFile();
    const std::optional<CollectedResults> record =
        bytes.size() > ReadLimit ? std::nullopt : readCollectedResults(bytes, nullptr);
    // Results nobody collected yet: a student's work, never emptied.
    if (record && record->complete)
        keepUnderFreeName();
    else
        check(m_calls.unlink(working()));
}

void ResultsFile::registerStudent(const QString& surname, const QString& givenName,
                                  const QString& group) {
    clearWorkingName();
    SingleFile file;
    check(file.create(working()));
    // Reached only once the new file exists, so a failed creation leaves the previous texts in the
    // record. The file is written from these cut texts, so both agree.
    m_record.surname = platform::cutWindows1251(oneLine(surname), TextLimit);
    m_record.givenName = platform::cutWindows1251(oneLine(givenName), TextLimit);
    m_record.group = platform::cutWindows1251(oneLine(group), TextLimit);
    QByteArray lines;
    for (const QString* text : {&m_record.surname, &m_record.givenName, &m_record.group})
        lines += platform::toWindows1251(*text) + "\r\n";
    check(file.write(lines));
    check(file.close());
}

// Call once per registration: the lines already in the file are not counted before eight more are
// added.
ResultsFile::RenameOutcome ResultsFile::appendResults() {
    SingleFile file;
    SingleFile::Found found{};
    const int error = file.openExisting(working(), true, found);
    // Nothing with error 0 means a missing file, which is no failure for openExisting but is one
    // here, so it becomes ENOENT.
    if (found == SingleFile::Found::Nothing)
        check(error ? error : ENOENT);
    if (found != SingleFile::Found::File)
        refuse(found);
    check(error);
    QByteArray lines;
    for (const Counter* counter : counterLines(m_record))
        lines += number(*counter) + "\r\n";
    check(file.write(lines));
    check(file.close());

    RenameOutcome outcome;
    const RenameResult result = renameKeepingTarget(m_calls, working(), QLatin1String(FinalName));
    // With fromLeft the new name already holds the results, so this counts as renamed although the
    // error is not 0.
    outcome.renamed = result.error == 0 || result.fromLeft;
    outcome.workingLeft = result.fromLeft;
    if (result.fromLeft) {
        outcome.reason = QStringLiteral("\"%1\" is written, but \"%2\" could not be removed: %3")
                             .arg(QLatin1String(FinalName), QLatin1String(WorkingName),
                                  platform::systemReason(result.error));
    } else if (!outcome.renamed) {
        // The rename may fail with another code, such as EACCES, while Test.exe is there; the
        // second look still reports it as existing.
        outcome.finalExisted = result.error == EEXIST || nameTaken(QLatin1String(FinalName));
        outcome.reason = outcome.finalExisted
                             ? QStringLiteral("\"%1\" already exists").arg(QLatin1String(FinalName))
                             : platform::systemReason(result.error);
    }
    return outcome;
}
