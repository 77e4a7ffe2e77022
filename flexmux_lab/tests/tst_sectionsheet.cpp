/*
 * Runs the three question sheets through Qt Test, from their answer tables to the clicks a student
 * makes and the counts written to the results file. Most window tests build an OpenSheet, which
 * puts the menu in front, opens the sheet over it, waits for activation and, for page 2, first
 * passes page 1. The helpers above it turn questions, pages and answers into box numbers and
 * button names, taking right answers from the same tables the sheets use; keys() pins those tables
 * to box numbers written out by hand. A MessageRecorder stands in for real message boxes, so a
 * check can be clicked and its text compared without anyone closing a window.
 */
#include "platform/effectbutton.h"
#include "platform/messagerecorder.h"
#include "platform/testing/lookup.h"
#include "platform/testing/modal.h"
#include "platform/testing/workingfolder.h"
#include "platform/windows.h"
#include "sheets/sectionsheet.h"
#include "sheets/sheetkeys.h"
#include "shell/course.h"
#include "shell/menuwindow.h"

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using platform::EffectButton;
using platform::MessageRecorder;
using platform::testing::click;
using platform::testing::control;
using platform::testing::ModalWatch;
using platform::testing::onDesktop;

namespace {

// These two texts are compared letter for letter with what a check shows. An incomplete page has
// no text at all: the tests expect no message for it, only a higher count.
const QString Wrong = QStringLiteral("Не верно! Думайте еще.");
const QString Right = QStringLiteral("Верно! Нажмите Ок для продолжения.");

// A working directory of its own, with the pictures the theory loads at start-up.
class WorkingFolder : public platform::testing::WorkingFolder {
public:
    // The pictures have to be in place before a Course is built, so users of this class declare
    // the folder ahead of the course.
    WorkingFolder() {
        copyIn(QCoreApplication::applicationDirPath() + QStringLiteral("/Рисунки"),
               QStringLiteral("Рисунки"));
    }
};

// Numbers run from 1 to 30 across both pages of a sheet, 16 to 30 on page 1 and 1 to 15 on page 2,
// so the sheet alone is enough to search in.
QCheckBox* box(QWidget* sheet, int number) {
    const QByteArray name = "CheckBox" + QByteArray::number(number);
    return control<QCheckBox>(sheet, name.constData());
}

// The right box of each question of a page, and the two wrong ones.
QList<int> rightBoxes(int sheet, int page) {
    // Questions count from 1 and the table's array from 0. Page 2 gives q from 6 to 10, read from
    // entries 5 to 9. For sheet 1, page 1 the result is 16, 20, 22, 27, 30, in question order.
    QList<int> boxes;
    for (int q = (page - 1) * 5 + 1; q <= page * 5; ++q)
        boxes << sheets::answerBox(q, sheets::sheetTable(sheet).questions[size_t(q - 1)].right);
    return boxes;
}

// The ten boxes of a page that are not right, in rising order. For sheet 1, page 1 that is 17, 18,
// 19, 21, 23, 24, 25, 26, 28, 29, so index 0 is box 17 and index 9 is box 29. Tests pick from it
// by index, so the order matters.
QList<int> wrongBoxes(int sheet, int page) {
    QList<int> boxes;
    const int first = page == 1 ? 16 : 1;
    const QList<int> right = rightBoxes(sheet, page);
    for (int b = first; b < first + 15; ++b)
        if (!right.contains(b))
            boxes << b;
    return boxes;
}

// Object name of the button that checks the given page. Pages are 1 or 2; anything but 1 is taken
// as page 2.
const char* checkButton(int sheet, int page) {
    const SheetTable& table = sheets::sheetTable(sheet);
    return page == 1 ? table.check1.name : table.check2.name;
}

// Object name of the button a right check reveals: on page 1 the one that turns to page 2, on page
// 2 the one that leads back to the theory.
const char* onwardButton(int sheet, int page) {
    const SheetTable& table = sheets::sheetTable(sheet);
    return page == 1 ? table.forward1.name : table.back2.name;
}

// The course with one sheet opened over the menu as the theory opens it, on the page asked
// for (page 2 reached through a right page 1).
struct OpenSheet {
    // The menu is made active first so that opening the sheet is a real change of active window.
    // Sheet 1 sets its buttons only on activation, so a test that clicked earlier would find the
    // check button enabled with nothing ticked.
    explicit OpenSheet(int number, int page = 1)
        : sheet(course.sheet(number))
        , number(number) {
        platform::bringToFront(&course.menu());
        // QVERIFY would only return from this constructor and let the test go on with a
        // half-opened sheet, so a failed wait ends the program instead.
        if (!QTest::qWaitForWindowActive(&course.menu()))
            qFatal("the menu never became active");
        sheet.openSheet();
        if (!QTest::qWaitForWindowActive(&sheet))
            qFatal("the sheet never became active");
        if (page == 2) {
            // Takes the message of the passed page 1, so it does not turn up among those a test
            // records later.
            MessageRecorder quiet;
            tick(rightBoxes(number, 1));
            click(button(checkButton(number, 1)));
            click(button(onwardButton(number, 1)));
            // Passing page 1 counted one check there. Setting it back lets a page 2 test expect 0
            // for the other page.
            course.record().checks(number, 1) = Counter();
        }
    }

