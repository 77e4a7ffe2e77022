// A student's road through the course, through the real windows, as far as the course goes
// today: registration, the introduction, the theory with its three sheets, the bench's button.
#include "platform/effectbutton.h"
#include "platform/messagerecorder.h"
#include "platform/pageview.h"
#include "platform/testing/windowshots.h"
#include "platform/testing/workingfolder.h"
#include "sheets/sectionsheet.h"
#include "sheets/sheetkeys.h"
#include "shell/course.h"
#include "shell/menuwindow.h"
#include "shell/resultsfile.h"
#include "study/introwindow.h"
#include "study/theorywindow.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

using platform::MessageRecorder;
using platform::testing::control;
using Section = MenuWindow::Section;

namespace {

void click(QWidget* window, const char* name) {
    QTest::mouseClick(control(window, name), Qt::LeftButton);
}

void clickBox(QWidget* sheet, int box) {
    click(sheet, ("CheckBox" + QByteArray::number(box)).constData());
}

} // namespace

class TestFlexmuxRoad : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void registrationToTheBench();
};

void TestFlexmuxRoad::registrationToTheBench() {
    platform::testing::WorkingFolder folder;
    const QString data = QCoreApplication::applicationDirPath();
    folder.copyIn(data + QStringLiteral("/Рисунки"), QStringLiteral("Рисунки"));
    folder.copyIn(data + QStringLiteral("/html"), QStringLiteral("html"));
    MessageRecorder messages;
    Course course;
    MenuWindow& menu = course.menu();
    QVERIFY(messages.messages().isEmpty());

    click(&menu, "EffectButton10");
    control<QLineEdit>(&menu, "Edit1")->setText(QStringLiteral("Смирнова"));
    control<QLineEdit>(&menu, "Edit2")->setText(QStringLiteral("Анна"));
    control<QLineEdit>(&menu, "Edit3")->setText(QStringLiteral("МЭС-21"));
    click(&menu, "EffectButton11");

    // The introduction: its pages, then back to the menu from the certification page.
    click(&menu, "EffectButton1");
    IntroWindow& intro = course.intro();
    QVERIFY(QTest::qWaitForWindowActive(&intro));
    for (const char* tab : {"EffectButton1", "EffectButton2", "EffectButton5"})
        click(&intro, tab);
    click(&intro, "EffectButton3");
    QVERIFY(!intro.isVisible());
    QVERIFY(menu.sectionButton(Section::Theory)->isVisible());

    // The theory, step by step; each sheet takes a few tries.
    click(&menu, "EffectButton2");
    TheoryWindow& theory = course.theory();
    QVERIFY(QTest::qWaitForWindowActive(&theory));
    int wrongChecks = 0;
    const auto passSheet = [&](int number) {
        SectionSheet& sheet = course.sheet(number);
        QVERIFY(QTest::qWaitForWindowActive(&sheet));
        const SheetTable& table = sheets::sheetTable(number);
        for (int page = 1; page <= 2; ++page) {
            const char* check = page == 1 ? table.check1.name : table.check2.name;
            // A wrong answer first, then the right ones: two checks of the page.
            const int firstBox = page == 1 ? 16 : 1;
            const int right0 = sheets::answerBox((page - 1) * 5 + 1,
                                                 table.questions[size_t((page - 1) * 5)].right);
            const int wrong = right0 == firstBox ? firstBox + 1 : firstBox;
            clickBox(&sheet, wrong);
            click(&sheet, check);
            ++wrongChecks;
            clickBox(&sheet, wrong);
            for (int q = (page - 1) * 5 + 1; q <= page * 5; ++q)
                clickBox(&sheet, sheets::answerBox(q, table.questions[size_t(q - 1)].right));
            click(&sheet, check);
            click(&sheet, page == 1 ? table.forward1.name : table.back2.name);
        }
        QVERIFY(!sheet.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&theory));
    };
    // Steps 2 and 3 (sheet 1), 4 to 11 (sheet 2), 12 and 13 (sheet 3).
    const std::array<std::pair<int, int>, 3> toSheets{{{2, 1}, {7, 2}, {1, 3}}};
    for (const auto& [nexts, sheet] : toSheets) {
        for (int i = 0; i < nexts; ++i)
            click(&theory, "EffectButton3");
        passSheet(sheet);
    }
    QCOMPARE(theory.theoryStep(), 12);
    QCOMPARE(course.sheet(1).windowTitle(), QStringLiteral("2"));
    click(&theory, "EffectButton1");
    QVERIFY(!theory.isVisible());
    QVERIFY(menu.sectionButton(Section::Bench)->isVisible());

    const QString wrong = QStringLiteral("Не верно! Думайте еще.");
    const QString right = QStringLiteral("Верно! Нажмите Ок для продолжения.");
    QStringList expected;
    for (int i = 0; i < 6; ++i)
        expected << wrong << right;
    QCOMPARE(messages.texts(), expected);
    QCOMPARE(wrongChecks, 6);

    // What the sheets counted reaches the results file.
    ResultsFile results(course.record());
    results.appendResults();
    QFile file(folder.path(QStringLiteral("Test.exe")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 12);
    for (int line = 3; line < 9; ++line)
        QCOMPARE(lines[line], QByteArray("2\r"));
}

QTEST_MAIN(TestFlexmuxRoad)
#include "tst_flexmux_road.moc"
