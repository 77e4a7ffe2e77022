#include "platform/testing/workingfolder.h"
#include "results/resultscommand.h"
#include "results/resultstable.h"
#include "shell/collectedresults.h"
#include "shell/resultsfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using platform::testing::WorkingFolder;

namespace {

void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A run through the course as the course itself records it: registration, counted work,
// and, when `confirm`, the result confirmed (the file renamed Test.exe).
void courseRun(const QString& surname, const QString& name, const QString& group,
               std::array<int, 6> checks, int starts, int right, bool confirm) {
    StudentRecord record;
    ResultsFile results(record);
    results.registerStudent(surname, name, group);
    for (int sheet = 1; sheet <= 3; ++sheet)
        for (int page = 1; page <= 2; ++page)
            for (int i = 0; i < checks[size_t((sheet - 1) * 2 + page - 1)]; ++i)
                record.checks(sheet, page).countUp();
    for (int i = 0; i < starts; ++i)
        record.testStarts.countUp();
    for (int i = 0; i < right; ++i)
        record.testCorrect.countUp();
    if (confirm)
        QVERIFY(results.appendResults().renamed);
}

struct Run {
    int status;
    QString out;
    QString err;
};

Run run(const QStringList& args) {
    Run r;
    r.status =
        runResultsCommand(QStringList{QStringLiteral("flexmux_results")} + args, r.out, r.err);
    return r;
}

} // namespace

class TestResultsReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsWhatTheCourseWrites();
    void brokenFiles_data();
    void brokenFiles();
    void tableOfACollectedLesson();
    void csvOpensInASpreadsheet();
    void separatorFollowsTheLocale();
    void commandLineMistakes_data();
    void commandLineMistakes();
    void programPrintsAndExits();
};

void TestResultsReader::readsWhatTheCourseWrites() {
    WorkingFolder folder;
    courseRun(QStringLiteral("Иванов"), QStringLiteral("Пётр"), QStringLiteral("ТК-21"),
              {1, 2, 3, 4, 5, 255}, 2, 15, true);
    QString reason;
    const auto complete = readCollectedResults(bytesOf(QStringLiteral("Test.exe")), &reason);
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

    courseRun(QStringLiteral("Петрова"), QStringLiteral("Анна"), QStringLiteral("ТК-22"), {}, 0, 0,
              false);
    const auto registered = readCollectedResults(bytesOf(QStringLiteral("Test.txt")), &reason);
    QVERIFY2(registered, qPrintable(reason));
    QVERIFY(!registered->complete);
    QCOMPARE(registered->record.surname, QStringLiteral("Петрова"));
}

