#include "shell/resultsfile.h"

#include "platform/error.h"
#include "platform/text.h"

#include <cerrno>
#include <cstdio>
#include <QByteArray>
#include <QFile>
#ifndef _WIN32
#include <fcntl.h>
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

// Renames without ever replacing the target; returns 0 or the error code.
int renameNoReplace(const char* from, const char* to) {
#ifdef _WIN32
    // The C library's rename refuses an existing target here.
    return std::rename(from, to) == 0 ? 0 : errno;
#else
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    // A hard link refuses an existing name as well; the old name then goes.
    if (link(from, to) != 0)
        return errno;
    if (unlink(from) != 0)
        return errno;
    return 0;
#endif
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

ResultsFile::ResultsFile(StudentRecord& record)
    : m_record(record) {}

void ResultsFile::registerStudent(const QString& surname, const QString& givenName,
                                  const QString& group) {
    TextFile file(WorkingName, "wb");
    m_record.surname = platform::cutWindows1251(surname, TextLimit);
    m_record.givenName = platform::cutWindows1251(givenName, TextLimit);
    m_record.group = platform::cutWindows1251(group, TextLimit);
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
    const int error = renameNoReplace(WorkingName, FinalName);
    outcome.renamed = error == 0;
    if (!outcome.renamed) {
        outcome.finalExisted = error == EEXIST || QFile::exists(QString::fromLatin1(FinalName));
        outcome.reason = outcome.finalExisted
                             ? QStringLiteral("\"%1\" already exists").arg(QLatin1String(FinalName))
                             : platform::fileErrorText(error);
    }
    return outcome;
}