    QWidget* button(const char* name) { return control(&sheet, name); }
    // Clicks each box once, so it toggles rather than sets: a second call with the same box
    // unticks it, and several tests use it that way.
    void tick(const QList<int>& boxes) {
        for (int b : boxes)
            click(box(&sheet, b));
    }

    // Members are built in the order declared: the folder with its pictures, then the course that
    // needs them, then the reference into that course. Reordering them would start the course
    // without its pictures or bind the sheet too early.
    WorkingFolder folder;
    Course course;
    SectionSheet& sheet;
    int number;
};

// Six rows, one for each page of each sheet, shared by the tests that should behave alike on all
// of them.
void addSheetPages() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("page");
    for (int s = 1; s <= 3; ++s)
        for (int p = 1; p <= 2; ++p)
            QTest::addRow("sheet %d page %d", s, p) << s << p;
}

} // namespace

// Qt Test finds the tests by their private slots and calls a slot named with _data first to fill
// the rows its partner fetches. A row's column names and types must match the QFETCH lines of that
// partner.
class TestSectionSheet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keys_data();
    void keys();
    void textsAsTheStudentsSeeThem();
    void controlsAndPlaces();

    void rightPagePasses_data();
    void rightPagePasses();
    void wrongBoxFails_data();
    void wrongBoxFails();
    void fourOfFiveRightCountOnly_data();
    void fourOfFiveRightCountOnly();
    void checkButtonFollowsTicks_data();
    void checkButtonFollowsTicks();
    void greyCountsAsUnticked();
    void boxClickHidesOnwardButton_data();
    void boxClickHidesOnwardButton();
    void captionCountsSheet1Page2_data();
    void captionCountsSheet1Page2();
    void forwardTurnsToPage2();
    void backToTheoryAsksTheTheory_data();
    void backToTheoryAsksTheTheory();
    void studentCannotCloseTheSheet();
    void countersReachTheResultsFile();

    void sheet1ReevaluatedOnActivationOnly_data();
    void sheet1ReevaluatedOnActivationOnly();
    void ownMessageBoxIsNoActivation_data();
    void ownMessageBoxIsNoActivation();

private:
    // No test waits on a real box unless it says so.
    MessageRecorder m_unread;
};

// Each list holds page 1's five boxes and then page 2's. Sheet 1 begins with 16, the first answer
// of question 1, and its sixth entry is 2, the second answer of question 6.
void TestSectionSheet::keys_data() {
    // Written out from the sheets' answer tables, box numbers by question 1 to 10.
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QList<int>>("right");
    QTest::newRow("Структурная схема") << 1 << QList<int>{16, 20, 22, 27, 30, 2, 4, 7, 11, 15};
    QTest::newRow("Типы соединений") << 2 << QList<int>{18, 19, 22, 27, 28, 2, 6, 7, 10, 15};
    QTest::newRow("Описание блоков") << 3 << QList<int>{16, 21, 22, 25, 29, 2, 5, 9, 11, 15};
}

