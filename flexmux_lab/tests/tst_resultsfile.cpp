/*
 * Checks what registration and confirmation leave on disk, byte by byte. Registration writes three
 * lines to Test.txt, first keeping a complete earlier record under a free name; confirmation
 * appends eight counters and renames the file to Test.exe, never over an existing one. The names
 * are relative, so each test runs with a new temporary folder as its current folder. Errors come
 * as exceptions, which `errorOf` turns into values, and `failing` replaces single system calls of
 * the rename to reach its fallbacks. Links, pipes, full disks and size limits cover the cases
 * where writing or replacing could harm another file.
 */
#include "platform/error.h"
#include "platform/testing/files.h"
#include "shell/resultsfile.h"
#include "shell/studentrecord.h"
#include "smalldisk.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <thread>
#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using platform::testing::fileBytes;
using platform::testing::makeHardLink;
using platform::testing::makeSymlink;
using platform::testing::writeFile;

namespace {

using platform::ErrorKind;

// The kind of error the action raised, about "Test.txt"; nothing when it raised none.
std::optional<ErrorKind> errorOf(const std::function<void()>& action) {
    try {
        // An exception of another type passes through and fails the test. An error about another
        // file gives a warning and its kind is still returned, so the comparison in the test
        // decides.
        action();
    } catch (const platform::Error& e) {
        if (e.subject() != QDir::current().absoluteFilePath(QStringLiteral("Test.txt")))
            qWarning("error about %s", qPrintable(e.subject()));
        return e.kind();
    }
    return std::nullopt;
}

// A full record: three lines of names, six checks, the test starts and the right answers, eleven
// in all. Registration recognises this shape and keeps such a file.
const QByteArray Complete("Earlier\r\nStudent\r\nG\r\n5\r\n5\r\n5\r\n5\r\n5\r\n5\r\n1\r\n15\r\n");

bool isSymlink(const QString& name) {
    // Looks at the link itself and not at its target, so a dangling link counts too, where
    // QFile::exists would say false.
    return std::filesystem::is_symlink(name.toStdU16String());
}

void registerA(ResultsFile& results) {
    // Leaves "A\r\n\r\n\r\n" in Test.txt, the seven bytes many of the tests below expect.
    results.registerStudent(QStringLiteral("A"), QString(), QString());
}

// The rename's system calls, with the ones given a nonzero code failing with it.
ResultsFile::RenameCalls failing(int renameNoReplace, int link, int unlink) {
    // Starts from the real calls. A replaced one returns its code without touching the disk, so
    // failing(EINVAL, EPERM, 0) refuses the no-replace rename and the hard link but still really
    // unlinks.
    ResultsFile::RenameCalls calls = ResultsFile::RenameCalls::system();
    // Takes any arguments, so the same helper fits three calls with different parameters.
    auto fail = [](int code) { return [code](auto...) { return code; }; };
    if (renameNoReplace)
        calls.renameNoReplace = fail(renameNoReplace);
    if (link)
        calls.link = fail(link);
    if (unlink)
        calls.unlink = fail(unlink);
    return calls;
}

} // namespace

// Qt Test runs init() and cleanup() around each row of data, not once per function, so files of
// one row cannot reach the next.
class TestResultsFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void registrationBytes_data();
    void registrationBytes();
    void registrationEmptiesEarlierFile();
    void completeFileAfterOneGoodRun();
    void confirmationAfterTwoRuns();
    void countersStopAt255();

    void earlierTestExeIsNeverReplaced();
    void registrationLeavesEarlierTestExe();
    void renameOnFileSystems_data();
    void renameOnFileSystems();
    void registrationKeepsResultsOfAKeptName();

    void registrationNeverWritesThroughANameOfAnotherFile_data();
    void registrationNeverWritesThroughANameOfAnotherFile();
    void confirmationRefusesANameOfAnotherFile_data();
    void confirmationRefusesANameOfAnotherFile();
    void pipeIsRefusedWithoutBlocking();
    void completeRecordIsKeptUnderAFreeName_data();
    void completeRecordIsKeptUnderAFreeName();
    void finalRenameNeverReplacesADanglingLink();

    void cannotCreateFile();
    void fullDiskIsReported();
    void failedAppendRenamesNothing();
    void fullDiskKeepsTheEarlierRecord();
    void confirmationWithoutFile();

private:
    QTemporaryDir* m_dir = nullptr;
    // The folder to go back to in cleanup(); init() reads it before changing folders.
    QString m_previous;
};

