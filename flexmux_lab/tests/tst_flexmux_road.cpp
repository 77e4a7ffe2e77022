// One student's road through the whole course, from start-up to the results file, in the
// order a student walks it. Each section is a step; a step that fails stops the road.
#include "bench/loopbackdialog.h"
#include "bench/responsebenchwindow.h"
#include "bench/responsetable.h"
#include "bench/vfleveldialog.h"
#include "finaltest/finaltestbank.h"
#include "finaltest/finaltestwindow.h"
#include "finaltestdriver.h"
#include "platform/effectbutton.h"
#include "platform/messagerecorder.h"
#include "platform/pageview.h"
#include "platform/paths.h"
#include "platform/testing/files.h"
#include "platform/testing/lookup.h"
#include "platform/testing/modal.h"
#include "platform/testing/workingfolder.h"
#include "sheets/sectionsheet.h"
#include "sheets/sheetkeys.h"
#include "shell/course.h"
#include "shell/menuwindow.h"
#include "study/introwindow.h"
#include "study/theorywindow.h"
#include "task/tasktables.h"
#include "task/taskwindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <memory>
#include <optional>

using platform::testing::click;
using platform::testing::control;
using platform::testing::fileBytes;
using platform::testing::ModalWatch;
using Section = MenuWindow::Section;

namespace {

// Picks an item of a drop-down list as a student does: opens the list, clicks the item.
void pick(QWidget* window, const char* list, const QString& item) {
    auto* box = control<QComboBox>(window, list);
    const int row = box->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A failed check leaves only this helper, not the step that called it: the caller goes on, and
    // the step is marked failed when it ends.
    QVERIFY2(row >= 0, qPrintable(item));
    // The list is opened first so that its view is laid out; the click then goes to the viewport,
    // because visualRect() gives the item's place in viewport coordinates.
    box->showPopup();
    QAbstractItemView* view = box->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(row, 0)).center());
}

// The answer boxes of a sheet page: the right box of each question, or the others.
QList<int> pageBoxes(int sheet, int page, bool right) {
    // Questions are numbered from 1 across both pages, so page 1 takes 1 to QuestionsPerPage and
    // page 2 goes on from QuestionsPerPage + 1. The table is indexed from 0, hence q - 1 below,
    // and so are the answers.
    QList<int> boxes;
    for (int q = (page - 1) * sheets::QuestionsPerPage + 1; q <= page * sheets::QuestionsPerPage;
         ++q) {
        const int rightAnswer = sheets::sheetTable(sheet).questions[size_t(q - 1)].right;
        // With right true the test keeps the one answer whose index equals rightAnswer; with right
        // false it keeps the others. Boxes come out in question order, then answer order.
        for (int a = 0; a < sheets::AnswersPerQuestion; ++a)
            if ((a == rightAnswer) == right)
                boxes << sheets::answerBox(q, a);
    }
    return boxes;
}

// Clicks each box once, which toggles it. A second call with the same box therefore takes its tick
// away; the first page of sheet 1 relies on this to withdraw the wrong answer.
void tick(QWidget* sheet, const QList<int>& boxes) {
    for (int b : boxes) {
        const QByteArray name = "CheckBox" + QByteArray::number(b);
        QTest::mouseClick(control<QCheckBox>(sheet, name.constData()), Qt::LeftButton);
    }
}

} // namespace

// Walks one Course through its sections. Qt Test runs the private slots in the order of their
// declaration, so that order is the road itself: a step finds the window, record and files as the
// step before left them, and cannot be moved or run alone. init() and cleanup() surround each
// step.
class TestFlexmuxRoad : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void startUp();
    void registration();
    void introduction();
    void theoryWithTheThreeSheets();
    void bench();
    void task();
    void finalTestAndResultDialog();
    void resultsFile();

