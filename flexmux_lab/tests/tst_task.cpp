/*
 * Exercises the task window of the course: its layout, the drawn variants, the checking of seven
 * entered unit counts, and what the menu shows afterwards. Most tests build a working folder, then
 * a message recorder, then a Course, and drive its windows with clicks and key presses, reading
 * the results back from named controls. The variant is random, so tests that need a certain one
 * first search for a seed that yields it and pin that seed while the window sets itself up.
 * Messages are normally recorded instead of shown; one test lets the real boxes open and answers
 * them.
 */
#include "platform/effectbutton.h"
#include "platform/error.h"
#include "platform/messagerecorder.h"
#include "platform/random.h"
#include "platform/testing/lookup.h"
#include "platform/testing/modal.h"
#include "platform/testing/workingfolder.h"
#include "platform/windows.h"
#include "shell/course.h"
#include "shell/menuwindow.h"
#include "task/tasktables.h"
#include "task/taskwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

using platform::MessageRecorder;
using platform::Random;
using platform::testing::control;
using platform::testing::ModalWatch;
using platform::testing::onDesktop;
using Section = MenuWindow::Section;
using Counts = QList<int>;

namespace {

const QString Right = QStringLiteral("Правильно");
const QString Wrong = QStringLiteral("Расчет не верен!");

// A working directory of its own, with or without the pictures laid beside the program.
class WorkingFolder : public platform::testing::WorkingFolder {
public:
    // The folder starts without pictures when withPictures is false, which lets a test see how the
    // course copes with a picture it cannot load.
    explicit WorkingFolder(bool withPictures = true) {
        if (withPictures)
            copyIn(QCoreApplication::applicationDirPath() + QStringLiteral("/Рисунки"),
                   QStringLiteral("Рисунки"));
    }
};

// Clock seeding gives `seed` for as long as the object lives.
struct FixedSeed {
    // The pin is global to Random, so two of these must not overlap: whichever is destroyed first
    // lifts the pin for both.
    explicit FixedSeed(std::uint32_t seed) { Random::useFixedSeed(seed); }
    ~FixedSeed() { Random::useFixedSeed(std::nullopt); }
};

// A seed under which one draw from 1 to 6 gives `variant`.
std::uint32_t seedFor(int variant) {
    // Reseeds the shared generator on each try and looks only at the first draw after it, so the
    // result holds only while the window's variant is the first number drawn after seeding. The
    // search ends only for a variant from 1 to TaskVariantCount; another value would loop forever.
    for (std::uint32_t seed = 1;; ++seed) {
        Random::seed(seed);
        if (Random::between(1, TaskVariantCount) == variant)
            return seed;
    }
}

void activate(QWidget& w) {
    platform::testing::activateAndSettle(w);
}

// Units count from 0 but the edit names from 1, so unit 0 is "Edit1" and unit 6 is "Edit7". The
// temporary byte array lives until the end of the full expression, long enough for the lookup to
// use its pointer.
QLineEdit* box(TaskWindow& task, int unit) {
    return control<QLineEdit>(&task, ("Edit" + QByteArray::number(unit + 1)).constData());
}

QStringList boxTexts(TaskWindow& task) {
    QStringList texts;
    for (int i = 0; i < UnitCount; ++i)
        texts << box(task, i)->text();
    return texts;
}

const QStringList Zeros(UnitCount, QStringLiteral("0"));

// setText() puts the text in without key events, so the digit filter on typing is not involved and
// an empty string can be entered too. The list needs at least UnitCount entries, in unit order.
void enter(TaskWindow& task, const QStringList& texts) {
    for (int i = 0; i < UnitCount; ++i)
        box(task, i)->setText(texts[i]);
}

// Gives the plain decimal form with no leading zeros, so the result can also be compared directly
// with boxTexts() after the counts were entered this way.
QStringList asTexts(const Counts& counts) {
    QStringList texts;
    for (int n : counts)
        texts << QString::number(n);
    return texts;
}

// The order transit, OCK, trunk lines must match the load lists in the test rows. toInt() gives 0
// for text that is not purely a number, so a label with extra words would show up as a mismatch.
QList<int> shownLoad(TaskWindow& task) {
    QList<int> load;
    for (const char* name : {"TransitChannels", "OckChannels", "TrunkLines"})
        load << control<QLabel>(&task, name)->text().toInt();
    return load;
}

QWidget* exitButton(TaskWindow& task) {
    return control(&task, "ExitButton");
}

void clickCheck(TaskWindow& task) {
    QTest::mouseClick(control(&task, "CheckButton"), Qt::LeftButton);
}

// Types one character as a key press that carries it.
void type(QWidget* widget, QChar c) {
    // The key code is left unknown and the character travels as the event's text. That allows
    // Cyrillic letters and other non-ASCII characters, which the char-based QTest::keyClick()
    // cannot carry.
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without that ending. Renaming one of a pair means renaming the
// other.
class TestTask : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void countsAreReadInTheCheckOrder_data();
    void countsAreReadInTheCheckOrder();

    void windowAsDesigned();
    void menuButtonOpensTheTaskBesideTheMenu();
    void everyVariantSolvedByItsRowOnly_data();
    void everyVariantSolvedByItsRowOnly();
    void countsCompareAsNumbers();
    void boxesTakeOnlyDigits_data();
    void boxesTakeOnlyDigits();
    void enterWalksTheBoxesToTheCheck();
    void conversionErrorKeepsTheBoxes_data();
    void conversionErrorKeepsTheBoxes();
    void comingBackIsAFreshSetUp();
    void ownBoxesAreNoActivation_data();
    void ownBoxesAreNoActivation();
    void contextMenuIsNoActivation();
    void leavingMarksTheMenu_data();
    void leavingMarksTheMenu();

    // Runs after each test row, including one that failed early, so a pinned seed cannot carry
    // over into the next.
    void cleanup() { Random::useFixedSeed(std::nullopt); }
};

// Each row makes several units unreadable and names the one whose error must come first. The bad
// units are deliberately listed in another order than expected, and the ЦП 91 row shows that
// reading does not simply follow the unit numbers: 2 is reported before 1.
void TestTask::countsAreReadInTheCheckOrder_data() {
    QTest::addColumn<QList<int>>("bad");
    QTest::addColumn<int>("reported");
    // Units: 0 3U84TE, 1 БП24, 2 ЦП 91, 3 4Е1, 4 4СЛУ, 5 4ТЧ, 6 4С64.
    QTest::newRow("ЦП 91 before БП24") << QList<int>{1, 2} << 2;
    QTest::newRow("3U84TE before everything") << QList<int>{6, 5, 0} << 0;
    QTest::newRow("4С64 before 4ТЧ") << QList<int>{5, 6} << 6;
    QTest::newRow("4Е1 before 4СЛУ") << QList<int>{4, 3} << 3;
    QTest::newRow("only 4ТЧ") << QList<int>{5} << 5;
}

void TestTask::countsAreReadInTheCheckOrder() {
    QFETCH(QList<int>, bad);
    QFETCH(int, reported);
    UnitTexts texts;
    // The other units get a valid number, so only the ones in `bad` can cause an error. Each bad
    // text carries its unit number, as in "x2", which lets the error's subject reveal which unit
    // was read first.
    texts.fill(QStringLiteral("1"));
    for (int unit : bad)
        texts[size_t(unit)] = QStringLiteral("x%1").arg(unit);
    try {
        readUnitCounts(texts);
        // QFAIL records the failure and returns from the function; it is reached only when
        // readUnitCounts() accepted the bad texts.
        QFAIL("no conversion error");
    } catch (const platform::Error& e) {
        QCOMPARE(e.kind(), platform::ErrorKind::NotANumber);
        QCOMPARE(e.subject(), QStringLiteral("x%1").arg(reported));
    }
}

void TestTask::windowAsDesigned() {
    // The declaration order matters in these tests. The folder must hold the pictures before the
    // Course is built, and the recorder must be listening by then because the Course can already
    // report at start-up. Locals are destroyed in reverse, so both outlast the Course.
    WorkingFolder folder;
    MessageRecorder messages;
    Course course;
    TaskWindow& task = course.task();
    QVERIFY(!task.isVisible());
    QCOMPARE(task.objectName(), QStringLiteral("TaskWindow"));
    QCOMPARE(task.windowTitle(), QStringLiteral("Задача"));
    QCOMPARE(task.size(), QSize(802, 409)); // the 810 x 443 window, less its frame
    QCOMPARE(task.pos(), QPoint(0, 100));
    // "MX" in Latin letters.
    QCOMPARE(control<QLabel>(&task, "Statement")->text(),
             QStringLiteral("Сконфигурировать МАКОМ-MX с учетом заданной нагрузки"));
    const char* groups[][2] = {
        {"StatementBox", "Условие задачи"}, {"LoadBox", "Конфигурация"}, {"UnitsBox", "Блоки"}};
    for (const auto& group : groups)
        QCOMPARE(control<QGroupBox>(&task, group[0])->title(), QString::fromUtf8(group[1]));

    const QStringList captions{QStringLiteral("Евроконструкив\r\n3U84TE"),
                               QStringLiteral("Модуль БП24"),
                               QStringLiteral("Модуль ЦП 91"),
                               QStringLiteral("Модуль 4Е1"),
                               QStringLiteral("Модуль 4СЛУ"),
                               QStringLiteral("Модуль 4ТЧ"),
                               QStringLiteral("Модуль 4С64")};
    for (int i = 0; i < UnitCount; ++i) {
        QLineEdit* edit = box(task, i);
        QCOMPARE(qobject_cast<QGroupBox*>(edit->parentWidget())->title(), captions[i]);
        QCOMPARE(edit->size(), QSize(49, 27));
        QCOMPARE(edit->text(), QStringLiteral("0"));
        QVERIFY(!edit->accessibleName().isEmpty());
        // The unit label is looked for among all labels inside the box's group, so its position
        // among them does not matter.
        const auto pieces = edit->parentWidget()->findChildren<QLabel*>();
        QVERIFY(std::any_of(pieces.begin(), pieces.end(),
                            [](QLabel* l) { return l->text() == QStringLiteral("шт."); }));
    }
    // Three rows: two of three boxes, then one.
    for (int i : {1, 2, 4, 5})
        QCOMPARE(box(task, i)->mapTo(&task, QPoint()).y(),
                 box(task, i - 1)->mapTo(&task, QPoint()).y());
    // Units 0 to 2, 3 to 5 and 6 form the rows. Positions are mapped to the window first because
    // each edit's own position is relative to its group box and would say nothing about the rows.
    QVERIFY(box(task, 3)->mapTo(&task, QPoint()).y() > box(task, 0)->mapTo(&task, QPoint()).y());
    QVERIFY(box(task, 6)->mapTo(&task, QPoint()).y() > box(task, 3)->mapTo(&task, QPoint()).y());

    QWidget* check = control(&task, "CheckButton");
    QWidget* exit = exitButton(task);
    QCOMPARE(check->size(), QSize(89, 33));
    QCOMPARE(exit->size(), QSize(89, 33));
    QVERIFY(check->geometry().right() < exit->geometry().left());
    // Anchors the button in the lower right corner: in a window 802 wide, its right edge must lie
    // beyond 786. The containment check below sets the other limit.
    QVERIFY(exit->geometry().right() > task.width() - 16);
    QVERIFY(exit->geometry().bottom() > task.height() - 16);
    for (const char* group : {"StatementBox", "LoadBox", "UnitsBox"})
        QVERIFY(task.rect().contains(control(&task, group)->geometry()));
    QVERIFY(task.rect().contains(exit->geometry()));
    // The window itself has not been shown, so isVisible() would be false for any child.
    // isVisibleTo() asks whether the button would appear once the window does.
    QVERIFY(!exit->isVisibleTo(&task));
    // No seed is pinned here, so the expected load is looked up from whichever variant was drawn.
    // Variants start at 1 and the table at 0.
    QCOMPARE(TaskLoads[size_t(task.taskVariant() - 1)].transitVf, shownLoad(task)[0]);
    QVERIFY(messages.messages().isEmpty());
}

void TestTask::menuButtonOpensTheTaskBesideTheMenu() {
    WorkingFolder folder;
    MessageRecorder messages;
    Course course;
    MenuWindow& menu = course.menu();
    QVERIFY(menu.completeSection(Section::Bench)); // reveals the task's button
    QTest::mouseClick(control(&menu, "EffectButton4"), Qt::LeftButton);
    QVERIFY(course.task().isVisible());
    QVERIFY(menu.isVisible());
    // A modal task window would block the menu, which has to stay usable beside it.
    QVERIFY(!course.task().isModal());
    QVERIFY(messages.messages().isEmpty());
}

void TestTask::everyVariantSolvedByItsRowOnly_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QList<int>>("load");
    QTest::addColumn<Counts>("counts"); // 3U84TE, БП24, ЦП 91, 4Е1, 4СЛУ, 4ТЧ, 4С64
    // The rows follow a pattern that helps when editing them. The first four counts equal the sum
    // of the three loads divided by 60, rounded up; 4СЛУ, 4ТЧ and 4С64 are the third, first and
    // second load divided by 4, rounded up. For variant 1, 530 / 60 gives 9, 250 / 4 gives 63, 240
    // / 4 gives 60 and 40 / 4 gives 10.
    QTest::newRow("1") << 1 << QList<int>{240, 40, 250} << Counts{9, 9, 9, 9, 63, 60, 10};
    QTest::newRow("2") << 2 << QList<int>{180, 30, 150} << Counts{6, 6, 6, 6, 38, 45, 8};
    QTest::newRow("3") << 3 << QList<int>{120, 60, 100} << Counts{5, 5, 5, 5, 25, 30, 15};
    QTest::newRow("4") << 4 << QList<int>{210, 70, 150} << Counts{8, 8, 8, 8, 38, 53, 18};
    QTest::newRow("5") << 5 << QList<int>{150, 100, 200} << Counts{8, 8, 8, 8, 50, 38, 25};
    QTest::newRow("6") << 6 << QList<int>{300, 110, 300} << Counts{12, 12, 12, 12, 75, 75, 28};
}