void TestSectionSheet::keys() {
    QFETCH(int, sheet);
    QFETCH(QList<int>, right);
    QCOMPARE(rightBoxes(sheet, 1) + rightBoxes(sheet, 2), right);

    // Any wrong box spoils a page, whatever else is ticked; all five right and nothing else
    // passes; fewer is incomplete.
    for (int page = 1; page <= 2; ++page) {
        // Indexed by question within the page, 0 to 4, then by answer, 0 to 2; the empty braces
        // start every tick as false. On page 2, q = 0 reads table entry 5, which is question 6.
        sheets::PageTicks ticks{};
        for (int q = 0; q < 5; ++q)
            ticks[size_t(q)]
                 [size_t(sheets::sheetTable(sheet).questions[size_t((page - 1) * 5 + q)].right)] =
                     true;
        QCOMPARE(sheets::judgePage(sheets::sheetTable(sheet), page, ticks), sheets::Verdict::Right);
        for (int q = 0; q < 5; ++q)
            for (int a = 0; a < 3; ++a) {
                // A fresh copy for each wrong answer, so every verdict rests on the five right
                // ticks plus exactly one wrong one. The right answers are skipped, which leaves
                // ten cases a page.
                sheets::PageTicks more = ticks;
                if (more[size_t(q)][size_t(a)])
                    continue;
                more[size_t(q)][size_t(a)] = true;
                QCOMPARE(sheets::judgePage(sheets::sheetTable(sheet), page, more),
                         sheets::Verdict::Wrong);
            }
        // Emptying the last question leaves four right answers and nothing wrong, which must be
        // Incomplete and not Wrong.
        ticks[4] = {};
        QCOMPARE(sheets::judgePage(sheets::sheetTable(sheet), page, ticks),
                 sheets::Verdict::Incomplete);
        QCOMPARE(sheets::judgePage(sheets::sheetTable(sheet), page, {}),
                 sheets::Verdict::Incomplete);
    }
}

void TestSectionSheet::textsAsTheStudentsSeeThem() {
    const auto& s1 = sheets::sheetTable(1);
    const auto& s2 = sheets::sheetTable(2);
    const auto& s3 = sheets::sheetTable(3);
    QCOMPARE(s1.caption, QStringLiteral("Вопросы раздела \"Структурная схема\""));
    QCOMPARE(s2.caption, QStringLiteral("Вопросы раздела \"Типы соединений\""));
    QCOMPARE(s3.caption, QStringLiteral("Вопросы раздела \"Описание блоков\""));
    // Spaces, line breaks and spellings are compared exactly as the tables hold them, uneven ones
    // included. Tidying a text in a table makes this test fail.
    QCOMPARE(s1.questions[0].label,
             QStringLiteral("Вопрос №1 \nСколько блоков в мультиплексоре отведено под установку "
                            "согласующих устройств?"));
    QCOMPARE(s1.questions[9].label,
             QStringLiteral("Вопрос №10\nКакими блоками согласующих устройств осуществляется "
                            "транзит каналов ТЧ?"));
    QCOMPARE(s2.questions[4].label,
             QStringLiteral("Вопрос №5 Промежуточный мультиплексор - это ...?"));
    QCOMPARE(s2.questions[7].label,
             QStringLiteral("Вопрос №8\nПри транзите каналов ТЧ какая из плат  обеспечивает не "
                            "только 4-ехпроводный режим передачи?"));
    QCOMPARE(s3.questions[4].label,
             QStringLiteral("Вопрос №5\nПоддерживает ли плата 4СЛУ автоотбой? "));
    QCOMPARE(s3.questions[0].answers[2], QStringLiteral("зависит от комплектаци"));
    QCOMPARE(s3.questions[9].answers[2], QStringLiteral("только с HDB3 на AMI и обратно"));
    QCOMPARE(s1.questions[3].answers[2], QStringLiteral("переменное 220,24-60"));
    // Every other label: the number on the first line, the question on the second.
    for (int s = 1; s <= 3; ++s)
        for (int q = 1; q <= 10; ++q) {
            // These two do not split into the usual two lines: question 1 of sheet 1 has a space
            // before the line break, and question 5 of sheet 2 stands on one line. Both are
            // compared in full above.
            if ((s == 1 && q == 1) || (s == 2 && q == 5))
                continue;
            const QStringList lines =
                sheets::sheetTable(s).questions[size_t(q - 1)].label.split(u'\n');
            QCOMPARE(lines.size(), 2);
            QCOMPARE(lines[0], QStringLiteral("Вопрос №%1").arg(q));
        }
    // Number of the box with a third, grey state. Boxes count from 1, so 0 means the sheet has
    // none.
    QCOMPARE(s1.threeStateBox, 19);
    QCOMPARE(s2.threeStateBox, 0);
    QCOMPARE(s3.threeStateBox, 0);
}