private:
    MenuWindow& menu() { return m_course->menu(); }
    // What this road has done to the record, as the file must show it.
    QByteArray expectedCounters() const;

    // The order of these three members matters: the course is declared last and so would be
    // destroyed first, while the recorder and the folder it works in still exist.
    std::optional<platform::testing::WorkingFolder> m_folder;
    std::optional<platform::MessageRecorder> m_messages;
    std::unique_ptr<Course> m_course;
    // Name of the first step that failed; empty as long as the road is whole.
    QString m_brokenAt;
    // Presses of the check button, wrong ones included, as [sheet - 1][page - 1]. After the theory
    // step it holds {2, 1}, {1, 1}, {1, 1}.
    std::array<std::array<int, 2>, 3> m_sheetChecks{};
    int m_testStarts = 0;
    int m_testCorrect = 0;
};

// The folder and its pages come first, then the recorder, then the course, so that the course
// finds its files when it is built. A message raised during that building stays in the recorder
// and is met by the cleanup after startUp().
void TestFlexmuxRoad::initTestCase() {
    m_folder.emplace();
    // The program is started in its own folder, where its pages and pictures lie.
    const QString beside = QCoreApplication::applicationDirPath();
    m_folder->copyIn(beside + QStringLiteral("/Рисунки"), QStringLiteral("Рисунки"));
    m_folder->copyIn(beside + QStringLiteral("/html"), QStringLiteral("html"));
    m_messages.emplace();
    m_course = std::make_unique<Course>();
}

// A skip raised here keeps the step's own body from running, so one break gives one failure and a
// row of skips that name the broken step, not a chain of failures that follow from it.
void TestFlexmuxRoad::init() {
    if (!m_brokenAt.isEmpty())
        QSKIP(qPrintable(QStringLiteral("the road broke at ") + m_brokenAt));
}

// Only the first failing step is noted, since the name is set while m_brokenAt is still empty. The
// message check is left out once the road has broken: a step that stopped midway may not have come
// to its own messages->clear().
void TestFlexmuxRoad::cleanup() {
    if (QTest::currentTestFailed() && m_brokenAt.isEmpty())
        m_brokenAt = QString::fromLatin1(QTest::currentTestFunction());
    // No step of the road raises a message it does not read itself.
    if (m_brokenAt.isEmpty())
        QVERIFY2(m_messages->messages().isEmpty(), qPrintable(m_messages->texts().join(u'\n')));
}

// Takes things down in the reverse order of initTestCase(), the course before the recorder and the
// folder it was built on.
void TestFlexmuxRoad::cleanupTestCase() {
    m_course.reset();
    m_messages.reset();
    m_folder.reset();
}

// Builds the eight counter lines in the file's order: pages 1 and 2 of sheets 1 to 3, then the
// test starts, then the right answers. At the end of this road they are 2, 1, 1, 1, 1, 1, 1 and
// 15. It reads the tallies as they stand, so it is of use only after the final test step has set
// the last two.
QByteArray TestFlexmuxRoad::expectedCounters() const {
    QByteArray lines;
    for (const auto& sheet : m_sheetChecks) {
        for (int page : sheet)
            lines += QByteArray::number(page) + "\r\n";
    }
    lines += QByteArray::number(m_testStarts) + "\r\n";
    lines += QByteArray::number(m_testCorrect) + "\r\n";
    return lines;
}

void TestFlexmuxRoad::startUp() {
    QVERIFY(menu().isVisible());
    QVERIFY(menu().windowState() & Qt::WindowMaximized);
    QVERIFY(control(&menu(), "Panel1")->isVisible());
    // Every window of the course exists from the start, hidden but for the menu.
    QStringList hidden;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Nameless top-level widgets are passed over. A window that is visible gets " shown" after
        // its name, so the one comparison below checks both that the windows exist and that they
        // are hidden.
        if (window != &menu() && !window->objectName().isEmpty())
            hidden << window->objectName() + (window->isVisible() ? QStringLiteral(" shown") : "");
    }
    // topLevelWidgets() promises no order; sorting makes the list comparable with the alphabetical
    // one expected.
    hidden.sort();
    QCOMPARE(hidden,
             (QStringList{"FinalTestWindow", "IntroWindow", "LoopbackDialog", "ResponseBenchWindow",
                          "ResultDialog", "SectionSheet1", "SectionSheet2", "SectionSheet3",
                          "TaskWindow", "TheoryWindow", "VfLevelDialog"}));
}