void TestTask::everyVariantSolvedByItsRowOnly() {
    QFETCH(int, variant);
    QFETCH(QList<int>, load);
    QFETCH(Counts, counts);
    WorkingFolder folder;
    MessageRecorder messages;
    // seedFor() runs before the pin is set, and the pin is set before the window draws its
    // variant, so showTask() must come after this line.
    const FixedSeed seed(seedFor(variant));
    Course course;
    TaskWindow& task = course.task();
    task.showTask();
    QCOMPARE(shownLoad(task), load);

    // Any single count off by one is refused, and the boxes go back to "0" only after the
    // message; the variant stays.
    for (int unit = 0; unit < UnitCount; ++unit) {
        // One unit too few and one too many for each of the seven boxes makes 14 refused checks
        // per variant. The smallest count in the rows is 5, so subtracting 1 never yields a minus
        // sign, which would test conversion instead of comparison.
        for (int delta : {-1, 1}) {
            Counts off = counts;
            off[unit] += delta;
            enter(task, asTexts(off));
            messages.clear();
            QStringList atMessage;
            // The handler reads the boxes at the moment the message is raised, the only way to
            // tell "reset after the message" from "reset before it". It refers to this round's
            // local list, so each round installs its own.
            messages.onMessage = [&](const MessageRecorder::Message&) {
                atMessage = boxTexts(task);
            };
            clickCheck(task);
            QCOMPARE(messages.messages().size(), 1);
            QCOMPARE(messages.messages()[0].kind, MessageRecorder::Kind::System);
            QCOMPARE(messages.messages()[0].caption, QStringLiteral("Результат"));
            QCOMPARE(messages.messages()[0].text, Wrong);
            QCOMPARE(atMessage, asTexts(off));
            QCOMPARE(boxTexts(task), Zeros);
            QVERIFY(!exitButton(task)->isVisible());
        }
    }
    QCOMPARE(shownLoad(task), load);

    // The row itself: "Правильно", and the exit button after the message is closed.
    enter(task, asTexts(counts));
    messages.clear();
    // Starts as true so that the check below fails if the handler is never called, instead of
    // passing by default.
    bool exitAtMessage = true;
    messages.onMessage = [&](const MessageRecorder::Message&) {
        exitAtMessage = exitButton(task)->isVisible();
    };
    clickCheck(task);
    QCOMPARE(messages.messages().size(), 1);
    QCOMPARE(messages.messages()[0].kind, MessageRecorder::Kind::System);
    QCOMPARE(messages.messages()[0].caption, QStringLiteral("Результат"));
    QCOMPARE(messages.messages()[0].text, Right);
    QVERIFY(!exitAtMessage);
    QVERIFY(exitButton(task)->isVisible());
    // Unlike a refused attempt, a right answer leaves the student's numbers in the boxes.
    QCOMPARE(boxTexts(task), asTexts(counts));
}