void TestResultsReader::brokenFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray three = "\xC8\xE2\xE0\xED\xEE\xE2\r\nPetr\r\nTK\r\n"; // Иванов in 1251
    const QByteArray eight = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n1\r\n9\r\n";
    QTest::newRow("ten lines") << three + "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n1\r\n"
                               << "10 lines; a results file has 3 (registered only) or 11";
    QTest::newRow("counter of 300") << three + "1\r\n300\r\n3\r\n4\r\n5\r\n6\r\n1\r\n9\r\n"
                                    << "line 5 is \"300\", not a number from 0 to 255";
    QTest::newRow("counter not a number") << three + "1\r\n2\r\n-3\r\n4\r\n5\r\n6\r\n1\r\n9\r\n"
                                          << "line 6 is \"-3\", not a number from 0 to 255";
    QTest::newRow("16 right") << three + "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n1\r\n16\r\n"
                              << "16 right answers, more than the test's 15 questions";
    QTest::newRow("UTF-8") << QStringLiteral("Иванов\r\nПётр\r\nТК\r\n").toUtf8() + eight
                           << "the text is UTF-8; the course writes Windows-1251";
    QTest::newRow("empty") << QByteArray() << "the file is empty";
    QTest::newRow("binary") << QByteArray("MZ\x90\x00\x03\x00\x00\x00", 8)
                            << "the file holds control bytes: not a text file";
    QTest::newRow("LF only") << QByteArray("A\nB\nC\n") << "a line is not ended by CR LF";
    QTest::newRow("cut short") << three + "1\r\n2"
                               << "the last line is not ended by CR LF";
}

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
    QVERIFY(QDir().mkpath(QStringLiteral("урок/ПК-1")));
    QVERIFY(QFile::rename(QStringLiteral("Test.exe"), QStringLiteral("урок/ПК-1/Иванов.exe")));
    courseRun(QStringLiteral("Петрова"), QStringLiteral("Анна"), QStringLiteral("ТК-22"), {}, 0, 0,
              false);
    QVERIFY(QFile::rename(QStringLiteral("Test.txt"), QStringLiteral("урок/ПК-2.txt")));
    writeBytes(QStringLiteral("урок/ПК-3.exe"), "1\r\n2\r\n");
    QVERIFY(QDir().mkpath(QStringLiteral("урок/ПК-4")));
    QDir::setCurrent(QStringLiteral("урок/ПК-4"));
    courseRun(QStringLiteral("Сидоров"), QStringLiteral("Иван"), QStringLiteral("ТК-21"),
              {10, 1, 1, 1, 1, 1}, 1, 15, true);
    QDir::setCurrent(folder.path());

    const Run r = run({QStringLiteral("урок")});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err, QStringLiteral("урок/ПК-3.exe: not a results file: 2 lines; a results file "
                                   "has 3 (registered only) or 11\n"));
    const QString expected = QStringLiteral(
        "Surname  Name  Group  1.1  1.2  2.1  2.2  3.1  3.2  Starts  Right  File\n"
        "Иванов   Пётр  ТК-21    1    2    1    1    3    1       2  13/15  урок/ПК-1/Иванов.exe\n"
        "Петрова  Анна  ТК-22    -    -    -    -    -    -       -      -  урок/ПК-2.txt\n"
        "Сидоров  Иван  ТК-21   10    1    1    1    1    1       1  15/15  урок/ПК-4/Test.exe\n");
    QCOMPARE(r.out, expected);

    // Only good files named: nothing skipped.
    const Run good = run({QStringLiteral("урок/ПК-2.txt"), QStringLiteral("урок/ПК-4")});
    QCOMPARE(good.status, 0);
    QCOMPARE(good.err, QString());
    QCOMPARE(good.out.count(QLatin1Char('\n')), 3);
}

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
    const QByteArray expected =
        QByteArray("\xEF\xBB\xBF") +
        QStringLiteral("Surname;Name;Group;1.1;1.2;2.1;2.2;3.1;3.2;Starts;Right;File\r\n"
                       "Иванов;Пётр;\"ТК-21; поток \"\"А\"\"\";1;2;1;1;3;1;2;13/15;Test.exe\r\n"
                       "Петрова;Анна;ТК-22;;;;;;;;;Test.txt\r\n")
            .toUtf8();
    QCOMPARE(bytesOf(QStringLiteral("lesson.csv")), expected);

    // A CSV that cannot be written is said, and the status tells it.
    const Run unwritable = run({QStringLiteral("Test.exe"), QStringLiteral("--csv"),
                                QStringLiteral("no/such/folder/lesson.csv")});
    QCOMPARE(unwritable.status, 1);
    QVERIFY2(unwritable.err.startsWith(
                 QStringLiteral("no/such/folder/lesson.csv: the CSV file cannot be written")),
             qPrintable(unwritable.err));
}

void TestResultsReader::separatorFollowsTheLocale() {
    QCOMPARE(csvSeparatorFor(QStringLiteral(",")), QLatin1Char(';'));
    QCOMPARE(csvSeparatorFor(QStringLiteral(".")), QLatin1Char(','));
}

void TestResultsReader::commandLineMistakes_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    QTest::newRow("nothing named")
        << QStringList{} << 2 << "Name at least one results file or folder.\nTry --help.\n";
    QTest::newRow("unknown option")
        << QStringList{"--xml"} << 2 << "Unknown option 'xml'.\nTry --help.\n";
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
    WorkingFolder folder;
    const Run r = run(args);
    QCOMPARE(r.err, err);
    QCOMPARE(r.status, status);
}

void TestResultsReader::programPrintsAndExits() {
    WorkingFolder folder;
    courseRun(QStringLiteral("Иванов"), QStringLiteral("Пётр"), QStringLiteral("ТК-21"), {}, 1, 9,
              true);
    writeBytes(QStringLiteral("other.txt"), "hello\r\n");
    QProcess reader;
    reader.start(QStringLiteral(FLEXMUX_RESULTS_PROGRAM),
                 {QStringLiteral("Test.exe"), QStringLiteral("other.txt")});
    QVERIFY(reader.waitForFinished(10000));
    QCOMPARE(reader.exitCode(), 1);
    const QString out = QString::fromUtf8(reader.readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("Иванов   Пётр  ТК-21")), qPrintable(out));
    QString err = QString::fromUtf8(reader.readAllStandardError());
#ifdef Q_OS_WIN
    err.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); // the console's text mode
#endif
    QCOMPARE(err, QStringLiteral("other.txt: not a results file: 1 lines; a results file has 3 "
                                 "(registered only) or 11\n"));

    QProcess help;
    help.start(QStringLiteral(FLEXMUX_RESULTS_PROGRAM), {QStringLiteral("--help")});
    QVERIFY(help.waitForFinished(10000));
    QCOMPARE(help.exitCode(), 0);
    QVERIFY(QString::fromUtf8(help.readAllStandardOutput()).startsWith(QStringLiteral("Usage: ")));
}

QTEST_GUILESS_MAIN(TestResultsReader)
#include "tst_resultsreader.moc"