void TestResultsFile::init() {
    m_previous = QDir::currentPath();
    m_dir = new QTemporaryDir;
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestResultsFile::cleanup() {
    // The current folder is left before it is deleted, because Windows does not delete a folder
    // that is in use as one. cleanup() also runs after a failed test.
    QDir::setCurrent(m_previous);
    delete m_dir;
    m_dir = nullptr;
}

void TestResultsFile::registrationBytes_data() {
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("givenName");
    QTest::addColumn<QString>("group");
    // The expected bytes are Windows-1251, one byte for each character, and are written as escapes
    // so that this source's own encoding does not matter.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("storedSurname");

    QTest::newRow("three empty boxes")
        << QString() << QString() << QString() << QByteArray("\r\n\r\n\r\n") << QString();
    // Spaces at either end and small initial letters are kept in both the file and the record.
    QTest::newRow("cyrillic, kept as typed")
        << QStringLiteral(" Петров ") << QStringLiteral("иван") << QStringLiteral("МЭС-21")
        << QByteArray(" \xCF\xE5\xF2\xF0\xEE\xE2 \r\n\xE8\xE2\xE0\xED\r\n\xCC\xDD\xD1-21\r\n")
        << QStringLiteral(" Петров ");
    // 19 + 1 + 14 + 1 + 4 + 1 characters make 40, so the cut falls right after the third hyphen
    // and the last five letters are lost.
    const QString surname45 = QStringLiteral("Константинопольский-Преображенский-Оглы-Ёлкин");
    QTest::newRow("45 characters cut to 40")
        << surname45 << QStringLiteral("А") << QStringLiteral("Б")
        << (QByteArray("\xCA\xEE\xED\xF1\xF2\xE0\xED\xF2\xE8\xED\xEE\xEF\xEE\xEB\xFC\xF1\xEA\xE8"
                       "\xE9-\xCF\xF0\xE5\xEE\xE1\xF0\xE0\xE6\xE5\xED\xF1\xEA\xE8\xE9-\xCE\xE3"
                       "\xEB\xFB-") +
            "\r\n\xC0\r\n\xC1\r\n")
        << surname45.left(40);
    // The file gets a question mark for the character it cannot hold, while the record keeps the
    // character itself.
    QTest::newRow("no Windows-1251 form")
        << QStringLiteral("Li 李") << QString() << QString() << QByteArray("Li ?\r\n\r\n\r\n")
        << QStringLiteral("Li 李");
    // Pasted into the one-line boxes: a break must not make a line of its own.
    QTest::newRow("pasted line breaks")
        << QStringLiteral("Ли\r\nЯн") << QStringLiteral("a\nb\rc") << QStringLiteral("Г\r\n")
        << QByteArray("\xCB\xE8  \xDF\xED\r\na b c\r\n\xC3  \r\n") << QStringLiteral("Ли  Ян");
}

void TestResultsFile::registrationBytes() {
    QFETCH(QString, surname);
    QFETCH(QString, givenName);
    QFETCH(QString, group);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, storedSurname);
    // Checks the data rather than the code: a surname of 45 characters must be paired with a
    // stored one of 40, and no other row may have either length.
    QCOMPARE(surname.size() == 45, storedSurname.size() == 40);

    StudentRecord record;
    ResultsFile results(record);
    results.registerStudent(surname, givenName, group);
    QCOMPARE(fileBytes(QStringLiteral("Test.txt")), bytes);
    QCOMPARE(record.surname, storedSurname);
}

void TestResultsFile::registrationEmptiesEarlierFile() {
    // Much longer than the new lines, so leftovers would show if the file were overwritten without
    // being emptied.
    writeFile(QStringLiteral("Test.txt"), QByteArray(500, 'x'));
    StudentRecord record;
    ResultsFile(record).registerStudent(QStringLiteral("A"), QStringLiteral("B"),
                                        QStringLiteral("C"));
    QCOMPARE(fileBytes(QStringLiteral("Test.txt")), QByteArray("A\r\nB\r\nC\r\n"));
}

void TestResultsFile::completeFileAfterOneGoodRun() {
    StudentRecord record;
    ResultsFile results(record);
    results.registerStudent(QStringLiteral("Сидоров"), QStringLiteral("Олег"),
                            QStringLiteral("МЭС-22"));
    // Three sheets of two pages give the six check counters, each counted up once.
    for (int sheet = 1; sheet <= 3; ++sheet) {
        for (int page = 1; page <= 2; ++page)
            record.checks(sheet, page).countUp();
    }
    record.testStarts.countUp();
    record.testCorrect = Counter(12);
    const ResultsFile::RenameOutcome outcome = results.appendResults();
    QVERIFY(outcome.renamed);
    QVERIFY(!QFile::exists(QStringLiteral("Test.txt")));
    const QByteArray file = fileBytes(QStringLiteral("Test.exe"));
    QCOMPARE(file,
             QByteArray("\xD1\xE8\xE4\xEE\xF0\xEE\xE2\r\n\xCE\xEB\xE5\xE3\r\n\xCC\xDD\xD1-22\r\n"
                        "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n12\r\n"));
    // 3 names + 6 checks + test starts + right answers.
    QCOMPARE(file.count("\r\n"), 11);
}