void TestTask::countsCompareAsNumbers() {
    WorkingFolder folder;
    MessageRecorder messages;
    const FixedSeed seed(seedFor(2));
    Course course;
    TaskWindow& task = course.task();
    task.showTask();
    // These are the counts of variant 2 padded with zeros. "006" must count as 6 and "038" as
    // decimal 38, so neither a text comparison nor octal reading would pass.
    enter(task, {"06", "006", "6", "0006", "038", "45", "08"});
    clickCheck(task);
    QCOMPARE(messages.texts(), QStringList{Right});
}

// A box starts with "0" and typing goes on at its end, so the expected text is that zero followed
// by whatever digits got through: "-5+" leaves "05". The first row also shows that ten more digits
// fit.
void TestTask::boxesTakeOnlyDigits_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("digits") << QStringLiteral("1234567890") << QStringLiteral("01234567890");
    QTest::newRow("letters") << QStringLiteral("aZбЖ") << QStringLiteral("0");
    QTest::newRow("minus and plus") << QStringLiteral("-5+") << QStringLiteral("05");
    QTest::newRow("separators") << QStringLiteral("1.5,2") << QStringLiteral("0152");
    QTest::newRow("spaces") << QStringLiteral(" 3\u00a04 ") << QStringLiteral("034");
    // An Arabic-Indic three and a superscript two: Unicode knows both as digits, but only 0 to 9
    // may enter a box.
    QTest::newRow("other digits") << QStringLiteral("\u0663\u00b2") << QStringLiteral("0");
}

