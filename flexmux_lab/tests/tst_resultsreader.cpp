/*
 * Tests the reader of a course's results files from the raw bytes up to the finished program,
 * using files that the course's own writing code produces wherever it can. Test files come from
 * courseRun, which registers a student and optionally confirms the result, or from writeBytes when
 * the content must be damaged. They are then read by readCollectedResults directly, by run inside
 * the test process, or by runProgram as a separate process with a chosen locale. File names are
 * relative, so a test that touches files creates its WorkingFolder before anything is written. The
 * table, CSV and HTML are compared with the same records that courseRun was given.
 */
#include "platform/testing/workingfolder.h"
#include "results/resultscommand.h"
#include "results/resultstable.h"
#include "shell/collectedresults.h"
#include "shell/resultsfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using platform::testing::WorkingFolder;

namespace {

// Creates the parent folders first, because opening a file for writing does not create them. The
// file is closed when the function returns, so a reader called next sees all the bytes. A failed
// check here records the failure but leaves only this helper: the calling test goes on.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// An unopenable file gives a marker text instead of an empty array, so a file that was not written
// cannot pass for an empty one and the failed comparison shows the cause.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A run through the course as the course itself records it: registration, counted work,
// and, when `confirm`, the result confirmed (the file renamed Test.exe).
void courseRun(const QString& surname, const QString& name, const QString& group,
               std::array<int, 6> checks, int starts, int right, bool confirm) {
    // The record must be declared before the ResultsFile built on it and must outlive it. The
    // counts are added to the record after registration, and appendResults has to find them there.
    StudentRecord record;
    ResultsFile results(record);
    results.registerStudent(surname, name, group);
    // The six counts lie sheet by sheet, two pages to a sheet: sheet 3, page 1 takes index (3 - 1)
    // * 2 + 1 - 1 = 4. Counting up one at a time goes through the counter as the course does,
    // rather than setting a value.
    for (int sheet = 1; sheet <= 3; ++sheet)
        for (int page = 1; page <= 2; ++page)
            for (int i = 0; i < checks[size_t((sheet - 1) * 2 + page - 1)]; ++i)
                record.checks(sheet, page).countUp();
    for (int i = 0; i < starts; ++i)
        record.testStarts.countUp();
    for (int i = 0; i < right; ++i)
        record.testCorrect.countUp();
    // Without confirmation the counts above stay in the record and are lost on return, leaving the
    // registration alone in Test.txt. With it, the file ends as Test.exe, so a second confirmed
    // run in the same folder needs the first file moved away.
    if (confirm)
        QVERIFY(results.appendResults().renamed);
}

// The program itself, in a given locale ("C" is English); its exit status, out and err.
struct Run;
Run runProgram(const QStringList& args, const QString& locale);

struct Run {
    // Stays -1 when runProgram gets no finished process, a value none of the tests expects.
    int status;
    QString out;
    QString err;
};

// Runs the command inside the test process, which is quick and needs no built program. The program
// name goes in front because the command expects a full argument list, with the user's arguments
// starting at the second place.
Run run(const QStringList& args) {
    Run r;
    r.status =
        runResultsCommand(QStringList{QStringLiteral("flexmux_results")} + args, r.out, r.err);
    return r;
}

// Runs the built program, so the exit status, the two output streams and the choice of language
// are tested as a user meets them.
Run runProgram(const QStringList& args, const QString& locale) {
    QProcess reader;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LANGUAGE can take precedence over LC_ALL when the language of messages is chosen, so a
    // developer's own setting could turn the expected English or Russian texts into others. The
    // rest of the environment is kept, since the program may need it to find its libraries.
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    reader.setProcessEnvironment(env);
    // The macro must expand to a string literal, as QStringLiteral accepts nothing else.
    reader.start(QStringLiteral(FLEXMUX_RESULTS_PROGRAM), args);
    Run r{-1, {}, {}};
    // False both when the program could not be started and when it ran past ten seconds; either
    // way the caller gets status -1 and empty texts. A process still running is killed when the
    // QProcess is destroyed.
    if (!reader.waitForFinished(10000))
        return r;
    r.status = reader.exitCode();
    r.out = QString::fromUtf8(reader.readAllStandardOutput());
    r.err = QString::fromUtf8(reader.readAllStandardError());
#ifdef Q_OS_WIN
    // The console's text mode.
    r.out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    r.err.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
    return r;
}

} // namespace