void TestSectionSheet::controlsAndPlaces() {
    WorkingFolder folder;
    Course course;
    for (int s = 1; s <= 3; ++s) {
        SectionSheet& sheet = course.sheet(s);
        QCOMPARE(sheet.objectName(), QStringLiteral("SectionSheet%1").arg(s));
        QCOMPARE(sheet.windowTitle(), sheets::sheetTable(s).caption);
        QVERIFY(!sheet.isVisible());
        // A title bar with its caption, and no buttons on it.
        const Qt::WindowFlags flags = sheet.windowFlags();
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
        // Start-up makes no native window for it.
        QVERIFY(!sheet.testAttribute(Qt::WA_WState_Created));
        // Page 1 in front of page 2, both there.
        QWidget* page1 = control(&sheet, "Panel1");
        QWidget* page2 = control(&sheet, "Panel2");
        QCOMPARE(page1->size(), QSize(809, 571));
        QCOMPARE(page2->geometry(), page1->geometry());
        // The sheet is still hidden, so isVisible() would be false for both panels; isVisibleTo()
        // tells whether they would show once the sheet does.
        QVERIFY(page1->isVisibleTo(&sheet) && page2->isVisibleTo(&sheet));
        // Among sibling widgets a later place in children() means nearer the front, so page 1 has
        // to come after page 2.
        QVERIFY(page1->parentWidget()->children().indexOf(page1) >
                page1->parentWidget()->children().indexOf(page2));
        sheet.show();
        QVERIFY(sheet.windowState() & Qt::WindowMaximized);
        for (int b = 1; b <= 30; ++b) {
            QCheckBox* check = box(&sheet, b);
            QCOMPARE(check->parentWidget(), b >= 16 ? page1 : page2);
            // Holds for page 2's boxes too, although page 1 covers them: Qt calls a widget visible
            // when it and its parents are shown, not when it can be seen.
            QVERIFY(check->isVisible());
            QVERIFY(check->font().bold());
            QVERIFY(!check->isChecked());
            QCOMPARE(check->isTristate(), s == 1 && b == 19);
        }
        // The boxes of a question, left to right; the answers as the table has them.
        for (int q = 1; q <= 10; ++q) {
            const SheetQuestion& question = sheets::sheetTable(s).questions[size_t(q - 1)];
            QCOMPARE(
                control<QLabel>(&sheet, ("Question" + QByteArray::number(q)).constData())->text(),
                question.label);
            for (int a = 0; a < 3; ++a) {
                QCheckBox* check = box(&sheet, sheets::answerBox(q, a));
                QCOMPARE(check->text(), question.answers[size_t(a)]);
                if (a > 0) {
                    QCheckBox* left = box(&sheet, sheets::answerBox(q, a - 1));
                    // QRect::right() is the last column inside the box, so a greater x means that
                    // the two boxes do not overlap.
                    QVERIFY(check->x() > left->geometry().right());
                    QCOMPARE(check->y(), left->y());
                }
            }
        }
        const SheetTable& table = sheets::sheetTable(s);
        // Places come from the table, while sizes are written out here: check buttons 89 by 33,
        // onward buttons 49 by 49. Geometry is measured within the button's parent, as are the
        // neighbours it is compared with below.
        const std::pair<SheetButton, QSize> buttons[] = {
            {table.check1, {89, 33}},
            {table.forward1, {49, 49}},
            {table.check2, {89, 33}},
            {table.back2, {49, 49}},
        };
        for (const auto& [design, size] : buttons) {
            QWidget* button = control(&sheet, design.name);
            QCOMPARE(button->geometry(), QRect(design.place, size));
            QVERIFY(!button->accessibleName().isEmpty());
            // Nothing printed lies under a button.
            for (QWidget* other :
                 button->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (qobject_cast<QCheckBox*>(other) || other->objectName().startsWith(u"Question"))
                    QVERIFY2(!other->geometry().intersects(button->geometry()),
                             qPrintable(other->objectName() + QStringLiteral(" under ") +
                                        QLatin1String(design.name)));
        }
        sheet.hide();
    }
}

void TestSectionSheet::rightPagePasses_data() {
    addSheetPages();
}

void TestSectionSheet::rightPagePasses() {
    QFETCH(int, sheet);
    QFETCH(int, page);
    OpenSheet open(sheet, page);
    QWidget* onward = open.button(onwardButton(sheet, page));
    open.tick(rightBoxes(sheet, page));
    QVERIFY(!onward->isVisible());

    MessageRecorder messages;
    // Looked at from inside the callback, while the message is up. Looking after the click alone
    // could not tell a button shown before the message from one shown after it.
    bool hiddenWhileUp = false;
    messages.onMessage = [&](const MessageRecorder::Message&) {
        hiddenWhileUp = !onward->isVisible();
    };
    click(open.button(checkButton(sheet, page)));
    QCOMPARE(messages.texts(), QStringList{Right});
    QCOMPARE(messages.messages()[0].caption, QStringLiteral("Результат"));
    QCOMPARE(messages.messages()[0].kind, MessageRecorder::Kind::System);
    QVERIFY2(hiddenWhileUp, "the button came before the message was closed");
    QVERIFY(onward->isVisible());
    // The passing check counts as well, and only for its own page; 3 - page turns 1 into 2 and 2
    // into 1.
    QCOMPARE(int(open.course.record().checks(sheet, page).value()), 1);
    QCOMPARE(int(open.course.record().checks(sheet, 3 - page).value()), 0);
}

void TestSectionSheet::wrongBoxFails_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("rightTicked"); // how many of the right boxes, first ones first
    QTest::addColumn<int>("wrongIndex");  // which of the ten wrong boxes
    for (int s = 1; s <= 3; ++s)
        for (int p = 1; p <= 2; ++p) {
            // With sheet 1, page 1, index 9 adds box 29 to the five right ones, index 0 in the
            // next row ticks box 17 alone, and -1 asks for a wrong answer to the first question
            // beside its right one.
            QTest::addRow("sheet %d page %d, all right and one wrong", s, p) << s << p << 5 << 9;
            QTest::addRow("sheet %d page %d, one wrong alone", s, p) << s << p << 0 << 0;
            QTest::addRow("sheet %d page %d, right and wrong of one question", s, p)
                << s << p << 1 << -1;
        }
}