void TestTask::boxesTakeOnlyDigits() {
    QFETCH(QString, typed);
    QFETCH(QString, text);
    WorkingFolder folder;
    MessageRecorder messages;
    Course course;
    TaskWindow& task = course.task();
    activate(task);
    QLineEdit* edit = box(task, 4);
    edit->setFocus();
    // Puts the cursor after the existing "0" with nothing selected. With a selection the first
    // typed digit would replace the zero, and the expected texts would no longer hold.
    edit->end(false);
    for (QChar c : typed)
        type(edit, c);
    QCOMPARE(edit->text(), text);
    // Backspace still works.
    QTest::keyClick(edit, Qt::Key_Backspace);
    // The filter on typed characters must let editing keys through: "034" becomes "03", and "0"
    // becomes empty.
    QCOMPARE(edit->text(), text.chopped(1));
    QVERIFY(messages.messages().isEmpty());
}

void TestTask::enterWalksTheBoxesToTheCheck() {
    WorkingFolder folder;
    MessageRecorder messages;
    Course course;
    TaskWindow& task = course.task();
    activate(task);
    box(task, 0)->setFocus();
    QCOMPARE(QApplication::focusWidget(), box(task, 0));
    for (int i = 1; i < UnitCount; ++i) {
        // The key goes to whatever holds the focus, not to a fixed box, so one wrong step makes
        // the comparison on the next line fail.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(task, i));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter); // the keypad's Enter
    QCOMPARE(QApplication::focusWidget(), control(&task, "CheckButton"));
    QCOMPARE(boxTexts(task), Zeros); // Enter typed nothing
    // Enter on the check button checks, the keypad's too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(messages.texts(), QStringList{Wrong});
    // The refused check must leave the focus on the button, or this key would go elsewhere. The
    // recorder is not cleared in between, so the second check adds a second entry.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(messages.texts(), (QStringList{Wrong, Wrong}));
}

// The digit filter acts on typing, so an unreadable count can still arise by erasing a box or
// pasting into it. These rows use both ways and expect different messages for an empty box and for
// text that is no number.
void TestTask::conversionErrorKeepsTheBoxes_data() {
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("erase"); // else paste
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("error");
    QTest::newRow("erased 0") << 3 << true << QString()
                              << QStringLiteral("Поле не заполнено: введите число.");
    QTest::newRow("pasted letters")
        << 6 << false << QStringLiteral("1x") << QStringLiteral("\"1x\" — не число.");
    QTest::newRow("pasted minus and blank")
        << 1 << false << QStringLiteral("- 5") << QStringLiteral("\"- 5\" — не число.");
}

void TestTask::conversionErrorKeepsTheBoxes() {
    QFETCH(int, unit);
    QFETCH(bool, erase);
    QFETCH(QString, pasted);
    QFETCH(QString, error);
    WorkingFolder folder;
    MessageRecorder messages;
    Course course;
    TaskWindow& task = course.task();
    activate(task);
    // Seven different numbers, so a value that moved to another box or was reset would be noticed.
    // Only the box changed below is unreadable.
    enter(task, {"1", "2", "3", "4", "5", "6", "7"});
    QLineEdit* edit = box(task, unit);
    edit->setFocus();
    // With everything selected, one Backspace empties the box and a paste replaces its whole
    // content instead of adding to it.
    edit->selectAll();
    if (erase) {
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
    // In the erase row `pasted` is a null string, which QString treats as equal to the empty text
    // of the box.
    QCOMPARE(edit->text(), pasted);
    const QStringList before = boxTexts(task);
    clickCheck(task);
    QCOMPARE(messages.messages().size(), 1);
    // A failed conversion is reported as an error, not as the "Результат" message of a refused
    // answer, and unlike a refusal it leaves the entries for the student to correct.
    QCOMPARE(messages.messages()[0].kind, MessageRecorder::Kind::Error);
    QCOMPARE(messages.messages()[0].text, error);
    QCOMPARE(boxTexts(task), before);
    QVERIFY(!exitButton(task)->isVisible());
}

void TestTask::comingBackIsAFreshSetUp() {
    WorkingFolder folder;
    MessageRecorder messages;
    const int first = 3;
    const int second = 5;
    // Optional so that the pin can be changed midway. emplace() destroys the old pin before it
    // sets the new one; assigning a temporary would end with the temporary's destructor lifting
    // the pin again.
    std::optional<FixedSeed> seed;
    seed.emplace(seedFor(first));
    Course course;
    MenuWindow& menu = course.menu();
    TaskWindow& task = course.task();
    // The menu is activated first so that the task window then gains activation from another
    // window, which is what triggers a set-up.
    activate(menu);
    activate(task);
    QCOMPARE(task.taskVariant(), first);
    enter(task, {"5", "5", "5", "5", "25", "30", "15"});
    clickCheck(task);
    QCOMPARE(messages.texts(), QStringList{Right});
    QVERIFY(exitButton(task)->isVisible());
    // The box text and the window position are disturbed after the right answer, so that the
    // return has something visible to undo.
    box(task, 2)->setText(QStringLiteral("77"));
    task.move(200, 250);

    // Over to the menu and back: a new draw, boxes "0", the exit hidden, the window placed.
    seed.emplace(seedFor(second));
    activate(menu);
    // The new seed is already pinned, yet the old state must survive while the menu is active.
    QVERIFY(exitButton(task)->isVisible()); // only coming back sets up
    activate(task);
    QCOMPARE(task.taskVariant(), second);
    QCOMPARE(shownLoad(task), (QList<int>{150, 100, 200}));
    QCOMPARE(boxTexts(task), Zeros);
    QVERIFY(!exitButton(task)->isVisible());
    // The window system may apply a move later, so the position is polled instead of read once.
    QTRY_COMPARE(task.pos(), QPoint(0, 100));
    QCOMPARE(messages.texts(), QStringList{Right});
}

void TestTask::ownBoxesAreNoActivation_data() {
    QTest::addColumn<QStringList>("entered");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<bool>("exitShown");
    // The right counts for variant 2. The other row empties the ЦП 91 box, so the same check ends
    // in a conversion error and the exit button stays hidden.
    QTest::newRow("Правильно") << QStringList{"6", "6", "6", "6", "38", "45", "8"} << Right << true;
    QTest::newRow("conversion error")
        << QStringList{"6", "6", "", "6", "38", "45", "8"}
        << QStringLiteral("Поле не заполнено: введите число.") << false;
}

// With the real boxes: on a desktop the window gets the activation back when a box over it
// closes, and that must not set the task up again.
void TestTask::ownBoxesAreNoActivation() {
    QFETCH(QStringList, entered);
    QFETCH(QString, boxText);
    QFETCH(bool, exitShown);
    WorkingFolder folder;
    const FixedSeed seed(seedFor(2));
    Course course;
    MenuWindow& menu = course.menu();
    TaskWindow& task = course.task();
    activate(menu);
    activate(task);
    enter(task, entered);

    QString shown;
    // A modal box keeps clickCheck() from returning until it is closed, so the watch must be set
    // up beforehand. Its handler notes the text and then dismisses the box with Return.
    ModalWatch watch({}, [&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w))
            shown = box->text();
        QTest::qWait(50); // the box takes the activation
        QTest::keyClick(w, Qt::Key_Return);
    });
    clickCheck(task);
    QVERIFY2(watch.ok(), qPrintable(watch.failure()));
    QCOMPARE(shown, boxText);
    // Only a real desktop is sure to hand the activation back to the window, so elsewhere this
    // wait is left out.
    if (onDesktop())
        QTRY_VERIFY(task.isActiveWindow());
    // Gives a late activation event time to arrive. If it wrongly set up the task, the boxes would
    // be back at "0" and the exit button hidden in the checks that follow.
    QTest::qWait(100);
    QCOMPARE(boxTexts(task), entered);
    QCOMPARE(exitButton(task)->isVisible(), exitShown);
}