// Qt Test calls each private slot as a test of its own; a slot ending in _data supplies the rows
// for the slot of the same name without the ending. There is no shared fixture, so a test can be
// run alone or moved without affecting the others.
class TestResultsReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsWhatTheCourseWrites();
    void brokenFiles_data();
    void brokenFiles();
    void intactDataWithUnusualLineEnds_data();
    void intactDataWithUnusualLineEnds();
    void farTooLargeIsRefused();
    void emptyRegistrationIsFlagged();
    void emptyFolder();
    void htmlReport();
    void russianForARussianSystem();
    void tableOfACollectedLesson();
    void csvOpensInASpreadsheet();
    void separatorFollowsTheLocale();
    void commandLineMistakes_data();
    void commandLineMistakes();
    void programPrintsAndExits();
};

// The round trip: what the course's writer puts into a file, the reader must get back. The six
// counts all differ, so a mix-up of sheets and pages shows, and 255 is the highest count a file
// may hold.
void TestResultsReader::readsWhatTheCourseWrites() {
    WorkingFolder folder;
    courseRun(QStringLiteral("Иванов"), QStringLiteral("Пётр"), QStringLiteral("ТК-21"),
              {1, 2, 3, 4, 5, 255}, 2, 15, true);
    QString reason;
    const auto complete = readCollectedResults(bytesOf(QStringLiteral("Test.exe")), &reason);
    // Must come before the result is dereferenced: on failure it leaves the test and prints the
    // reader's reason.
    QVERIFY2(complete, qPrintable(reason));
    QVERIFY(complete->complete);
    QCOMPARE(complete->record.surname, QStringLiteral("Иванов"));
    QCOMPARE(complete->record.givenName, QStringLiteral("Пётр"));
    QCOMPARE(complete->record.group, QStringLiteral("ТК-21"));
    QCOMPARE(complete->record.checks(1, 2).value(), 2);
    QCOMPARE(complete->record.checks(3, 1).value(), 5);
    QCOMPARE(complete->record.checks(3, 2).value(), 255);
    QCOMPARE(complete->record.testStarts.value(), 2);
    QCOMPARE(complete->record.testCorrect.value(), 15);

    // The empty braces make all six counts zero. Test.exe from the first run is still there, and
    // this run adds Test.txt beside it.
    courseRun(QStringLiteral("Петрова"), QStringLiteral("Анна"), QStringLiteral("ТК-22"), {}, 0, 0,
              false);
    const auto registered = readCollectedResults(bytesOf(QStringLiteral("Test.txt")), &reason);
    QVERIFY2(registered, qPrintable(reason));
    QVERIFY(!registered->complete);
    QCOMPARE(registered->record.surname, QStringLiteral("Петрова"));
}