void TestSectionSheet::wrongBoxFails() {
    QFETCH(int, sheet);
    QFETCH(int, page);
    QFETCH(int, rightTicked);
    QFETCH(int, wrongIndex);
    OpenSheet open(sheet, page);
    const QList<int> right = rightBoxes(sheet, page);
    // With rightTicked 0 the list is empty and nothing is ticked. A lone wrong box must still give
    // the wrong message, although four questions have no answer.
    open.tick(right.mid(0, rightTicked));
    int wrong = 0;
    if (wrongIndex >= 0) {
        wrong = wrongBoxes(sheet, page)[wrongIndex];
    } else { // the other answers of the first question, whichever is not right
        const int first = page == 1 ? 16 : 1;
        // Stays within the page's first question. On sheet 1, page 1 the right box is 16, so 17 is
        // taken; on sheet 2 it is 18, so 16 is taken.
        wrong = right[0] == first ? first + 1 : first;
    }
    open.tick({wrong});

    MessageRecorder messages;
    click(open.button(checkButton(sheet, page)));
    QCOMPARE(messages.texts(), QStringList{Wrong});
    QCOMPARE(messages.messages()[0].caption, QStringLiteral("Результат"));
    QCOMPARE(messages.messages()[0].kind, MessageRecorder::Kind::System);
    QVERIFY(!open.button(onwardButton(sheet, page))->isVisible());
    QCOMPARE(int(open.course.record().checks(sheet, page).value()), 1);
}

void TestSectionSheet::fourOfFiveRightCountOnly_data() {
    addSheetPages();
}

void TestSectionSheet::fourOfFiveRightCountOnly() {
    QFETCH(int, sheet);
    QFETCH(int, page);
    OpenSheet open(sheet, page);
    QList<int> right = rightBoxes(sheet, page);
    // Leaves the page's third question without an answer.
    right.removeAt(2);
    open.tick(right);
    MessageRecorder messages;
    click(open.button(checkButton(sheet, page)));
    // Checked twice to show that each check of an incomplete page adds to the count, though no
    // message appears and the onward button stays hidden.
    click(open.button(checkButton(sheet, page)));
    QVERIFY(messages.messages().isEmpty());
    QVERIFY(!open.button(onwardButton(sheet, page))->isVisible());
    QCOMPARE(int(open.course.record().checks(sheet, page).value()), 2);
}

void TestSectionSheet::checkButtonFollowsTicks_data() {
    addSheetPages();
}

void TestSectionSheet::checkButtonFollowsTicks() {
    QFETCH(int, sheet);
    QFETCH(int, page);
    OpenSheet open(sheet, page);
    auto* own = control<EffectButton>(&open.sheet, checkButton(sheet, page));
    auto* other = control<EffectButton>(&open.sheet, checkButton(sheet, 3 - page));
    QVERIFY(!own->isEnabled());
    MessageRecorder messages;
    click(own); // ignored while disabled
    QCOMPARE(int(open.course.record().checks(sheet, page).value()), 0);

    const int first = page == 1 ? 16 : 1;
    // Sheet 1's grey box is left out here; it has a test of its own.
    const int a = first == 16 && sheet == 1 ? first + 5 : first + 3;
    // Belongs to the page's fifth question, while the other box belongs to the second. On page 2
    // the pair is 4 and 14, on page 1 it is 19 and 29, and on sheet 1, page 1 it is 21 and 29.
    const int b = first + 13;
    open.tick({a});
    QVERIFY(own->isEnabled());
    open.tick({b});
    // Unticks the first box again. The other one is still ticked, so the button must stay enabled;
    // only the last untick below may disable it.
    open.tick({a});
    QVERIFY(own->isEnabled());
    QCOMPARE(other->isEnabled(), page == 2); // page 1 still has its ticks when on page 2
    open.tick({b});
    QVERIFY(!own->isEnabled());
}

