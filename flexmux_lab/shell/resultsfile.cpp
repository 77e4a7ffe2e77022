#include "shell/resultsfile.h"

#include "platform/error.h"
#include "platform/text.h"

#include <cerrno>
#include <cstdio>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

class TextFile {
public:
    // mode "wb" creates or empties; "r+b" opens an existing file, positioned at its end.
    TextFile(const char* name, const char* mode) {
        errno = 0;
        m_file = std::fopen(name, mode);
        if (!m_file)
            platform::throwFileError(errno ? errno : EIO);
        if (mode[0] == 'r' && std::fseek(m_file, 0, SEEK_END) != 0)
            fail();
    }
    ~TextFile() {
        if (m_file)
            std::fclose(m_file);
    }
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    void writeLine(const QByteArray& bytes) {
        const QByteArray line = bytes + "\r\n";
        errno = 0;
        if (std::fwrite(line.constData(), 1, size_t(line.size()), m_file) != size_t(line.size()))
            fail();
    }

    void close() {
        errno = 0;
        const int result = std::fclose(m_file);
        m_file = nullptr;
        if (result != 0)
            platform::throwFileError(errno ? errno : EIO);
    }

private:
    [[noreturn]] void fail() {
        const int code = errno ? errno : EIO;
        std::fclose(m_file);
        m_file = nullptr;
        platform::throwFileError(code);
    }

    std::FILE* m_file = nullptr;
};

int callResult(int result) {
    return result == 0 ? 0 : (errno ? errno : EIO);
}

// Whether a failed link means the file system makes no hard links at all.
bool noHardLinks(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

struct RenameResult {
    int error = 0;
    // The new name was made, but the old one could not be removed.
    bool workingLeft = false;
};

// Renames without ever replacing the target.
RenameResult renameKeepingTarget(const ResultsFile::RenameCalls& calls, const char* from,
                                 const char* to) {
    const int error = calls.renameNoReplace(from, to);
    if (error != EINVAL && error != ENOSYS)
        return {error};
    // A hard link refuses an existing name as well; the old name then goes.
    const int linked = calls.link(from, to);
    if (linked == 0) {
        const int removed = calls.unlink(from);
        return {removed, removed != 0};
    }
    if (!noHardLinks(linked))
        return {linked};
    // A FAT stick or a plain share renames only by replacing, so look first. A lab PC has
    // one user: nobody makes "Test.exe" between the look and the rename.
    if (QFileInfo::exists(QString::fromLocal8Bit(to)))
        return {EEXIST};
    return {calls.rename(from, to)};
}

#ifndef _WIN32
bool sameFile(const char* a, const char* b) {
    struct stat first {};
    struct stat second {};
    return ::stat(a, &first) == 0 && ::stat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}
#endif

// A registration text as one line of the file: a line break pasted into an entry box would
// otherwise make the file hold more lines than the record has fields.
QString oneLine(const QString& text) {
    QString line = text;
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

ResultsFile::RenameCalls ResultsFile::RenameCalls::system() {
    RenameCalls calls;
#ifdef _WIN32
    // The C library's rename refuses an existing target here, and makes no links.
    calls.renameNoReplace = [](const char* from, const char* to) {
        errno = 0;
        return callResult(std::rename(from, to));
    };
    calls.link = [](const char*, const char*) { return ENOSYS; };
    calls.unlink = [](const char* name) {
        errno = 0;
        return callResult(std::remove(name));
    };
#else
    calls.renameNoReplace = [](const char* from, const char* to) {
#ifdef RENAME_NOREPLACE
        errno = 0;
        return callResult(renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE));
#else
        (void)from;
        (void)to;
        return ENOSYS;
#endif
    };
    calls.link = [](const char* from, const char* to) {
        errno = 0;
        return callResult(::link(from, to));
    };
    calls.unlink = [](const char* name) {
        errno = 0;
        return callResult(::unlink(name));
    };
#endif
    calls.rename = [](const char* from, const char* to) {
        errno = 0;
        return callResult(std::rename(from, to));
    };
    return calls;
}

ResultsFile::ResultsFile(StudentRecord& record, RenameCalls calls)
    : m_record(record)
    , m_calls(std::move(calls)) {}

void ResultsFile::registerStudent(const QString& surname, const QString& givenName,
                                  const QString& group) {
#ifndef _WIN32
    // Left by a rename that could not remove it, "Test.txt" is a second name of "Test.exe":
    // emptying it would empty the collected results, so that name goes first.
    if (sameFile(WorkingName, FinalName)) {
        if (const int error = m_calls.unlink(WorkingName))
            platform::throwFileError(error);
    }
#endif
    TextFile file(WorkingName, "wb");
    m_record.surname = platform::cutWindows1251(oneLine(surname), TextLimit);
    m_record.givenName = platform::cutWindows1251(oneLine(givenName), TextLimit);
    m_record.group = platform::cutWindows1251(oneLine(group), TextLimit);
    file.writeLine(platform::toWindows1251(m_record.surname));
    file.writeLine(platform::toWindows1251(m_record.givenName));
    file.writeLine(platform::toWindows1251(m_record.group));
    file.close();
}

ResultsFile::RenameOutcome ResultsFile::appendResults() {
    TextFile file(WorkingName, "r+b");
    for (const Counter* counter : counterLines(m_record))
        file.writeLine(number(*counter));
    file.close();

    RenameOutcome outcome;
    const RenameResult result = renameKeepingTarget(m_calls, WorkingName, FinalName);
    outcome.renamed = result.error == 0 || result.workingLeft;
    outcome.workingLeft = result.workingLeft;
    if (result.workingLeft) {
        outcome.reason = QStringLiteral("\"%1\" is written, but \"%2\" could not be removed: %3")
                             .arg(QLatin1String(FinalName), QLatin1String(WorkingName),
                                  platform::fileErrorText(result.error));
    } else if (!outcome.renamed) {
        outcome.finalExisted =
            result.error == EEXIST || QFile::exists(QString::fromLatin1(FinalName));
        outcome.reason = outcome.finalExisted
                             ? QStringLiteral("\"%1\" already exists").arg(QLatin1String(FinalName))
                             : platform::fileErrorText(result.error);
    }
    return outcome;
}