// Each row spoils one thing in an otherwise plausible file and gives the exact reason expected. A
// full file has three lines of registration, six of checks, then the test starts and the right
// answers: 11 in all.
void TestResultsReader::brokenFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // A \x escape takes in every hex digit after it, so a letter from A to F directly after one
    // would need the literal split in two.
    const QByteArray three = "\xC8\xE2\xE0\xED\xEE\xE2\r\nPetr\r\nTK\r\n"; // Иванов in 1251
    const QByteArray eight = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n1\r\n9\r\n";
    QTest::newRow("ten lines") << three + "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n1\r\n"
                               << "10 lines; a results file has 3 (registered only) or 11";
    QTest::newRow("counter of 300") << three + "1\r\n300\r\n3\r\n4\r\n5\r\n6\r\n1\r\n9\r\n"
                                    << "line 5 is \"300\", not a number from 0 to 255";
    QTest::newRow("counter not a number") << three + "1\r\n2\r\n-3\r\n4\r\n5\r\n6\r\n1\r\n9\r\n"
                                          << "line 6 is \"-3\", not a number from 0 to 255";
    // 16 is a valid counter from 0 to 255, so this row is caught only by the separate limit on
    // right answers.
    QTest::newRow("16 right") << three + "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n1\r\n16\r\n"
                              << "16 right answers, more than the test's 15 questions";
    // Eleven lines with good counters, so the encoding is the only thing left to object to.
    QTest::newRow("UTF-8") << QStringLiteral("Иванов\r\nПётр\r\nТК\r\n").toUtf8() + eight
                           << "the text is UTF-8; the course writes Windows-1251";
    QTest::newRow("empty") << QByteArray() << "the file is empty";
    // The length is given because the bytes include zeros; without it the array would end before
    // the first one, after three bytes.
    QTest::newRow("binary") << QByteArray("MZ\x90\x00\x03\x00\x00\x00", 8)
                            << "the file holds control bytes: not a text file";
    // The final "2" has no line end but still counts as a line: 3 + 2 = 5.
    QTest::newRow("cut short") << three + "1\r\n2"
                               << "5 lines; a results file has 3 (registered only) or 11";
    QTest::newRow("CR inside a line")
        << QByteArray("A\rB\r\nC\r\nD\r\n")
        << "line 1 holds a CR inside it: not a line end the course writes";
    QTest::newRow("old Mac line ends")
        << QByteArray("A\rB\rC\r")
        << "line 1 holds a CR inside it: not a line end the course writes";
}

// Files whose data is whole though their line ends are not the usual ones: they must be read, with
// a note for each oddity. The notes are compared as a list, so their order matters: the LF note
// comes before the one on the missing end.
void TestResultsReader::intactDataWithUnusualLineEnds_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("notes");
    const QByteArray complete =
        "\xC8\xE2\xE0\xED\xEE\xE2\r\nPetr\r\nTK\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n1\r\n9\r\n";
    QByteArray lf = complete;
    lf.replace("\r\n", "\n");
    const QString lfOnly = QStringLiteral("lines end in LF alone, not CR LF");
    const QString noEnd = QStringLiteral("the last line has no line end");
    QTest::newRow("as the course writes") << complete << QStringList();
    QTest::newRow("LF only") << lf << QStringList{lfOnly};
    // Two bytes are cut here, CR and LF, but one in the next row, where the end is a lone LF.
    QTest::newRow("no line end after the last line") << complete.chopped(2) << QStringList{noEnd};
    QTest::newRow("LF only, none after the last line")
        << lf.chopped(1) << QStringList{lfOnly, noEnd};
    // replace changes the array in place, so it works on a copy. A single LF line among CR LF ones
    // is enough to bring the note.
    QTest::newRow("CR LF, one line LF")
        << QByteArray(complete).replace("TK\r\n", "TK\n") << QStringList{lfOnly};
}

// The same bytes go through the parser first and then through the command, so a fault in the data
// and a fault in its reporting fail at different places.
void TestResultsReader::intactDataWithUnusualLineEnds() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, notes);
    QString why;
    const auto results = readCollectedResults(bytes, &why);
    QVERIFY2(results, qPrintable(why));
    QVERIFY(results->complete);
    QCOMPARE(results->notes, notes);
    QCOMPARE(results->record.surname, QStringLiteral("Иванов"));
    QCOMPARE(results->record.group, QStringLiteral("TK"));
    QCOMPARE(results->record.checks(3, 2).value(), 6);
    QCOMPARE(results->record.testCorrect.value(), 9);

    // The reader reads it, notes it on standard error, and the status stays 0.
    WorkingFolder folder;
    writeBytes(QStringLiteral("Test.exe"), bytes);
    const Run r = run({QStringLiteral("Test.exe")});
    QCOMPARE(r.status, 0);
    // Stays empty for the row without notes, which makes the comparison also demand silence on
    // standard error for an ordinary file.
    QString expected;
    for (const QString& note : notes)
        expected += QStringLiteral("Test.exe: read, but %1\n").arg(note);
    QCOMPARE(r.err, expected);
    QVERIFY2(r.out.contains(QStringLiteral("Иванов")), qPrintable(r.out));
}