void TestSectionSheet::greyCountsAsUnticked() {
    OpenSheet open(1);
    QCheckBox* grey = box(&open.sheet, 19);
    auto* check = control<EffectButton>(&open.sheet, "EffectButton1");
    // A plain three-state QCheckBox goes from unticked to grey and then to ticked. Here the first
    // click has to tick the box and the second turn it grey, so Qt's own order would fail this
    // test.
    const QList<Qt::CheckState> cycle{Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked,
                                      Qt::Checked};
    for (Qt::CheckState state : cycle) {
        click(grey);
        QCOMPARE(grey->checkState(), state);
        QCOMPARE(check->isEnabled(), state == Qt::Checked);
    }
    // "2" is a wrong answer: ticked it spoils the page, grey it does not.
    MessageRecorder messages;
    open.tick(rightBoxes(1, 1));
    click(check);
    QCOMPARE(messages.texts(), QStringList{Wrong});
    // The loop left the box ticked, so this click turns it grey. The five right boxes stay ticked,
    // and the same page now passes.
    click(grey);
    QCOMPARE(grey->checkState(), Qt::PartiallyChecked);
    messages.clear();
    click(check);
    QCOMPARE(messages.texts(), QStringList{Right});

    // The other sheets' box 19 is an ordinary one.
    for (int s = 2; s <= 3; ++s) {
        // Two clicks bring a two-state box back to unticked, where a three-state one would need
        // three.
        open.course.sheet(s).show();
        QCheckBox* plain = box(&open.course.sheet(s), 19);
        plain->click();
        plain->click();
        QCOMPARE(plain->checkState(), Qt::Unchecked);
    }
}

void TestSectionSheet::boxClickHidesOnwardButton_data() {
    addSheetPages();
}

void TestSectionSheet::boxClickHidesOnwardButton() {
    QFETCH(int, sheet);
    QFETCH(int, page);
    OpenSheet open(sheet, page);
    MessageRecorder messages;
    open.tick(rightBoxes(sheet, page));
    click(open.button(checkButton(sheet, page)));
    QWidget* onward = open.button(onwardButton(sheet, page));
    QVERIFY(onward->isVisible());
    // Unticking a right answer and ticking it again: the same answers, still a new check.
    const int any = rightBoxes(sheet, page)[3];
    open.tick({any});
    QVERIFY(!onward->isVisible());
    open.tick({any});
    QVERIFY(!onward->isVisible());
    click(open.button(checkButton(sheet, page)));
    QVERIFY(onward->isVisible());
    QCOMPARE(int(open.course.record().checks(sheet, page).value()), 2);
}

void TestSectionSheet::captionCountsSheet1Page2_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("checks");
    QTest::addColumn<QString>("caption");
    QTest::newRow("sheet 1, three checks") << 1 << 3 << QStringLiteral("3");
    // The count stops at 255: the 256th check must neither wrap round to 0 nor show 256.
    QTest::newRow("sheet 1, past 255") << 1 << 256 << QStringLiteral("255");
    QTest::newRow("sheet 2") << 2 << 3 << sheets::sheetTable(2).caption;
    QTest::newRow("sheet 3") << 3 << 3 << sheets::sheetTable(3).caption;
}

void TestSectionSheet::captionCountsSheet1Page2() {
    QFETCH(int, sheet);
    QFETCH(int, checks);
    QFETCH(QString, caption);
    OpenSheet open(sheet);
    MessageRecorder messages;
    // Page 1's checks leave the caption alone.
    open.tick({rightBoxes(sheet, 1)[0]});
    click(open.button(checkButton(sheet, 1)));
    QCOMPARE(open.sheet.windowTitle(), sheets::sheetTable(sheet).caption);

    // One right box out of five enables the check button and keeps the page incomplete, so
    // hundreds of checks can run without a message. Page 2 is never turned to; it is worked while
    // page 1 still lies in front.
    open.tick({rightBoxes(sheet, 2)[0]});
    QWidget* check = open.button(checkButton(sheet, 2));
    QStringList captions;
    for (int i = 0; i < checks; ++i) {
        click(check);
        // Taken after the first check, so sheet 1 is seen to replace its title at once with "1"
        // and not only at the end.
        if (i == 0)
            captions << open.sheet.windowTitle();
    }
    if (sheet == 1)
        QCOMPARE(captions, QStringList{QStringLiteral("1")});
    QCOMPARE(open.sheet.windowTitle(), caption);
    QVERIFY(messages.messages().isEmpty());
}

