#pragma once

#include "shell/renamecalls.h"
#include "shell/studentrecord.h"

#include <QString>

#include <array>

// The results file the teacher collects: "Test.txt" in the working directory, three
// lines at registration, eight more at confirmation, then renamed "Test.exe". Windows-1251,
// every line ended by CR LF. Every open, write and close is checked and raises
// platform::Error naming the file. The file is never written through a link or a second
// name, and a complete record is never emptied or replaced.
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

    // The system calls of the renames; tests put in file systems this machine lacks.
    using RenameCalls = ::RenameCalls;

    explicit ResultsFile(StudentRecord& record, RenameCalls calls = RenameCalls::system());

    // Makes a fresh "Test.txt", stores the three texts cut to 40 characters, writes them as
    // lines 1 to 3 and closes the file. What stood under the name before: a complete record
    // is kept as the first free "Test-2.exe", "Test-3.exe", ...; a link or a second name of
    // another file loses that name; anything else is emptied. A folder, a pipe or a device
    // under the name is refused.
    void registerStudent(const QString& surname, const QString& givenName, const QString& group);

    // Appends lines 4 to 11 to the existing "Test.txt" (a regular file of one name, else
    // refused), closes it and renames it "Test.exe". An existing "Test.exe" is never replaced: both
    // files are then kept and the outcome says so, so the caller can tell the student where the
    // results are.
    RenameOutcome appendResults();

    // The name a complete record left in "Test.txt" is kept under: "Test-<number>.exe".
    static QString keptName(int number);
    static constexpr int FirstKept = 2;
    static constexpr int LastKept = 9999;

private:
    void clearWorkingName();
    void keepUnderFreeName();

    StudentRecord& m_record;
    RenameCalls m_calls;
};