// The reason is compared in full because the user sees it: the command puts the file name and "not
// a results file: " in front of it.
void TestResultsReader::brokenFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QString why;
    QVERIFY(!readCollectedResults(bytes, &why));
    QCOMPARE(why, reason);
}

void TestResultsReader::tableOfACollectedLesson() {
    WorkingFolder folder;
    // PC 1: a complete run, renamed by the teacher; PC 2: registered only; PC 3: a file of the
    // wrong kind; and one complete Test.exe in a subfolder.
    courseRun(QStringLiteral("Иванов"), QStringLiteral("Пётр"), QStringLiteral("ТК-21"),
              {1, 2, 1, 1, 3, 1}, 2, 13, true);
    // The target folder must exist before the rename, which does not create it. Moving the file
    // also frees the name Test.exe for later runs.
    QVERIFY(QDir().mkpath(QStringLiteral("урок/ПК-1")));
    QVERIFY(QFile::rename(QStringLiteral("Test.exe"), QStringLiteral("урок/ПК-1/Иванов.exe")));
    courseRun(QStringLiteral("Петрова"), QStringLiteral("Анна"), QStringLiteral("ТК-22"), {}, 0, 0,
              false);
    QVERIFY(QFile::rename(QStringLiteral("Test.txt"), QStringLiteral("урок/ПК-2.txt")));
    writeBytes(QStringLiteral("урок/ПК-3.exe"), "1\r\n2\r\n");
    QVERIFY(QDir().mkpath(QStringLiteral("урок/ПК-4")));
    // The course writes to the current folder, so the run happens inside the subfolder. The way
    // back afterwards is needed too, or the relative name given to the reader would be looked for
    // in the wrong place.
    QDir::setCurrent(QStringLiteral("урок/ПК-4"));
    courseRun(QStringLiteral("Сидоров"), QStringLiteral("Иван"), QStringLiteral("ТК-21"),
              {10, 1, 1, 1, 1, 1}, 1, 15, true);
    QDir::setCurrent(folder.path());

    const Run r = run({QStringLiteral("урок")});
    // One skipped file is enough for status 1, though the other three are still printed.
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err, QStringLiteral("урок/ПК-3.exe: not a results file: 2 lines; a results file "
                                   "has 3 (registered only) or 11\n"));
    // Each column is as wide as its longest cell, with two spaces between columns: "Иванов" is
    // padded by one to match the seven letters of "Surname". Counts are set to the right and texts
    // to the left, a dash stands for an empty cell, and the last column has no padding, so lines
    // carry no trailing spaces.
    const QString expected =
        QStringLiteral("Surname  Name  Group  1.1  1.2  2.1  2.2  3.1  3.2  Starts  Right of 15  "
                       "Note             File\n"
                       "Иванов   Пётр  ТК-21    1    2    1    1    3    1       2           13  - "
                       "               урок/ПК-1/Иванов.exe\n"
                       "Петрова  Анна  ТК-22    -    -    -    -    -    -       -            -  "
                       "registered only  урок/ПК-2.txt\n"
                       "Сидоров  Иван  ТК-21   10    1    1    1    1    1       1           15  - "
                       "               урок/ПК-4/Test.exe\n");
    QCOMPARE(r.out, expected);

    // Only good files named: nothing skipped.
    const Run good = run({QStringLiteral("урок/ПК-2.txt"), QStringLiteral("урок/ПК-4")});
    QCOMPARE(good.status, 0);
    QCOMPARE(good.err, QString());
    // The heading and two rows: the folder argument brings in the one file it holds.
    QCOMPARE(good.out.count(QLatin1Char('\n')), 3);
}