void TestSectionSheet::forwardTurnsToPage2() {
    for (int s = 1; s <= 3; ++s) {
        // A new course each time round, so no sheet starts with ticks or counts left by the one
        // before.
        OpenSheet open(s);
        MessageRecorder messages;
        open.tick(rightBoxes(s, 1));
        click(open.button(checkButton(s, 1)));
        click(open.button(onwardButton(s, 1)));
        QVERIFY(control(&open.sheet, "Panel2")->isVisible());
        QVERIFY(!control(&open.sheet, "Panel1")->isVisible());
        // Page 2 starts as its own: nothing ticked, its button not offered yet.
        QVERIFY(!control(&open.sheet, checkButton(s, 2))->isEnabled());
        QVERIFY(!open.button(onwardButton(s, 2))->isVisible());
    }
}

void TestSectionSheet::backToTheoryAsksTheTheory_data() {
    QTest::addColumn<int>("sheet");
    for (int s = 1; s <= 3; ++s)
        QTest::addRow("sheet %d", s) << s;
}

void TestSectionSheet::backToTheoryAsksTheTheory() {
    QFETCH(int, sheet);
    OpenSheet open(sheet, 2);
    // The signal carries the sheet's number. It has to come exactly once, and the sheet must be
    // hidden by the time the click returns.
    QSignalSpy back(&open.sheet, &SectionSheet::backToTheory);
    MessageRecorder messages;
    open.tick(rightBoxes(sheet, 2));
    click(open.button(checkButton(sheet, 2)));
    click(open.button(onwardButton(sheet, 2)));
    QCOMPARE(back.size(), 1);
    QCOMPARE(back[0][0].toInt(), sheet);
    QVERIFY(!open.sheet.isVisible());
}

void TestSectionSheet::studentCannotCloseTheSheet() {
    OpenSheet open(2);
    // close() returns false when the close event is refused. Only closeSheet(), which the program
    // calls itself, takes the sheet away.
    QVERIFY(!open.sheet.close());
    QVERIFY(open.sheet.isVisible());
    // Alt+F4 and the window manager's close arrive as a close event from the window system.
    QCloseEvent fromWindowSystem;
    // Sent to the native window's handle, the way such a request arrives, and handled before
    // sendEvent() returns, so the next line already sees the outcome.
    QCoreApplication::sendEvent(open.sheet.windowHandle(), &fromWindowSystem);
    QVERIFY(open.sheet.isVisible());
    open.sheet.closeSheet();
    QVERIFY(!open.sheet.isVisible());
}

void TestSectionSheet::countersReachTheResultsFile() {
    WorkingFolder folder;
    Course course;
    MessageRecorder messages;
    // Made before any check has taken place, so the numbers below come out right only if
    // appendResults() reads the record as it stands when called.
    ResultsFile results(course.record());
    results.registerStudent(QStringLiteral("Ким"), QStringLiteral("Ли"), QStringLiteral("Г"));
    // Sheet s, page p checked wrongly (s + p - 2) times before the right check.
    for (int s = 1; s <= 3; ++s) {
        SectionSheet& sheet = course.sheet(s);
        sheet.openSheet();
        for (int p = 1; p <= 2; ++p) {
            const int wrong = wrongBoxes(s, p)[0];
            click(box(&sheet, wrong));
            // Sheet 1, page 1 makes no wrong check and sheet 3, page 2 makes three. With the right
            // check added the count is s + p - 1, which gives 1 and 2, 2 and 3, 3 and 4.
            for (int i = 0; i < s + p - 2; ++i)
                click(control(&sheet, checkButton(s, p)));
            // Unticks the wrong box, which would otherwise spoil the right check. On sheet 1, page
            // 1 it is box 17, not the three-state 19, so one click clears it.
            click(box(&sheet, wrong));
            for (int b : rightBoxes(s, p))
                click(box(&sheet, b));
            click(control(&sheet, checkButton(s, p)));
            click(control(&sheet, onwardButton(s, p)));
        }
        sheet.closeSheet();
    }
    results.appendResults();
    QFile file(folder.path(QStringLiteral("Test.exe")));
    // Opened without the Text flag, so line ends are kept as written: splitting at the line feed
    // leaves a carriage return on each piece, as the expected list shows.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Skips the first three lines. The six counters follow sheet by sheet, page 1 before page 2.
    QCOMPARE(lines.mid(3, 6), (QList<QByteArray>{"1\r", "2\r", "2\r", "3\r", "3\r", "4\r"}));
}

