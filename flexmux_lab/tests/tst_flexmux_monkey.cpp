#include "platform/testing/files.h"
#include "platform/testing/monkeysession.h"
#include "platform/testing/offline.h"
#include "platform/testing/workingfolder.h"
#include "resultswatch.h"
#include "shell/course.h"
#include "shell/menuwindow.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

using platform::testing::monkeyEventsWanted;
using platform::testing::MonkeyRun;
using platform::testing::monkeySeedWanted;
using platform::testing::MonkeySession;
using Section = MenuWindow::Section;

namespace {

// The error box's texts that the course may show on the way: the platform's file, picture
// and number errors. Anything else is an error the course did not mean to raise.
bool expectedError(const QString& text) {
    static const QRegularExpression expected(
        QStringLiteral("^(Не найден файл «Test\\.txt»|Нет доступа к файлу «Test\\.txt»|"
                       "Недостаточно места на диске для файла «Test\\.txt»|Вместо файла "
                       "«Test\\.txt»|Не удалось записать файл «Test\\.txt»|Не найден рисунок "
                       "«.*\\.(bmp|jpg)»|Не удалось открыть рисунок «.*\\.(bmp|jpg)»|\".*\" — не "
                       "(целое )?число\\.$|Поле не заполнено: введите (целое )?число\\.$)"),
        QRegularExpression::DotMatchesEverythingOption);
    return expected.match(text).hasMatch();
}

} // namespace

class TestFlexmuxMonkey : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void monkey_data();
    void monkey();
};

void TestFlexmuxMonkey::monkey_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("events");
    QTest::addColumn<bool>("earlierResults");
    QTest::newRow("long run") << quint64(monkeySeedWanted(1)) << monkeyEventsWanted(10000) << false;
    // The folder of an earlier class: its "Test.exe" must come through untouched.
    QTest::newRow("earlier results in the folder")
        << quint64(monkeySeedWanted(1) + 1) << 3000 << true;
    // Seeds that once broke an invariant, each up to the event that broke it.
    QTest::newRow("line break pasted into a registration box") << quint64(11) << 1370 << false;
}

void TestFlexmuxMonkey::monkey() {
    QFETCH(quint64, seed);
    QFETCH(int, events);
    QFETCH(bool, earlierResults);
    QVERIFY2(platform::testing::networkGuardInPlace(), "the network guard is not in place");

    platform::testing::WorkingFolder folder;
    const QString beside = QCoreApplication::applicationDirPath();
    folder.copyIn(beside + QStringLiteral("/Рисунки"), QStringLiteral("Рисунки"));
    folder.copyIn(beside + QStringLiteral("/html"), QStringLiteral("HTML"));
    MonkeySession session(seed, events, expectedError);

    if (earlierResults)
        platform::testing::writeFile(folder.path(QStringLiteral("Test.exe")),
                                     "\xC8\xE2\xE0\xED\xEE\xE2\r\n\xCF\xE5\xF2\xF0\r\n1\r\n"
                                     "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n15\r\n");
    ResultsWatch results(folder.path());
    std::unique_ptr<Course> course;
    MonkeyRun& run = session.run;
    int runs = 0;
    run.start = [&] {
        course = std::make_unique<Course>();
        results.beginRun(&course->record());
        // Every other run, a student who has been through the first four sections before:
        // their sheets, bench and task are too hard for chance, the final test is not.
        if (++runs % 2 == 0) {
            for (Section section :
                 {Section::Introduction, Section::Theory, Section::Bench, Section::Task})
                course->menu().completeSection(section);
        }
    };
    run.stop = [&] {
        results.beginRun(nullptr);
        course.reset();
    };
    run.main = [&]() -> QWidget* { return &course->menu(); };
    // Fifteen answers take a while; leaving the test midway is the student's right, seldom.
    run.modalBudget = 600;
    run.rare = {QStringLiteral("EffectButton7"), QStringLiteral("FinalTestWindow/MenuButton")};
    run.check = [&]() -> QString {
        if (!session.errors().isEmpty())
            return QStringLiteral("unexpected error box: ") +
                   session.errors().join(QStringLiteral("; "));
        return results.check();
    };
    const MonkeyRun::Result result = session.play("course");
    qInfo("results confirmed %d times", results.confirmations());
    QVERIFY2(result.failure.isEmpty(), qPrintable(result.failure));
    QCOMPARE(result.events, events);
    QCOMPARE(platform::testing::networkAttempts(), QStringList());
}

QTEST_MAIN(TestFlexmuxMonkey)
#include "tst_flexmux_monkey.moc"
