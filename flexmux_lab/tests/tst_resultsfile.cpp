#include "platform/error.h"
#include "platform/testing/files.h"
#include "shell/resultsfile.h"
#include "shell/studentrecord.h"

#include <cerrno>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using platform::testing::fileBytes;
using platform::testing::writeFile;

namespace {

QString errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const platform::Error& e) {
        return e.message();
    }
    return QString();
}

// The rename's system calls, with the ones given a nonzero code failing with it.
ResultsFile::RenameCalls failing(int renameNoReplace, int link, int unlink) {
    ResultsFile::RenameCalls calls = ResultsFile::RenameCalls::system();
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

    void cannotCreateFile();
    void fullDiskIsReported_data();
    void fullDiskIsReported();
    void confirmationWithoutFile();

private:
    QTemporaryDir* m_dir = nullptr;
    QString m_previous;
};

void TestResultsFile::init() {
    m_previous = QDir::currentPath();
    m_dir = new QTemporaryDir;
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestResultsFile::cleanup() {
    QDir::setCurrent(m_previous);
    delete m_dir;
    m_dir = nullptr;
}

void TestResultsFile::registrationBytes_data() {
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("givenName");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("storedSurname");

    QTest::newRow("three empty boxes")
        << QString() << QString() << QString() << QByteArray("\r\n\r\n\r\n") << QString();
    QTest::newRow("cyrillic, kept as typed")
        << QStringLiteral(" Петров ") << QStringLiteral("иван") << QStringLiteral("МЭС-21")
        << QByteArray(" \xCF\xE5\xF2\xF0\xEE\xE2 \r\n\xE8\xE2\xE0\xED\r\n\xCC\xDD\xD1-21\r\n")
        << QStringLiteral(" Петров ");
    const QString surname45 = QStringLiteral("Константинопольский-Преображенский-Оглы-Ёлкин");
    QTest::newRow("45 characters cut to 40")
        << surname45 << QStringLiteral("А") << QStringLiteral("Б")
        << (QByteArray("\xCA\xEE\xED\xF1\xF2\xE0\xED\xF2\xE8\xED\xEE\xEF\xEE\xEB\xFC\xF1\xEA\xE8"
                       "\xE9-\xCF\xF0\xE5\xEE\xE1\xF0\xE0\xE6\xE5\xED\xF1\xEA\xE8\xE9-\xCE\xE3"
                       "\xEB\xFB-") +
            "\r\n\xC0\r\n\xC1\r\n")
        << surname45.left(40);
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
    QCOMPARE(surname.size() == 45, storedSurname.size() == 40);

    StudentRecord record;
    ResultsFile results(record);
    results.registerStudent(surname, givenName, group);
    QCOMPARE(fileBytes(QStringLiteral("Test.txt")), bytes);
    QCOMPARE(record.surname, storedSurname);
}

void TestResultsFile::registrationEmptiesEarlierFile() {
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
    QCOMPARE(file.count("\r\n"), 11);
}

void TestResultsFile::confirmationAfterTwoRuns() {
    StudentRecord record;
    ResultsFile results(record);
    results.registerStudent(QString(), QString(), QString());
    record.checks(1, 1) = Counter(3);
    record.checks(2, 2) = Counter(2);
    record.testStarts = Counter(1);
    record.testCorrect = Counter(); // the first run ended without writing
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
template <typename T> constexpr bool setFromNumber = requires(T c) {
    c = 300;
};
template <typename T> constexpr bool addedTo = requires(T c) {
    c += 1;
};
template <typename T> constexpr bool setThroughValue = requires(T c) {
    c.value() = 1;
};
static_assert(!stepped<Counter> && !steppedAfter<Counter> && !setFromNumber<Counter> &&
              !addedTo<Counter> && !setThroughValue<Counter>);

void TestResultsFile::countersStopAt255() {
    StudentRecord record;
    for (int i = 0; i < 256; ++i)
        record.checks(3, 2).countUp();
    for (int i = 0; i < 300; ++i)
        record.testStarts.countUp();
    QCOMPARE(int(record.checks(3, 2).value()), 255);
    QCOMPARE(int(record.testStarts.value()), 255);

    ResultsFile results(record);
    results.registerStudent(QString(), QString(), QString());
    results.appendResults();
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
    QVERIFY(!outcome.renamed);
    QVERIFY(outcome.finalExisted);
    QVERIFY2(outcome.reason.contains(QStringLiteral("Test.exe")), qPrintable(outcome.reason));
    QCOMPARE(fileBytes(QStringLiteral("Test.exe")), earlier);
    QCOMPARE(fileBytes(QStringLiteral("Test.txt")),
             QByteArray("Now\r\nX\r\nY\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n4\r\n"));
}

void TestResultsFile::registrationLeavesEarlierTestExe() {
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
    QTest::addColumn<bool>("workingLeft");
    QTest::addColumn<QString>("reason");

    const QString exists = QStringLiteral("\"Test.exe\" already exists");
    QTest::newRow("no-replace rename") << 0 << 0 << 0 << false << true << false << QString();
    QTest::newRow("hard links") << EINVAL << 0 << 0 << false << true << false << QString();
    QTest::newRow("hard links, Test.exe there")
        << EINVAL << 0 << 0 << true << false << false << exists;
    QTest::newRow("no hard links (FAT)")
        << EINVAL << EPERM << 0 << false << true << false << QString();
    QTest::newRow("no hard links (share)")
        << ENOSYS << EOPNOTSUPP << 0 << false << true << false << QString();
    QTest::newRow("no hard links, Test.exe there")
        << EINVAL << EPERM << 0 << true << false << false << exists;
    QTest::newRow("link refused") << EINVAL << EACCES << 0 << false << false << false
                                  << QStringLiteral("File access denied");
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
    QVERIFY2(reason.isEmpty() ? outcome.reason.isEmpty() : outcome.reason.contains(reason),
             qPrintable(outcome.reason));
    QCOMPARE(fileBytes(QStringLiteral("Test.exe")), earlierExe ? earlier
                                                    : renamed  ? eleven
                                                               : "<missing>");
    QCOMPARE(fileBytes(QStringLiteral("Test.txt")), !renamed || workingLeft ? eleven : "<missing>");
}

void TestResultsFile::registrationKeepsResultsOfAKeptName() {
#ifdef _WIN32
    QSKIP("Windows makes no hard links: the rename leaves no second name behind");
#endif
    StudentRecord first;
    ResultsFile kept(first, failing(EINVAL, 0, EBUSY));
    kept.registerStudent(QStringLiteral("A"), QString(), QString());
    QVERIFY(kept.appendResults().workingLeft);
    const QByteArray results = fileBytes(QStringLiteral("Test.exe"));
    QCOMPARE(results.count("\r\n"), 11);

    // The next student's registration starts a file of its own.
    StudentRecord next;
    ResultsFile(next).registerStudent(QStringLiteral("B"), QString(), QString());
    QCOMPARE(fileBytes(QStringLiteral("Test.txt")), QByteArray("B\r\n\r\n\r\n"));
    QCOMPARE(fileBytes(QStringLiteral("Test.exe")), results);
}

void TestResultsFile::cannotCreateFile() {
    // A folder standing where the file would be stops root as well as a student.
    QVERIFY(QDir().mkdir(QStringLiteral("Test.txt")));
    StudentRecord record;
    ResultsFile results(record);
    const QString error = errorOf([&] {
        results.registerStudent(QStringLiteral("Петров"), QStringLiteral("И"), QStringLiteral("Г"));
    });
    QCOMPARE(error, QStringLiteral("File access denied"));
    // The texts are stored only once the file is open.
    QVERIFY(record.surname.isEmpty());
    QVERIFY(record.givenName.isEmpty());
    QVERIFY(QFileInfo(QStringLiteral("Test.txt")).isDir());
    // Confirmation over that folder fails the same way and renames nothing.
    QCOMPARE(errorOf([&] { results.appendResults(); }), QStringLiteral("File access denied"));
    QVERIFY(!QFile::exists(QStringLiteral("Test.exe")));
}

void TestResultsFile::fullDiskIsReported_data() {
    QTest::addColumn<bool>("confirmation");
    QTest::newRow("registration") << false;
    QTest::newRow("confirmation") << true;
}

void TestResultsFile::fullDiskIsReported() {
    QFETCH(bool, confirmation);
    // Writes to /dev/full fail once they reach it, at the close at the latest, even for root.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    StudentRecord record;
    ResultsFile results(record);
    if (confirmation)
        results.registerStudent(QStringLiteral("A"), QString(), QString());
    QFile::remove(QStringLiteral("Test.txt"));
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), QStringLiteral("Test.txt")));

    const QString error = errorOf([&] {
        if (confirmation)
            results.appendResults();
        else
            results.registerStudent(QStringLiteral("A"), QString(), QString());
    });
    QCOMPARE(error, platform::fileErrorText(ENOSPC));
    QVERIFY(!QFile::exists(QStringLiteral("Test.exe"))); // nothing renamed after a failure
}

void TestResultsFile::confirmationWithoutFile() {
    StudentRecord record;
    ResultsFile results(record);
    results.registerStudent(QStringLiteral("A"), QString(), QString());
    QVERIFY(QFile::remove(QStringLiteral("Test.txt")));
    QCOMPARE(errorOf([&] { results.appendResults(); }), QStringLiteral("File not found"));
    QVERIFY(!QFile::exists(QStringLiteral("Test.txt")));
    QVERIFY(!QFile::exists(QStringLiteral("Test.exe")));
    // Once the file is back, the same confirmation succeeds.
    results.registerStudent(QStringLiteral("A"), QString(), QString());
    QVERIFY(results.appendResults().renamed);
}

QTEST_GUILESS_MAIN(TestResultsFile)
#include "tst_resultsfile.moc"