void TestResultsFile::confirmationAfterTwoRuns() {
    StudentRecord record;
    ResultsFile results(record);
    results.registerStudent(QString(), QString(), QString());
    // Different values show the order of the lines: sheet by sheet, page by page. Sheet 2, page 2
    // is number (2 - 1) * 2 + 2 = 4, so its 2 stands fourth after the names.
    record.checks(1, 1) = Counter(3);
    record.checks(2, 2) = Counter(2);
    record.testStarts = Counter(1);
    record.testCorrect = Counter(); // the first run ended without writing
    // The starts go on counting over both runs, giving 2, while the right answers are those of the
    // second run alone.
    record.testStarts.countUp();
    record.testCorrect = Counter(9);
    QVERIFY(results.appendResults().renamed);
    QCOMPARE(fileBytes(QStringLiteral("Test.exe")),
             QByteArray("\r\n\r\n\r\n3\r\n0\r\n0\r\n2\r\n0\r\n0\r\n2\r\n9\r\n"));
}

// A counter that could be stepped or set past the record would wrap at 256.
template <typename T> constexpr bool stepped = requires(T c) {
    ++c;
};
template <typename T> constexpr bool steppedAfter = requires(T c) {
    c++;
};
// Assigning 300 would have to squeeze it into eight bits, where it becomes 44.
template <typename T> constexpr bool setFromNumber = requires(T c) {
    c = 300;
};
template <typename T> constexpr bool addedTo = requires(T c) {
    c += 1;
};
// Compiles if value() hands out a reference to the stored number, which would be a way round the
// limit.
template <typename T> constexpr bool setThroughValue = requires(T c) {
    c.value() = 1;
};
// The expressions sit in templates because there one that does not compile gives false instead of
// an error. Each must be false for Counter, which leaves countUp() and building a new Counter as
// the ways used here to change one.
static_assert(!stepped<Counter> && !steppedAfter<Counter> && !setFromNumber<Counter> &&
              !addedTo<Counter> && !setThroughValue<Counter>);

void TestResultsFile::countersStopAt255() {
    StudentRecord record;
    // One step more than 255. A wrapping counter would be back at 0 here, and at 44 after the 300
    // steps below.
    for (int i = 0; i < 256; ++i)
        record.checks(3, 2).countUp();
    for (int i = 0; i < 300; ++i)
        record.testStarts.countUp();
    QCOMPARE(int(record.checks(3, 2).value()), 255);
    QCOMPARE(int(record.testStarts.value()), 255);

    ResultsFile results(record);
    results.registerStudent(QString(), QString(), QString());
    results.appendResults();
    // Sheet 3, page 2 is the sixth check, (3 - 1) * 2 + 2, so its 255 stands directly before that
    // of the test starts.
    QCOMPARE(fileBytes(QStringLiteral("Test.exe")),
             QByteArray("\r\n\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n255\r\n255\r\n0\r\n"));
}

void TestResultsFile::earlierTestExeIsNeverReplaced() {
    const QByteArray earlier(
        "Earlier\r\nStudent\r\nG\r\n5\r\n5\r\n5\r\n5\r\n5\r\n5\r\n1\r\n15\r\n");
    writeFile(QStringLiteral("Test.exe"), earlier);
    StudentRecord record;
    ResultsFile results(record);
    results.registerStudent(QStringLiteral("Now"), QStringLiteral("X"), QStringLiteral("Y"));
    record.testCorrect = Counter(4);
    const ResultsFile::RenameOutcome outcome = results.appendResults();
    // A taken name is an outcome to be reported and not an exception: the results are already safe
    // in Test.txt by then, as the last check shows.
    QVERIFY(!outcome.renamed);
    QVERIFY(outcome.finalExisted);
    QVERIFY2(outcome.reason.contains(QStringLiteral("Test.exe")), qPrintable(outcome.reason));
    QCOMPARE(fileBytes(QStringLiteral("Test.exe")), earlier);
    QCOMPARE(fileBytes(QStringLiteral("Test.txt")),
             QByteArray("Now\r\nX\r\nY\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n4\r\n"));
}

void TestResultsFile::registrationLeavesEarlierTestExe() {
    // Registration works on Test.txt alone and leaves Test.exe as it is, even when that is no
    // record at all.
    writeFile(QStringLiteral("Test.exe"), "old");
    StudentRecord record;
    ResultsFile(record).registerStudent(QString(), QString(), QString());
    QCOMPARE(fileBytes(QStringLiteral("Test.exe")), QByteArray("old"));
}