// Registers the student through the title panel and the three boxes. Only the first section may
// open after it, and the file takes the three texts one to a line, one byte per letter: eight
// bytes for the surname.
void TestFlexmuxRoad::registration() {
    click(&menu(), "EffectButton10");
    control<QLineEdit>(&menu(), "Edit1")->setText(QStringLiteral("Кузнецов"));
    control<QLineEdit>(&menu(), "Edit2")->setText(QStringLiteral("Илья"));
    control<QLineEdit>(&menu(), "Edit3")->setText(QStringLiteral("МЭС-31"));
    click(&menu(), "EffectButton11");
    QVERIFY(menu().sectionButton(Section::Introduction)->isVisible());
    QVERIFY(!menu().sectionButton(Section::Theory)->isVisible());
    QCOMPARE(
        fileBytes(m_folder->path(QStringLiteral("Test.txt"))),
        QByteArray("\xCA\xF3\xE7\xED\xE5\xF6\xEE\xE2\r\n\xC8\xEB\xFC\xFF\r\n\xCC\xDD\xD1-31\r\n"));
}

// Opens the introduction from the menu, visits its tabs and comes back. The button of the theory
// section must appear by that return, while the bench stays hidden, for the sections open one at a
// time.
void TestFlexmuxRoad::introduction() {
    IntroWindow& intro = m_course->intro();
    click(&menu(), "EffectButton1");
    QVERIFY(QTest::qWaitForWindowActive(&intro));
    auto* page = control<platform::PageView>(&intro, "WebBrowser1");
    QCOMPARE(page->currentPath(), platform::programPath(QStringLiteral("html\\Vved1.htm")));
    // The pages in the tabs' order; the way back comes with the certification page.
    for (const char* tab : {"EffectButton1", "EffectButton2"}) {
        click(&intro, tab);
        QVERIFY(!control(&intro, "EffectButton3")->isVisible());
    }
    click(&intro, "EffectButton5");
    QVERIFY(!page->showsErrorPage());
    click(&intro, "EffectButton3");
    QVERIFY(!intro.isVisible());
    QVERIFY(menu().sectionButton(Section::Theory)->isVisible());
    QVERIFY(!menu().sectionButton(Section::Bench)->isVisible());
}

void TestFlexmuxRoad::theoryWithTheThreeSheets() {
    TheoryWindow& theory = m_course->theory();
    click(&menu(), "EffectButton2");
    QVERIFY(QTest::qWaitForWindowActive(&theory));
    // Step by step with the next arrow; each sheet opens at its step and is checked until
    // right: sheet 1's first page once with a wrong answer among the right ones, every other
    // page right at once.
    const std::array<std::pair<int, int>, 3> sheetSteps{{{3, 1}, {11, 2}, {13, 3}}};
    for (const auto& [step, number] : sheetSteps) {
        // Counts by the step the window reports, not by the number of clicks, because coming back
        // from a sheet may change the step: the last sheet opens at 13 and leaves the window at
        // 12.
        while (theory.theoryStep() < step)
            click(&theory, "EffectButton3");
        SectionSheet& sheet = m_course->sheet(number);
        const SheetTable& table = sheets::sheetTable(number);
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        for (int page = 1; page <= 2; ++page) {
            // Each page has a check button of its own. The button that leads on differs too:
            // forward1 turns to the second page, back2 on that page closes the sheet.
            const char* check = page == 1 ? table.check1.name : table.check2.name;
            const char* onward = page == 1 ? table.forward1.name : table.back2.name;
            if (number == 1 && page == 1) {
                // The first box that is not a right answer is enough to spoil the page, even with
                // every right box ticked beside it.
                const int wrong = pageBoxes(number, page, false).first();
                tick(&sheet, {wrong});
                tick(&sheet, pageBoxes(number, page, true));
                click(&sheet, check);
                QCOMPARE(m_messages->texts(),
                         QStringList{QStringLiteral("Не верно! Думайте еще.")});
                // Emptied after each reading, so that the next comparison sees only the message of
                // its own click.
                m_messages->clear();
                // The second click on the box clears it. The right boxes are still ticked, so the
                // check below now passes.
                tick(&sheet, {wrong});
                // The refused check counts as well: together with the accepted one, counted below,
                // it makes 2 for this page.
                ++m_sheetChecks[0][0];
            } else {
                tick(&sheet, pageBoxes(number, page, true));
            }
            click(&sheet, check);
            ++m_sheetChecks[size_t(number - 1)][size_t(page - 1)];
            QCOMPARE(m_messages->texts(),
                     QStringList{QStringLiteral("Верно! Нажмите Ок для продолжения.")});
            m_messages->clear();
            click(&sheet, onward);
        }
        QVERIFY(!sheet.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&theory));
    }
    // Back from the last sheet at step 12, with the way to the menu.
    QCOMPARE(theory.theoryStep(), 12);
    QVERIFY(!control(&theory, "EffectButton3")->isVisible());
    click(&theory, "EffectButton1");
    QVERIFY(!theory.isVisible());
    QVERIFY(menu().isVisible());
}