// The group holds both the separator and quotes, so the cell must be quoted and its inner quotes
// doubled. Empty cells stay empty here, without the dash of the printed table, so a
// registered-only row has eight empty fields between the group and the note.
void TestResultsReader::csvOpensInASpreadsheet() {
    WorkingFolder folder;
    courseRun(QStringLiteral("Иванов"), QStringLiteral("Пётр"),
              QStringLiteral("ТК-21; поток \"А\""), {1, 2, 1, 1, 3, 1}, 2, 13, true);
    courseRun(QStringLiteral("Петрова"), QStringLiteral("Анна"), QStringLiteral("ТК-22"), {}, 0, 0,
              false);
    const Run r =
        run({QStringLiteral("Test.exe"), QStringLiteral("Test.txt"), QStringLiteral("--csv"),
             QStringLiteral("lesson.csv"), QStringLiteral("--separator"), QStringLiteral(";")});
    QCOMPARE(r.status, 0);
    // The byte order mark, by which spreadsheets recognise UTF-8, is joined on as raw bytes;
    // inside the QStringLiteral its three bytes would be taken as three characters and encoded
    // again.
    const QByteArray expected =
        QByteArray("\xEF\xBB\xBF") +
        QStringLiteral("Surname;Name;Group;1.1;1.2;2.1;2.2;3.1;3.2;Starts;Right of 15;Note;File\r\n"
                       "Иванов;Пётр;\"ТК-21; поток \"\"А\"\"\";1;2;1;1;3;1;2;13;;Test.exe\r\n"
                       "Петрова;Анна;ТК-22;;;;;;;;;registered only;Test.txt\r\n")
            .toUtf8();
    QCOMPARE(bytesOf(QStringLiteral("lesson.csv")), expected);

    // A CSV that cannot be written is said, and the status tells it.
    const Run unwritable = run({QStringLiteral("Test.exe"), QStringLiteral("--csv"),
                                QStringLiteral("no/such/folder/lesson.csv")});
    QCOMPARE(unwritable.status, 1);
    QVERIFY2(
        unwritable.err.startsWith(QStringLiteral("no/such/folder/lesson.csv: cannot be written")),
        qPrintable(unwritable.err));
}

// The argument is the decimal point of the locale. Where it is a comma, a comma cannot also part
// the cells without confusion, so the semicolon is used.
void TestResultsReader::separatorFollowsTheLocale() {
    QCOMPARE(csvSeparatorFor(QStringLiteral(",")), QLatin1Char(';'));
    QCOMPARE(csvSeparatorFor(QStringLiteral(".")), QLatin1Char(','));
}

// Status 2 means the command line itself was wrong, status 1 that it was understood but something
// named could not be read.
void TestResultsReader::commandLineMistakes_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    QTest::newRow("nothing named")
        << QStringList{} << 2 << "Name at least one results file or folder.\nTry --help.\n";
    QTest::newRow("unknown option")
        << QStringList{"--xml"} << 2 << "Unknown option: --xml\nTry --help.\n";
    QTest::newRow("option without its value")
        << QStringList{"x", "--html"} << 2 << "--html needs a value.\nTry --help.\n";
    QTest::newRow("long separator") << QStringList{"x", "--separator", "ab"} << 2
                                    << "--separator takes one character (not a quote or a line "
                                       "break) or \"tab\", not \"ab\".\n";
    QTest::newRow("missing path") << QStringList{"nowhere.exe"} << 1
                                  << "nowhere.exe: no such file or folder\n";
}

