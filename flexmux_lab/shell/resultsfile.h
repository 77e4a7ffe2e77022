#pragma once

#include "shell/studentrecord.h"

#include <functional>
#include <QString>

#include <array>

// The results file the teacher collects: "Test.txt" in the working directory, three
// lines at registration, eight more at confirmation, then renamed "Test.exe". Windows-1251,
// every line ended by CR LF. Every open, write and close is checked and raises
// platform::Error with the platform's text.
class ResultsFile {
public:
    static constexpr const char* WorkingName = "Test.txt";
    static constexpr const char* FinalName = "Test.exe";
    // Characters kept of each registration text.
    static constexpr int TextLimit = 40;
    // Lines of a file: after registration, and once the results are appended.
    static constexpr int RegistrationLines = 3;
    static constexpr int CompleteLines = 11;
    // Questions of the final test: the most right answers a file can hold.
    static constexpr int TestQuestions = 15;

    // The counters of lines 4 to 11, in the order the file holds them.
    static std::array<Counter*, CompleteLines - RegistrationLines> counterLines(StudentRecord& r);

    struct RenameOutcome {
        // "Test.exe" holds this run's results.
        bool renamed = false;
        // What went wrong: why the file stays "Test.txt", or why "Test.txt" is still there
        // beside a written "Test.exe".
        QString reason;
        bool finalExisted = false;
        // "Test.txt" could not be removed once "Test.exe" was made: both names hold the results.
        bool workingLeft = false;
    };

    // The system calls of the final rename, each returning 0 or the error code. Tests put in
    // file systems this machine lacks: one without hard links, one that keeps a name.
    struct RenameCalls {
        // Fails with EINVAL or ENOSYS where the system or file system has no such rename.
        std::function<int(const char* from, const char* to)> renameNoReplace;
        std::function<int(const char* from, const char* to)> link;
        std::function<int(const char* name)> unlink;
        // May replace `to`.
        std::function<int(const char* from, const char* to)> rename;

        static RenameCalls system();
    };

    explicit ResultsFile(StudentRecord& record, RenameCalls calls = RenameCalls::system());

    // Creates or empties "Test.txt", stores the three texts cut to 40 characters, writes
    // them as lines 1 to 3 and closes the file.
    void registerStudent(const QString& surname, const QString& givenName, const QString& group);

    // Appends lines 4 to 11 to the existing "Test.txt", closes it and renames it
    // "Test.exe". An existing "Test.exe" is never replaced: both files are then kept and
    // the outcome says so, so the caller can tell the student where the results are.
    RenameOutcome appendResults();

private:
    StudentRecord& m_record;
    RenameCalls m_calls;
};