void TestFlexmuxRoad::bench() {
    ResponseBenchWindow& bench = m_course->bench();
    LoopbackDialog& loopback = m_course->loopbackDialog();
    VfLevelDialog& vfLevel = m_course->vfLevelDialog();
    QVERIFY(menu().sectionButton(Section::Bench)->isVisible());
    QString reading;
    // The watch has to stand before the menu's click, as that click does not return while the
    // bench is open. All work at the bench is therefore done in this handler, and the exit click
    // comes last to let the menu's click return.
    ModalWatch watch(QStringLiteral("ResponseBenchWindow"), [&](QWidget*) {
        click(&bench, "LoopbackButton");
        click(&loopback, "LocalLoopback");
        click(&loopback, "ConfirmButton");
        pick(&bench, "ComboBox2", QStringLiteral("3"));
        click(&vfLevel, "Option4");
        pick(&bench, "ComboBox3", QStringLiteral("-13 дБ"));
        pick(&bench, "ComboBox1", QStringLiteral("1000 Гц"));
        // Copied into a local before the bench is left, and judged only after the modal run is
        // over.
        reading = control<QLabel>(&bench, "Label1")->text();
        click(&bench, "ExitButton");
    });
    click(&menu(), "EffectButton3"); // returns once the bench has closed
    QVERIFY2(watch.ok(), qPrintable(watch.failure()));
    // The reading is one the response table gives for the frequency.
    const ResponseRow* row = ResponseTable::find(QStringLiteral("1000 Гц"));
    QVERIFY(row);
    QStringList readings;
    // kMax itself is included, giving kMax + 1 possible texts. Any of them will do: the step does
    // not fix which k this setting of the bench leads to.
    for (int k = 0; k <= row->kMax; ++k)
        readings << ResponseTable::meterText(row->reading(k));
    QVERIFY2(readings.contains(reading), qPrintable(reading));
    QVERIFY(bench.isHidden());
    QVERIFY(loopback.isHidden());
    QVERIFY(vfLevel.isHidden());
    QVERIFY(menu().sectionButton(Section::Task)->isVisible());
}