void TestResultsFile::renameOnFileSystems_data() {
    // Each call: 0 runs it, another code makes it fail with that code.
    QTest::addColumn<int>("renameNoReplace");
    QTest::addColumn<int>("link");
    QTest::addColumn<int>("unlink");
    QTest::addColumn<bool>("earlierExe");
    QTest::addColumn<bool>("renamed");
    // True when both names are left after the rename, the old one beside the new one.
    QTest::addColumn<bool>("workingLeft");
    QTest::addColumn<QString>("reason");

    const QString exists = QStringLiteral("\"Test.exe\" already exists");
    QTest::newRow("no-replace rename") << 0 << 0 << 0 << false << true << false << QString();
    // EINVAL means that the file system has no no-replace rename. The next way is a hard link
    // under the new name, which also fails on a taken name, and then the removal of the old name.
    QTest::newRow("hard links") << EINVAL << 0 << 0 << false << true << false << QString();
    QTest::newRow("hard links, Test.exe there")
        << EINVAL << 0 << 0 << true << false << false << exists;
    // Without hard links as well, what is left is to look whether the name is free and then to
    // rename plainly. EPERM leads there, and so does EOPNOTSUPP in the next row.
    QTest::newRow("no hard links (FAT)")
        << EINVAL << EPERM << 0 << false << true << false << QString();
    QTest::newRow("no hard links (share)")
        << ENOSYS << EOPNOTSUPP << 0 << false << true << false << QString();
    QTest::newRow("no hard links, Test.exe there")
        << EINVAL << EPERM << 0 << true << false << false << exists;
    // EACCES is a refusal and not a missing feature, so no plain rename is tried: the results stay
    // in Test.txt and the reason is the system's own text.
    QTest::newRow("link refused") << EINVAL << EACCES << 0 << false << false << false
                                  << QString::fromLocal8Bit(strerror(EACCES));
    // The link was made but the old name could not be removed. This counts as renamed, since
    // Test.exe holds the results, and workingLeft reports the second name.
    QTest::newRow("old name kept") << EINVAL << 0 << EBUSY << false << true << true
                                   << QStringLiteral("\"Test.txt\" could not be removed");
}

void TestResultsFile::renameOnFileSystems() {
    QFETCH(int, renameNoReplace);
    QFETCH(int, link);
    QFETCH(int, unlink);
    QFETCH(bool, earlierExe);
    QFETCH(bool, renamed);
    QFETCH(bool, workingLeft);
    QFETCH(QString, reason);
#ifdef _WIN32
    if (workingLeft)
        QSKIP("Windows makes no hard links: the rename leaves no second name behind");
#endif
    // One line only, so it cannot be confused with the eleven lines of the new record.
    const QByteArray earlier("earlier\r\n");
    if (earlierExe)
        writeFile(QStringLiteral("Test.exe"), earlier);
    StudentRecord record;
    ResultsFile results(record, failing(renameNoReplace, link, unlink));
    results.registerStudent(QStringLiteral("A"), QString(), QString());
    const QByteArray eleven("A\r\n\r\n\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");

    const ResultsFile::RenameOutcome outcome = results.appendResults();
    QCOMPARE(outcome.renamed, renamed);
    QCOMPARE(outcome.workingLeft, workingLeft);
    QCOMPARE(outcome.finalExisted, earlierExe);
    // A row without a reason demands that none is given; otherwise the expected text has to be
    // part of it.
    QVERIFY2(reason.isEmpty() ? outcome.reason.isEmpty() : outcome.reason.contains(reason),
             qPrintable(outcome.reason));
    // "<missing>" is what fileBytes gives for a file that is not there, so one comparison covers
    // both content and absence.
    QCOMPARE(fileBytes(QStringLiteral("Test.exe")), earlierExe ? earlier
                                                    : renamed  ? eleven
                                                               : "<missing>");
    // Read as (!renamed || workingLeft) ? eleven : "<missing>". The results are under the old name
    // when the rename failed, or when that name could not be removed.
    QCOMPARE(fileBytes(QStringLiteral("Test.txt")), !renamed || workingLeft ? eleven : "<missing>");
}

void TestResultsFile::registrationKeepsResultsOfAKeptName() {
#ifdef _WIN32
    QSKIP("Windows makes no hard links: the rename leaves no second name behind");
#endif
    StudentRecord first;
    // The link succeeds and the removal fails, so Test.txt and Test.exe become two names of one
    // file.
    ResultsFile kept(first, failing(EINVAL, 0, EBUSY));
    kept.registerStudent(QStringLiteral("A"), QString(), QString());
    QVERIFY(kept.appendResults().workingLeft);
    const QByteArray results = fileBytes(QStringLiteral("Test.exe"));
    QCOMPARE(results.count("\r\n"), 11);

    // The next student's registration starts a file of its own.
    StudentRecord next;
    // Emptying Test.txt in place would empty Test.exe with it, so registration has to let go of
    // the old name and make a new file.
    ResultsFile(next).registerStudent(QStringLiteral("B"), QString(), QString());
    QCOMPARE(fileBytes(QStringLiteral("Test.txt")), QByteArray("B\r\n\r\n\r\n"));
    QCOMPARE(fileBytes(QStringLiteral("Test.exe")), results);
}