// A box's own context menu opened and closed, again and again: the student's numbers stay.
void TestTask::contextMenuIsNoActivation() {
    WorkingFolder folder;
    MessageRecorder messages;
    const FixedSeed seed(seedFor(2));
    Course course;
    TaskWindow& task = course.task();
    activate(course.menu());
    activate(task);
    // What matters is that these differ from "0": a set-up triggered by the closing menu would
    // wipe them.
    const QStringList entered{"6", "6", "6", "6", "38", "45", "8"};
    enter(task, entered);
    QLineEdit* edit = box(task, 4);
    for (int round = 0; round < 4; ++round) {
        QContextMenuEvent opening(QContextMenuEvent::Mouse, QPoint(10, 10),
                                  edit->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(edit, &opening);
        // The menu opens without blocking, so the test waits for the popup, closes it itself and
        // then waits for the window to be active again before looking at the boxes.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::qWait(100); // the menu takes the focus, where the window system gives it one
        QApplication::activePopupWidget()->close();
        QTRY_VERIFY(task.isActiveWindow());
        QTest::qWait(100);
        QCOMPARE(boxTexts(task), entered);
    }
}

// The section counts as done only when the student leaves by the exit button and the done picture
// can be loaded. The close box leaves the menu unmarked even after a right answer.
void TestTask::leavingMarksTheMenu_data() {
    QTest::addColumn<bool>("byExit");
    QTest::addColumn<bool>("pictures");
    QTest::newRow("exit") << true << true;
    QTest::newRow("exit without the done picture") << true << false;
    QTest::newRow("close box") << false << true;
}

void TestTask::leavingMarksTheMenu() {
    QFETCH(bool, byExit);
    QFETCH(bool, pictures);
    WorkingFolder folder(pictures);
    MessageRecorder messages;
    const FixedSeed seed(seedFor(1));
    Course course;
    messages.clear(); // without the pictures the theory reports its first one at start-up
    MenuWindow& menu = course.menu();
    TaskWindow& task = course.task();
    // Raises the menu's request directly, because the task's button is revealed only after an
    // earlier section is completed.
    Q_EMIT menu.sectionRequested(Section::Task);
    QVERIFY(task.isVisible());
    enter(task, {"9", "9", "9", "9", "63", "60", "10"});
    clickCheck(task);
    QCOMPARE(messages.texts(), QStringList{Right});
    // Taken before leaving, as the reference for whether the button's picture changed. Images are
    // compared because QPixmap offers no comparison of content.
    const QImage markBefore = menu.sectionButton(Section::Task)->enterImage().toImage();

    // Starts as true, so the last check of the missing-picture case fails if no message arrives.
    bool taskOpenAtError = true;
    messages.onMessage = [&](const MessageRecorder::Message&) {
        taskOpenAtError = task.isVisible();
    };
    if (byExit)
        QTest::mouseClick(exitButton(task), Qt::LeftButton);
    else
        task.close();
    QVERIFY(!task.isVisible());
    QVERIFY(menu.isVisible());
    const bool marked = byExit && pictures;
    QCOMPARE(menu.sectionButton(Section::FinalTest)->isVisible(), marked);
    QCOMPARE(menu.sectionButton(Section::Task)->enterImage().toImage() != markBefore, marked);
    if (byExit && !pictures) {
        // The first message is the "Правильно" from the check, the second the picture error, which
        // must name the file. The task window has to be gone by the time that error appears.
        QCOMPARE(messages.messages().size(), 2);
        QCOMPARE(messages.messages()[1].kind, MessageRecorder::Kind::Error);
        QVERIFY2(messages.messages()[1].text.contains(QLatin1String("z4.3.bmp")),
                 qPrintable(messages.messages()[1].text));
        QVERIFY(!taskOpenAtError);
    } else {
        // Only the "Правильно" from the check: leaving adds no message of its own.
        QCOMPARE(messages.messages().size(), 1);
    }
}

// Creates the QApplication the widgets need and runs the tests. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestTask)
#include "tst_task.moc"