void TestResultsReader::commandLineMistakes() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, err);
    // An empty folder, so neither "x" nor "nowhere.exe" exists. The rows with "x" expect only the
    // complaint about the option, so options must be checked before any path is looked at.
    WorkingFolder folder;
    const Run r = run(args);
    // The text is compared before the status, since a wrong message tells more about a failure
    // than a wrong number.
    QCOMPARE(r.err, err);
    QCOMPARE(r.status, status);
}

// The same kind of good and bad file as in the in-process tests, but through the real streams and
// exit status. It guards what run cannot see: the start of the program and how it passes on the
// command's texts.
void TestResultsReader::programPrintsAndExits() {
    WorkingFolder folder;
    courseRun(QStringLiteral("Иванов"), QStringLiteral("Пётр"), QStringLiteral("ТК-21"), {}, 1, 9,
              true);
    writeBytes(QStringLiteral("other.txt"), "hello\r\n");
    const Run r =
        runProgram({QStringLiteral("Test.exe"), QStringLiteral("other.txt")}, QStringLiteral("C"));
    QCOMPARE(r.status, 1);
    QVERIFY2(r.out.contains(QStringLiteral("Иванов   Пётр  ТК-21")), qPrintable(r.out));
    QCOMPARE(r.err, QStringLiteral("other.txt: not a results file: 1 lines; a results file has 3 "
                                   "(registered only) or 11\n"));

    const Run help = runProgram({QStringLiteral("--help")}, QStringLiteral("C"));
    QCOMPARE(help.status, 0);
    QVERIFY2(help.out.startsWith(QStringLiteral("Usage: flexmux_results [options]")),
             qPrintable(help.out));
    // Keeps the help readable in a terminal: no line may reach 90 characters.
    for (const QString& line : help.out.split(QLatin1Char('\n')))
        QVERIFY2(line.size() < 90, qPrintable(line));
}

// The language must reach everything the user reads: the table heading, the messages on standard
// error, the HTML page and the help. The locale is set for the child process alone, so the test
// process keeps its own.
void TestResultsReader::russianForARussianSystem() {
    WorkingFolder folder;
    courseRun(QStringLiteral("Иванов"), QStringLiteral("Пётр"), QStringLiteral("ТК-21"), {}, 1, 9,
              true);
    writeBytes(QStringLiteral("other.txt"), "hello\r\n");
    const QStringList files{QStringLiteral("Test.exe"), QStringLiteral("other.txt"),
                            QStringLiteral("--html"), QStringLiteral("report.html")};
    const Run ru = runProgram(files, QStringLiteral("ru_RU.UTF-8"));
    QCOMPARE(ru.status, 1);
    // The heading also shows the padding at work in Russian: "Имя" is widened to the four letters
    // of "Пётр" before the two spaces.
    QVERIFY2(ru.out.startsWith(QStringLiteral("Фамилия  Имя   Группа")), qPrintable(ru.out));
    QVERIFY2(ru.out.contains(QStringLiteral("Верно из 15")), qPrintable(ru.out));
    QCOMPARE(ru.err, QStringLiteral("other.txt: не файл результатов: строк: 1, а в файле "
                                    "результатов их 3 (только регистрация) или 11\n"));
    const QString page = QString::fromUtf8(bytesOf(QStringLiteral("report.html")));
    QVERIFY(page.contains(QStringLiteral("<html lang=\"ru\">")));
    QVERIFY(page.contains(QStringLiteral("<h1>Итоги занятия</h1>")));

    const Run help = runProgram({QStringLiteral("--help")}, QStringLiteral("ru_RU.UTF-8"));
    QVERIFY2(help.out.startsWith(QStringLiteral("Использование: flexmux_results [параметры]")),
             qPrintable(help.out));
    // Every word of the help is translated: no English sentence is left.
    for (const char* english : {"Reads", "Shows", "Also writes", "The CSV", "Results files"})
        QVERIFY2(!help.out.contains(QLatin1String(english)), english);

    // Another language: the texts in English.
    const Run de = runProgram(files, QStringLiteral("de_DE.UTF-8"));
    QVERIFY2(de.out.startsWith(QStringLiteral("Surname")), qPrintable(de.out));
}