void TestResultsFile::cannotCreateFile() {
    // A folder standing where the file would be stops root as well as a student.
    QVERIFY(QDir().mkdir(QStringLiteral("Test.txt")));
    StudentRecord record;
    ResultsFile results(record);
    // The error is caught in a variable, so that the checks below can look at the record after the
    // failed registration.
    const std::optional<ErrorKind> error = errorOf([&] {
        results.registerStudent(QStringLiteral("Петров"), QStringLiteral("И"), QStringLiteral("Г"));
    });
    QCOMPARE(error, ErrorKind::NotRegularFile);
    // The texts are stored only once the file is open.
    QVERIFY(record.surname.isEmpty());
    QVERIFY(record.givenName.isEmpty());
    // The folder must still be there: registration may not clear it away to make room.
    QVERIFY(QFileInfo(QStringLiteral("Test.txt")).isDir());
    // Confirmation over that folder fails the same way and renames nothing.
    QCOMPARE(errorOf([&] { results.appendResults(); }), ErrorKind::NotRegularFile);
    QVERIFY(!QFile::exists(QStringLiteral("Test.exe")));
}

void TestResultsFile::fullDiskIsReported() {
    // A small disk of its own, so that filling it harms nothing else. Where it cannot be mounted
    // the test is skipped.
    SmallDisk disk(64);
    if (!disk.mounted())
        QSKIP(qPrintable(disk.reason()));
    QVERIFY(QDir::setCurrent(disk.path()));
    QVERIFY(disk.fill());
    StudentRecord record;
    ResultsFile results(record);
    // With no free block left the text of even a short file cannot be stored, and the error has to
    // say so instead of leaving a file that merely looks registered.
    QCOMPARE(errorOf([&] { registerA(results); }), ErrorKind::DiskFull);
    QVERIFY(!QFile::exists(QStringLiteral("Test.exe")));

    // Room again: the same registration and the confirmation succeed.
    QVERIFY(QFile::remove(QStringLiteral("filler")));
    // The same ResultsFile is used again: the failure before must not have left it unusable.
    registerA(results);
    QVERIFY(disk.fill());
    // The registration's block of the disk holds the eight more lines: a full disk does not
    // stop the confirmation.
    QVERIFY(results.appendResults().renamed);
    QCOMPARE(fileBytes(QStringLiteral("Test.exe")).count("\r\n"), 11);
    // The current folder leaves the small disk before `disk` goes out of scope, because a disk in
    // use may refuse to be unmounted.
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestResultsFile::failedAppendRenamesNothing() {
#ifdef _WIN32
    QSKIP("no file size limit to set on Windows");
#else
    StudentRecord record;
    ResultsFile results(record);
    registerA(results);
    // Beyond the limit a write fails (EFBIG), as a failing disk would.
    struct rlimit before {};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &before) == 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write return an error that the code can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // The registration takes 7 bytes, so 3 are left, while the eight counters need 8 * 3 = 24.
    // Only the soft limit is lowered, so it can be raised again below.
    small.rlim_cur = 10;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    const std::optional<ErrorKind> error = errorOf([&] { results.appendResults(); });
    ::setrlimit(RLIMIT_FSIZE, &before);
    // Limit and signal are restored before the checks, since a failing check returns at once and
    // the limit would also hold for files written by later tests.
    std::signal(SIGXFSZ, previous);
    // Not DiskFull: the disk has room, and the student should not be told otherwise.
    QCOMPARE(error, ErrorKind::FileFailed);
    QVERIFY(!QFile::exists(QStringLiteral("Test.exe")));
    // Only the beginning is compared, because up to three bytes of the counters may have been
    // written before the limit stopped them.
    QVERIFY(fileBytes(QStringLiteral("Test.txt")).startsWith("A\r\n\r\n\r\n"));
#endif
}