void TestFlexmuxRoad::task() {
    TaskWindow& task = m_course->task();
    click(&menu(), "EffectButton4");
    QVERIFY(QTest::qWaitForWindowActive(&task));
    // Unlike the bench, the task leaves control with the test after the click, so it is driven
    // directly and needs no ModalWatch.
    QVERIFY(menu().isVisible());
    // The load on screen is the variant's; its row of the table is the answer.
    const TaskLoad& load = TaskLoads[size_t(task.taskVariant() - 1)];
    QCOMPARE(control<QLabel>(&task, "TransitChannels")->text(), QString::number(load.transitVf));
    const auto& counts = TaskModuleCounts[size_t(task.taskVariant() - 1)];
    // Units count from 0 and boxes from 1: unit 0 is typed into Edit1. The variant also counts
    // from 1, hence the - 1 on both tables.
    for (int unit = 0; unit < UnitCount; ++unit) {
        const QByteArray name = "Edit" + QByteArray::number(unit + 1);
        control<QLineEdit>(&task, name.constData())->setText(QString::number(counts[size_t(unit)]));
    }
    click(&task, "CheckButton");
    QCOMPARE(m_messages->texts(), QStringList{QStringLiteral("Правильно")});
    m_messages->clear();
    click(&task, "ExitButton");
    QVERIFY(!task.isVisible());
    QVERIFY(menu().sectionButton(Section::FinalTest)->isVisible());
}

// Both watches are set before the one click that starts the test, because the test window and the
// result dialog come up and go within it. The dialog's handler only gathers what it saw, and the
// comparison waits until the click has returned.
void TestFlexmuxRoad::finalTestAndResultDialog() {
    platform::EffectButton* fifth = menu().sectionButton(Section::FinalTest);
    QVERIFY(fifth->isVisible());
    // Kept from before the test, to show at the end that the button's picture has changed.
    const QImage unmarked = fifth->enterImage().toImage();
    QStringList seen;
    ModalWatch result(QStringLiteral("ResultDialog"), [&](QWidget* dialog) {
        seen << control<QLabel>(dialog, "Label1")->text()
             << control<QLabel>(dialog, "Label2")->text();
        click(dialog, "EffectButton3");
        click(dialog, "EffectButton1");
        // Noted after EffectButton1 has been clicked; the expected "0" means that EffectButton3 is
        // then no longer visible.
        seen << QString::number(control(dialog, "EffectButton3")->isVisible());
        click(dialog, "EffectButton2");
    });
    ModalWatch test(QStringLiteral("FinalTestWindow"), [&](QWidget* window) {
        auto& run = static_cast<FinalTestWindow&>(*window);
        // Positions run from 1 and drawnQuestions() is indexed from 0, so position 1 is compared
        // with element 0.
        for (int position = 1; position <= RunLength; ++position) {
            // The question on screen is the drawn one, answered with the bank's right answer.
            QCOMPARE(finaltest::entryOnScreen(window),
                     int(run.drawnQuestions()[size_t(position - 1)]));
            finaltest::play(window, finaltest::Move::Right);
        }
    });
    click(&menu(), "EffectButton5");
    QVERIFY2(test.ok(), qPrintable(test.failure()));
    QVERIFY2(result.ok(), qPrintable(result.failure()));
    // Set by hand from what the step has just done, one start and fifteen right answers, for
    // expectedCounters() to use in the next step.
    m_testStarts = 1;
    m_testCorrect = 15;
    QCOMPARE(seen, (QStringList{QStringLiteral("Правильно отвечено: 15"),
                                QStringLiteral("Неправильно отвечено: 0"), QStringLiteral("0")}));
    QVERIFY(!m_course->finalTest().isVisible());
    QVERIFY(menu().isVisible());
    QVERIFY(fifth->enterImage().toImage() != unmarked); // every answer right: marked done
}

// The registration's Test.txt must be gone and Test.exe must hold its three lines followed by the
// counters: 3 + 8 = 11 line ends. The count is checked first, so a missing or extra line shows up
// before the whole contents are compared.
void TestFlexmuxRoad::resultsFile() {
    QVERIFY(!QFile::exists(m_folder->path(QStringLiteral("Test.txt"))));
    const QByteArray file = fileBytes(m_folder->path(QStringLiteral("Test.exe")));
    QCOMPARE(file.count("\r\n"), 11);
    QCOMPARE(
        file,
        QByteArray("\xCA\xF3\xE7\xED\xE5\xF6\xEE\xE2\r\n\xC8\xEB\xFC\xFF\r\n\xCC\xDD\xD1-31\r\n") +
            expectedCounters());
}

QTEST_MAIN(TestFlexmuxRoad)
#include "tst_flexmux_road.moc"