void TestResultsReader::farTooLargeIsRefused() {
    WorkingFolder folder;
    QByteArray big;
    // Stops at the first size above 65536: 21846 lines of three bytes, 65538 in all. The lines
    // hold plain numbers, and the expected reason is the size and not the line count, so size must
    // be judged first.
    while (big.size() <= 64 * 1024)
        big += "1\r\n";
    writeBytes(QStringLiteral("big.exe"), big);
    const Run r = run({QStringLiteral("big.exe")});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err, QStringLiteral("big.exe: not a results file: far too large\n"));
}

// A surname and group that are empty and a name of two spaces count together as no registration.
// The result is still read and the status stays 0; the row is only marked, in the table, the CSV
// and the page alike.
void TestResultsReader::emptyRegistrationIsFlagged() {
    WorkingFolder folder;
    courseRun(QString(), QStringLiteral("  "), QString(), {1, 1, 1, 1, 1, 1}, 1, 15, true);
    const Run r =
        run({QStringLiteral("Test.exe"), QStringLiteral("--csv"), QStringLiteral("lesson.csv"),
             QStringLiteral("--separator"), QStringLiteral(","), QStringLiteral("--html"),
             QStringLiteral("report.html")});
    QCOMPARE(r.status, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'));
    QVERIFY2(lines[1].contains(QStringLiteral("15  empty registration  Test.exe")),
             qPrintable(lines[1]));
    // The two spaces of the name are kept as they were typed: blank text is flagged, not trimmed
    // away.
    QCOMPARE(
        QString::fromUtf8(bytesOf(QStringLiteral("lesson.csv"))).split(QStringLiteral("\r\n"))[1],
        QStringLiteral(",  ,,1,1,1,1,1,1,1,15,empty registration,Test.exe"));
    const QString page = QString::fromUtf8(bytesOf(QStringLiteral("report.html")));
    QVERIFY(page.contains(QStringLiteral("<tr class=\"flag\">")));
    QVERIFY(page.contains(QStringLiteral("(empty registration)</text>")));
}

// An empty folder is worth a message but is no failure. With no rows to widen them, the columns
// are exactly their headings joined by two spaces.
void TestResultsReader::emptyFolder() {
    WorkingFolder folder;
    QVERIFY(QDir().mkdir(QStringLiteral("урок")));
    const Run r = run({QStringLiteral("урок")});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, resultsColumns().join(QStringLiteral("  ")) + QLatin1Char('\n'));
    QCOMPARE(r.err, QStringLiteral("урок: the folder holds no files\n"));
}