void TestResultsFile::fullDiskKeepsTheEarlierRecord() {
    SmallDisk disk(64);
    if (!disk.mounted())
        QSKIP(qPrintable(disk.reason()));
    QVERIFY(QDir::setCurrent(disk.path()));
    // Written before the disk is filled, so the earlier record is whole when the registration
    // meets it.
    writeFile(QStringLiteral("Test.txt"), Complete);
    QVERIFY(disk.fill());
    StudentRecord record;
    ResultsFile results(record);
    // The new registration fails, but by then the earlier record has already been moved aside; the
    // other order would risk losing it.
    QCOMPARE(errorOf([&] { registerA(results); }), ErrorKind::DiskFull);
    // A rename takes no room: the record is kept all the same.
    QCOMPARE(fileBytes(QStringLiteral("Test-2.exe")), Complete);
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestResultsFile::confirmationWithoutFile() {
    StudentRecord record;
    ResultsFile results(record);
    results.registerStudent(QStringLiteral("A"), QString(), QString());
    QVERIFY(QFile::remove(QStringLiteral("Test.txt")));
    // Confirmation opens an existing file and never creates one, as a new one would hold counters
    // without a name.
    QCOMPARE(errorOf([&] { results.appendResults(); }), ErrorKind::FileNotFound);
    QVERIFY(!QFile::exists(QStringLiteral("Test.txt")));
    QVERIFY(!QFile::exists(QStringLiteral("Test.exe")));
    // Once the file is back, the same confirmation succeeds.
    results.registerStudent(QStringLiteral("A"), QString(), QString());
    QVERIFY(results.appendResults().renamed);
}

// What may stand under "Test.txt" that belongs to another file, and must lose only its name.
enum class OtherName { Symlink, DanglingSymlink, SymlinkIntoMissingFolder, HardLink, FinalsName };
// Lets the enum be a column of test data. The macro specialises a Qt template, so it stands
// outside the unnamed namespaces, and the enum with it.
Q_DECLARE_METATYPE(OtherName)

namespace {

// Makes "Test.txt" a name of another file; false when this system cannot make that name.
bool makeOtherName(OtherName how, const QString& other) {
    switch (how) {
    case OtherName::Symlink:
        writeFile(other, "a file of the account\n");
        return makeSymlink(other, QStringLiteral("Test.txt"));
    // `other` is not created here. A write that followed the link would make it appear, which the
    // tests notice by comparing its bytes before and after.
    case OtherName::DanglingSymlink:
        return makeSymlink(other, QStringLiteral("Test.txt"));
    // The target's parent folder is missing as well, so following the link could not even create a
    // file.
    case OtherName::SymlinkIntoMissingFolder:
        return makeSymlink(other + QStringLiteral("/gone/Test.txt"), QStringLiteral("Test.txt"));
    case OtherName::HardLink:
        writeFile(other, "a file of the account\n");
        return makeHardLink(other, QStringLiteral("Test.txt"));
    // Leaves `other` unused: the second name belongs to Test.exe in the same folder, as after a
    // rename whose old name could not be removed.
    case OtherName::FinalsName:
        writeFile(QStringLiteral("Test.exe"), Complete);
        return makeHardLink(QStringLiteral("Test.exe"), QStringLiteral("Test.txt"));
    }
    // Reached for no listed value; it satisfies compilers that expect a return after the switch.
    return false;
}

// Shared by registration and confirmation, so both meet the same five kinds of name.
void otherNameRows() {
    QTest::addColumn<OtherName>("how");
    QTest::newRow("symbolic link to a file") << OtherName::Symlink;
    QTest::newRow("dangling link") << OtherName::DanglingSymlink;
    QTest::newRow("link into a missing folder") << OtherName::SymlinkIntoMissingFolder;
    QTest::newRow("hard link to a file") << OtherName::HardLink;
    QTest::newRow("second name of Test.exe") << OtherName::FinalsName;
}

} // namespace

void TestResultsFile::registrationNeverWritesThroughANameOfAnotherFile_data() {
    otherNameRows();
}

void TestResultsFile::registrationNeverWritesThroughANameOfAnotherFile() {
    QFETCH(OtherName, how);
    QTemporaryDir elsewhere;
    const QString other = elsewhere.filePath(QStringLiteral("other.txt"));
    if (!makeOtherName(how, other))
        QSKIP("this system cannot make that kind of link here");
    // Read before the registration. For a file that does not exist this is "<missing>", so the
    // later comparison also shows that it was not created.
    const QByteArray otherBefore = fileBytes(other);
    const QByteArray finalBefore = fileBytes(QStringLiteral("Test.exe"));

    StudentRecord record;
    ResultsFile results(record);
    // Registration copes with each of these names without an error: it drops the name and starts a
    // new file. Confirmation, tested below, refuses them instead.
    QCOMPARE(errorOf([&] { registerA(results); }), std::nullopt);
    // A fresh file of one name in the working folder, and the other file as it was.
    QVERIFY(!isSymlink(QStringLiteral("Test.txt")));
    QCOMPARE(fileBytes(QStringLiteral("Test.txt")), QByteArray("A\r\n\r\n\r\n"));
    QCOMPARE(fileBytes(other), otherBefore);
    QVERIFY(!QFileInfo::exists(elsewhere.filePath(QStringLiteral("gone"))));
    QCOMPARE(fileBytes(QStringLiteral("Test.exe")), finalBefore);
    // In the row where Test.txt is a second name of Test.exe it holds a complete record, yet no
    // further copy is kept, since Test.exe still has it.
    QVERIFY(!QFile::exists(QStringLiteral("Test-2.exe")));
}

void TestResultsFile::confirmationRefusesANameOfAnotherFile_data() {
    otherNameRows();
}

void TestResultsFile::confirmationRefusesANameOfAnotherFile() {
    QFETCH(OtherName, how);
    StudentRecord record;
    ResultsFile results(record);
    registerA(results);
    // The registration's own file is exchanged for the foreign name between the two steps, so
    // confirmation cannot rely on what registration has left.
    QVERIFY(QFile::remove(QStringLiteral("Test.txt")));
    QTemporaryDir elsewhere;
    const QString other = elsewhere.filePath(QStringLiteral("other.txt"));
    if (!makeOtherName(how, other))
        QSKIP("this system cannot make that kind of link here");
    const QByteArray otherBefore = fileBytes(other);
    const QByteArray finalBefore = fileBytes(QStringLiteral("Test.exe"));

    // A hard link leads to a regular file, and is still refused: a file with a second name is not
    // the one that registration made.
    QCOMPARE(errorOf([&] { results.appendResults(); }), ErrorKind::NotRegularFile);
    QCOMPARE(fileBytes(other), otherBefore);
    QCOMPARE(fileBytes(QStringLiteral("Test.exe")), finalBefore);
    QVERIFY(!QFileInfo::exists(elsewhere.filePath(QStringLiteral("gone"))));
}

void TestResultsFile::pipeIsRefusedWithoutBlocking() {
#ifdef _WIN32
    QSKIP("a named pipe cannot stand in a folder on Windows");
#else
    // Opening a pipe normally waits until its other end is opened too, and here nobody ever does
    // that.
    QVERIFY(::mkfifo("Test.txt", 0644) == 0);
    // Should an open wait for the pipe's other end, this end lets it go and the test fails.
    std::atomic<bool> done{false};
    // Both flags are shared between two threads and therefore atomic. `blocked` tells a released
    // wait apart from a quick refusal.
    std::atomic<bool> blocked{false};
    std::thread watchdog([&] {
        // Waits up to 100 * 50 ms = 5 s and ends early once both calls have returned.
        for (int i = 0; i < 100 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!done) {
            blocked = true;
            // Opened for reading and writing, the pipe has both ends at once, so a waiting open
            // can go on. It is held for half a second to give that open time to return.
            const int fd = ::open("Test.txt", O_RDWR | O_NONBLOCK);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            if (fd >= 0)
                ::close(fd);
        }
    });
    StudentRecord record;
    ResultsFile results(record);
    const std::optional<ErrorKind> atRegistration = errorOf([&] { registerA(results); });
    const std::optional<ErrorKind> atConfirmation = errorOf([&] { results.appendResults(); });
    // Set before the join, which then takes one sleep of 50 ms at most. Checks come after the
    // join, because returning with the thread still joinable would end the process.
    done = true;
    watchdog.join();
    QVERIFY2(!blocked, "the results file waited on the pipe");
    QCOMPARE(atRegistration, ErrorKind::NotRegularFile);
    QCOMPARE(atConfirmation, ErrorKind::NotRegularFile);
    struct stat st {};
    // lstat looks at the name itself: the pipe is still there, neither removed nor replaced by a
    // file.
    QVERIFY(::lstat("Test.txt", &st) == 0 && S_ISFIFO(st.st_mode));
    QVERIFY(!QFile::exists(QStringLiteral("Test.exe")));
#endif
}

void TestResultsFile::completeRecordIsKeptUnderAFreeName_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("taken"); // names already there, each keeping its bytes
    QTest::addColumn<QString>("kept");      // where "before" must be afterwards; empty: gone

    QTest::newRow("complete record") << Complete << QStringList() << QStringLiteral("Test-2.exe");
    QTest::newRow("beside Test.exe")
        << Complete << QStringList{QStringLiteral("Test.exe")} << QStringLiteral("Test-2.exe");
    // Numbers are tried upwards from 2, and the first free one is taken: with 2 and 3 in use the
    // record goes to Test-4.exe.
    QTest::newRow("next free name")
        << Complete << QStringList{QStringLiteral("Test-2.exe"), QStringLiteral("Test-3.exe")}
        << QStringLiteral("Test-4.exe");
    // A complete record is known by its lines, so one that was saved again with bare line feeds is
    // kept too, byte for byte.
    QByteArray lf = Complete;
    lf.replace("\r\n", "\n");
    QTest::newRow("complete record, LF line ends")
        << lf << QStringList() << QStringLiteral("Test-2.exe");
    QTest::newRow("registration only")
        << QByteArray("Earlier\r\nStudent\r\nG\r\n") << QStringList() << QString();
    // The last eight bytes are "\n1\r\n15\r\n", so the ninth line loses its line feed and the last
    // two lines are gone. Such a record is not complete and is not kept.
    QTest::newRow("cut short at confirmation")
        << Complete.left(Complete.size() - 8) << QStringList() << QString();
    QTest::newRow("not ours") << QByteArray(500, 'x') << QStringList() << QString();
}