void TestSectionSheet::sheet1ReevaluatedOnActivationOnly_data() {
    QTest::addColumn<int>("sheet");
    for (int s = 1; s <= 3; ++s)
        QTest::addRow("sheet %d", s) << s;
}

void TestSectionSheet::sheet1ReevaluatedOnActivationOnly() {
    QFETCH(int, sheet);
    WorkingFolder folder;
    Course course;
    SectionSheet& shown = course.sheet(sheet);
    MenuWindow& menu = course.menu();
    // Sheet 1 waits for its first activation; sheets 2 and 3 were re-evaluated when made.
    QCOMPARE(control(&shown, onwardButton(sheet, 1))->isVisibleTo(&shown), sheet == 1);
    QCOMPARE(control(&shown, checkButton(sheet, 1))->isEnabled(), sheet == 1);

    // The sheet can only gain activation from another window, so the menu has to be active before
    // the sheet opens.
    platform::bringToFront(&menu);
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    shown.openSheet();
    QVERIFY(QTest::qWaitForWindowActive(&shown));
    QVERIFY(!control(&shown, onwardButton(sheet, 1))->isVisible());
    QVERIFY(!control(&shown, checkButton(sheet, 1))->isEnabled());

    MessageRecorder messages;
    for (int b : rightBoxes(sheet, 1))
        click(box(&shown, b));
    click(control(&shown, checkButton(sheet, 1)));
    QWidget* forward = control(&shown, onwardButton(sheet, 1));
    QVERIFY(forward->isVisible());
    // Another window of the program, then the sheet again.
    platform::bringToFront(&menu);
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    platform::bringToFront(&shown);
    QVERIFY(QTest::qWaitForWindowActive(&shown));
    // Coming back activates the sheet again. Sheet 1 then hides its onward button although the
    // page was passed; sheets 2 and 3 keep theirs.
    QCOMPARE(forward->isVisible(), sheet != 1);
}

void TestSectionSheet::ownMessageBoxIsNoActivation_data() {
    QTest::addColumn<bool>("right");
    QTest::newRow("right page") << true;
    QTest::newRow("wrong page") << false;
}

void TestSectionSheet::ownMessageBoxIsNoActivation() {
    QFETCH(bool, right);
    OpenSheet open(1);
    open.tick(rightBoxes(1, 1));
    // Index 4 is box 23, a wrong answer to question 3, whose right box 22 is already ticked.
    if (!right)
        open.tick({wrongBoxes(1, 1)[4]});
    // The real box, closed as a student would.
    platform::MessageSink* recorder = platform::setMessageSink(nullptr);
    QString shownText;
    // Set up before the click, because the click does not return until the box is closed; the
    // watch's callback has to press Return from within it. The label name is the one QMessageBox
    // gives its own text.
    ModalWatch watch({}, [&](QWidget* box) {
        shownText = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        QTest::qWait(50);
        QTest::keyClick(box, Qt::Key_Return);
    });
    click(open.button("EffectButton1"));
    platform::setMessageSink(recorder);
    QVERIFY2(watch.ok(), qPrintable(watch.failure()));
    QCOMPARE(shownText, right ? Right : Wrong);
    // Waits for the sheet to become the active window again, the moment at which a mistaken
    // re-evaluation would happen. Without a desktop this wait is left out.
    if (onDesktop())
        QTRY_VERIFY_WITH_TIMEOUT(open.sheet.isActiveWindow(), 10000); // the desktop gave it back
    // Lets late window events arrive before looking; checking at once could pass merely because an
    // activation was still on its way.
    QTest::qWait(100);
    // A re-evaluation would have hidden the button and kept the check button enabled.
    QCOMPARE(open.button("EffectButton4")->isVisible(), right);
    QVERIFY(control(&open.sheet, "EffectButton1")->isEnabled());
}

// Supplies main() with a QApplication and runs every test slot. The moc include after it is needed
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestSectionSheet)
#include "tst_sectionsheet.moc"