void TestResultsReader::htmlReport() {
    WorkingFolder folder;
    // The name and surname carry characters with a meaning in HTML, to be looked for in the page
    // further down.
    courseRun(QStringLiteral("<b>Иванов</b>"), QStringLiteral("Пётр & сын"),
              QStringLiteral("ТК-21"), {2, 4, 1, 1, 3, 1}, 2, 13, true);
    QVERIFY(QFile::rename(QStringLiteral("Test.exe"), QStringLiteral("a.exe")));
    // Together with a.exe, the six means are (2+4)/2 = 3.0, (4+2)/2 = 3.0, 1.0, 1.0, (3+1)/2 = 2.0
    // and 1.0. The registered-only file must stay out of them: divided by three files, the first
    // would be 2.0.
    courseRun(QStringLiteral("Сидоров"), QStringLiteral("Иван"), QStringLiteral("ТК-21"),
              {4, 2, 1, 1, 1, 1}, 1, 15, true);
    QVERIFY(QFile::rename(QStringLiteral("Test.exe"), QStringLiteral("b.exe")));
    courseRun(QStringLiteral("Петрова"), QStringLiteral("Анна"), QStringLiteral("ТК-22"), {}, 0, 0,
              false);
    writeBytes(QStringLiteral("c.exe"), "1\r\n2\r\n");
    const Run r =
        run({QStringLiteral("a.exe"), QStringLiteral("b.exe"), QStringLiteral("Test.txt"),
             QStringLiteral("c.exe"), QStringLiteral("--html"), QStringLiteral("report.html")});
    QCOMPARE(r.status, 1);
    const QString page = QString::fromUtf8(bytesOf(QStringLiteral("report.html")));
    QVERIFY(page.startsWith(QStringLiteral("<!DOCTYPE html>")));
    QVERIFY(page.contains(QStringLiteral("<meta charset=\"utf-8\">")));

    // Self-contained: nothing fetched, nothing run.
    for (const char* outside : {"<script", "src=", "href=", "url(", "@import", "<link", "<img"})
        QVERIFY2(!page.contains(QLatin1String(outside), Qt::CaseInsensitive), outside);
    // The SVG namespace is a name and not something fetched, so it is the one "http" allowed;
    // equal counts mean there is no other.
    QCOMPARE(page.count(QStringLiteral("http")),
             page.count(QStringLiteral("xmlns=\"http://www.w3.org/2000/svg\"")));
    QCOMPARE(page.count(QStringLiteral("<svg ")), 2);

    // The students' texts as text, never as markup.
    QVERIFY(!page.contains(QStringLiteral("<b>")));
    QVERIFY(page.contains(QStringLiteral("&lt;b&gt;Иванов&lt;/b&gt;")));
    QVERIFY(page.contains(QStringLiteral("Пётр &amp; сын")));

    // A bar a confirmed file, as long as its right answers; the full score in its own colour.
    static const QRegularExpression bar(
        QStringLiteral("<rect x=\"[0-9]+\" y=\"[0-9.]+\" width=\"([0-9.]+)\" height=\"16\" "
                       "fill=\"(#[0-9a-f]+)\"/>"));
    QList<double> widths;
    QStringList colours;
    for (auto it = bar.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        widths << m.captured(1).toDouble();
        colours << m.captured(2);
    }
    QCOMPARE(widths.size(), 2);
    // The full 15 answers are 400 units wide, so 13 give 13 * 400 / 15 = 346.67. The tolerance
    // allows for the rounding of the printed number. The bars come in the order the files were
    // named, a.exe first.
    QVERIFY(qAbs(widths[0] - 13 * 400.0 / 15) < 0.01);
    QVERIFY(qAbs(widths[1] - 400.0) < 0.01);
    QVERIFY(colours[0] != colours[1]);

    // The checks chart: six pages, each the mean over the confirmed files.
    for (const char* mean : {">3.0<", ">1.0<", ">2.0<"})
        QVERIFY2(page.contains(QLatin1String(mean)), mean);
    // The pattern needs the sheet label directly followed by the page label, so it depends on the
    // order in which the chart writes its texts.
    QCOMPARE(page.count(QRegularExpression(QStringLiteral(">sheet [1-3]</text><text [^>]+>page "
                                                          "[12]</text>"))),
             6);

    // The table holds every file read, the skipped one is named with its reason.
    QVERIFY(page.contains(QStringLiteral("<td class=\"f\">registered only</td>")));
    // The closing line then counts a.exe, b.exe and Test.txt as read, the first two as confirmed,
    // and c.exe as the one not read.
    QVERIFY(page.contains(QStringLiteral("<li>c.exe: not a results file: 2 lines;")));
    QVERIFY(page.contains(QStringLiteral("Files read: 3, with the final test confirmed: 2, not "
                                         "read: 1.")));
}

// Needs no display, so the tests also run on a machine without a screen. The moc file is included
// because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestResultsReader)
#include "tst_resultsreader.moc"