void TestResultsFile::completeRecordIsKeptUnderAFreeName() {
    QFETCH(QByteArray, before);
    QFETCH(QStringList, taken);
    QFETCH(QString, kept);
    writeFile(QStringLiteral("Test.txt"), before);
    // Each file holds its own name, so an overwritten or exchanged one is found by comparing its
    // bytes with its name.
    for (const QString& name : taken)
        writeFile(name, name.toLatin1());
#ifndef _WIN32
    // A dangling link is a taken name too.
    if (!taken.isEmpty() && makeSymlink(QStringLiteral("nowhere"), QStringLiteral("Test-5.exe")))
        taken << QStringLiteral("Test-5.exe");
#endif

    StudentRecord record;
    ResultsFile results(record);
    QCOMPARE(errorOf([&] { registerA(results); }), std::nullopt);
    QCOMPARE(fileBytes(QStringLiteral("Test.txt")), QByteArray("A\r\n\r\n\r\n"));
    // A dangling link has no bytes to compare. For a link this just shows that it is still a link,
    // or else the fileBytes comparison would fail.
    for (const QString& name : taken)
        QCOMPARE(isSymlink(name) ? QByteArray("link") : fileBytes(name),
                 isSymlink(name) ? QByteArray("link") : name.toLatin1());
    // QDir::System makes the list include dangling links, which QDir::Files alone leaves out. The
    // pattern does not match Test.exe.
    const QStringList made =
        QDir().entryList({QStringLiteral("Test-*.exe")}, QDir::Files | QDir::System);
    // Drops Test.exe from the expected names, since the pattern above leaves it out as well. The
    // list must then match exactly, so an extra copy fails the test.
    QStringList expected = taken.filter(QStringLiteral("Test-"));
    if (!kept.isEmpty())
        expected << kept;
    expected.sort();
    QCOMPARE(made, expected);
    if (!kept.isEmpty())
        QCOMPARE(fileBytes(kept), before);

    // The kept results stay through the next student's whole run.
    registerA(results);
    // The two sides must differ: the rename succeeds exactly when Test.exe was not among the taken
    // names.
    QVERIFY(results.appendResults().renamed != taken.contains(QStringLiteral("Test.exe")));
    if (!kept.isEmpty())
        QCOMPARE(fileBytes(kept), before);
}

void TestResultsFile::finalRenameNeverReplacesADanglingLink() {
    // The link's target does not exist, so a look that follows links would find the name free, and
    // a plain rename would then replace the link.
    if (!makeSymlink(QStringLiteral("gone.exe"), QStringLiteral("Test.exe")))
        QSKIP("this system cannot make a symbolic link here");
    // On every path of the rename: the no-replace rename, a hard link, a look and a rename.
    for (const ResultsFile::RenameCalls& calls :
         {ResultsFile::RenameCalls::system(), failing(EINVAL, 0, 0), failing(EINVAL, EPERM, 0)}) {
        // A new record and ResultsFile for each way, so that nothing carries over except the link
        // in the folder.
        StudentRecord record;
        ResultsFile results(record, calls);
        registerA(results);
        const ResultsFile::RenameOutcome outcome = results.appendResults();
        QVERIFY(!outcome.renamed);
        // The link counts as an existing Test.exe although there is no file behind it.
        QVERIFY(outcome.finalExisted);
        QVERIFY(isSymlink(QStringLiteral("Test.exe")));
        // Nothing was written through the link, which would have created its target.
        QVERIFY(!QFile::exists(QStringLiteral("gone.exe")));
        QCOMPARE(fileBytes(QStringLiteral("Test.txt")).count("\r\n"), 11);
        // Clears the finished record away; left there, the next pass's registration would keep it
        // as Test-2.exe and the passes would no longer start alike.
        QVERIFY(QFile::remove(QStringLiteral("Test.txt")));
    }
}

QTEST_GUILESS_MAIN(TestResultsFile)
#include "tst_resultsfile.moc"
