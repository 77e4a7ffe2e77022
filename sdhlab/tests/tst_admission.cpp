/*
 * Tests the admission test at two levels: its scoring object alone, then the window inside a whole
 * lab, driven by simulated clicks and keys. The helpers reload the question bank for the window's
 * current variant, find the right choice in its key and click it, so no test spells out answers.
 * The lab draws its variant from a shared random generator, so tests that need a certain variant
 * look for a suitable seed and fix it before the lab is created. What the window shows is compared
 * with named lists of controls, one list per state, and the menu's emulator button tells whether
 * the gate has opened.
 */
#include "admission/admissionbank.h"
#include "admission/admissionrun.h"
#include "admission/admissionwindow.h"
#include "platform/messagerecorder.h"
#include "platform/random.h"
#include "platform/testing/lookup.h"
#include "platform/testing/modal.h"
#include "platform/testing/workingfolder.h"
#include "shell/lab.h"
#include "shell/labmenuwindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

using platform::Random;
using platform::testing::click;
using platform::testing::control;

namespace {

// Clock seeding gives `seed` for as long as the object lives.
struct FixedSeed {
    explicit FixedSeed(std::uint32_t seed) { Random::useFixedSeed(seed); }
    ~FixedSeed() { Random::useFixedSeed(std::nullopt); }
};

// The variants that a seed gives to the creation's draw and the draws after it.
QList<int> drawsAfter(std::uint32_t seed, int count) {
    // This reseeds the shared generator, so a sequence already in progress is lost; the tests call
    // it before they create a lab.
    Random::seed(seed);
    QList<int> draws;
    for (int i = 0; i < count; ++i)
        draws << Random::between(1, AdmissionBank::VariantCount);
    return draws;
}

// A seed whose first two draws are (or are not) the same variant.
std::uint32_t seedWithRetry(bool sameVariant) {
    // The search has no upper bound: it ends at the first seed whose two draws compare as wanted.
    for (std::uint32_t seed = 1;; ++seed) {
        // draws[0] stands for the variant drawn at creation, draws[1] for the one drawn by the
        // retry.
        const QList<int> draws = drawsAfter(seed, 2);
        if ((draws[0] == draws[1]) == sameVariant)
            return seed;
    }
}

// onView() reports names in this order and the expected lists below are compared element by
// element, so they must keep the same order.
const char* const StateControls[] = {"RulesLabel",  "WishLabel",    "StartButton", "QuestionBox",
                                     "AnswerBox",   "AnswerButton", "RightLabel",  "WrongLabel",
                                     "RetryButton", "CloseButton"};

// Which of the controls that carry the window's state are on view (also while it is hidden).
QStringList onView(AdmissionWindow& w) {
    QStringList names;
    for (const char* name : StateControls)
        if (control(&w, name)->isVisibleTo(&w))
            names << QString::fromLatin1(name);
    return names;
}

// One list for each state of the window. A control missing from the list must be off view, so a
// comparison also catches leftovers of the state before.
const QStringList Introduction{"RulesLabel", "WishLabel", "StartButton"};
const QStringList Questioning{"QuestionBox", "AnswerBox", "AnswerButton"};
const QStringList Passed{"RightLabel", "WrongLabel", "CloseButton"};
const QStringList Failed{"RightLabel", "WrongLabel", "RetryButton"};
// The state after a pass was closed: neither a retry nor a close button is left.
const QStringList Done{"RightLabel", "WrongLabel"};

QRadioButton* radio(AdmissionWindow& w, int choiceIndex) {
    // Object names count from 1 and indices from 0: choiceIndex 0 is "RadioButton1".
    const QByteArray name = "RadioButton" + QByteArray::number(choiceIndex + 1);
    return control<QRadioButton>(&w, name.constData());
}

QPushButton* answerButton(AdmissionWindow& w) {
    return control<QPushButton>(&w, "AnswerButton");
}

// The 0-based choice that the key of question `index` marks.
int keyChoice(const AdmissionBank& bank, int index) {
    // The position of the '1' is the choice: a key of "0010" gives 2, which is the third button. A
    // key without a '1' would give -1, which is no valid index for radio().
    return int(bank.key(index).indexOf(QLatin1Char('1')));
}

// Loads a separate bank for the variant the window is running now. A retry may change the variant,
// so a bank obtained before it must not be used afterwards.
AdmissionBank bankOf(const AdmissionWindow& w) {
    AdmissionBank bank;
    bank.loadVariant(w.run().variant());
    return bank;
}

// Answers the question on screen, right or wrong.
void answerQuestion(AdmissionWindow& w, bool right) {
    const AdmissionBank bank = bankOf(w);
    // The key is looked up for the question on screen, so repeated calls walk through the attempt
    // without the caller passing an index.
    const int key = keyChoice(bank, w.run().questionIndex());
    // The wrong choice is the one after the key, wrapping at the end: key 3 gives 0. It stays
    // within 0 to 3 and never equals the key.
    QTest::mouseClick(radio(w, right ? key : (key + 1) % 4), Qt::LeftButton);
    QTest::mouseClick(answerButton(w), Qt::LeftButton);
}

QString caption(AdmissionWindow& w) {
    return control<QGroupBox>(&w, "QuestionBox")->title();
}

// A lab with the admission window open on its first question.
struct Started {
    // Runs after all the members below are initialised, so the lab and the window reference are
    // ready for the clicks.
    Started() {
        QTest::mouseClick(control(&lab.menu(), "AdmissionButton"), Qt::LeftButton);
        click(&window, "StartButton");
    }
    // The order of these members matters: the folder and the recorder exist before the lab is
    // created and are destroyed after it, and the last two members are initialised from the lab.
    platform::testing::WorkingFolder folder;
    platform::MessageRecorder messages;
    Lab lab;
    AdmissionWindow& window = lab.admission();
    QPushButton* emulator = control<QPushButton>(&lab.menu(), "EmulatorButton");
};

} // namespace

// Qt Test runs each private slot as a test, and one with a matching _data slot once per row.
// Except for the first, each test creates a lab of its own, so no attempt carries over to the next
// test.
class TestAdmission : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runScoresPatternsAsStrings();

    void createdHiddenOnItsIntroduction();
    void controlsAtTheirPlaces();
    void admissionButtonShowsTheWindowAndHidesTheMenu();
    void attemptEndsPassedOrFailed_data();
    void attemptEndsPassedOrFailed();
    void lastClickCounts_data();
    void lastClickCounts();
    void passedByKeyboardAlone();
    void retryDrawsWithoutReseeding_data();
    void retryDrawsWithoutReseeding();
    void closingKeepsTheAttempt();
    void everyQuestionFitsItsBoxes_data();
    void everyQuestionFitsItsBoxes();
    void afterPassAndCloseOnlyTheResults();

    // Qt Test calls this after each test and each data row, so a fixed seed cannot reach the next
    // one.
    void cleanup() { Random::useFixedSeed(std::nullopt); }
};

void TestAdmission::runScoresPatternsAsStrings() {
    QCOMPARE(AdmissionRun::choicePattern(0), QStringLiteral("1000"));
    QCOMPARE(AdmissionRun::choicePattern(3), QStringLiteral("0001"));
    AdmissionBank bank;
    AdmissionRun run;
    // start() also loads the variant into the bank it is given: the bank is still unloaded here,
    // and its first question is read on the next line.
    run.start(2, bank);
    QCOMPARE(bank.question(0), QStringLiteral("Какую емкость имеет кадр STM-1?"));
    run.answer(bank); // nothing chosen: nothing scored
    QCOMPARE(run.rightCount() + run.wrongCount(), 0);
    for (int i = 0; i < AdmissionBank::QuestionCount; ++i) {
        run.choose(keyChoice(bank, i));
        // For i = 0, 3, 6 and 9 a second, wrong choice follows the right one. It must replace the
        // first, which costs four points and leaves 6 right.
        if (i % 3 == 0)
            run.choose((keyChoice(bank, i) + 2) % 4);
        // Exactly one '1' shows that a new choice overwrites the recorded pattern instead of being
        // merged into it.
        QCOMPARE(run.recordedChoice(i).count(QLatin1Char('1')), 1);
        run.answer(bank);
    }
    QVERIFY(run.finished());
    QCOMPARE(run.rightCount(), 6); // questions 1, 4, 7 and 10 answered wrong
    QCOMPARE(run.wrongCount(), 4);
    // The index stays on the last question after the run is over; it does not move on to 10.
    QCOMPARE(run.questionIndex(), 9);
    QVERIFY(!run.passed());
    run.answer(bank); // over: nothing more is scored
    QCOMPARE(run.rightCount() + run.wrongCount(), 10);
    run.start(1, bank);
    // The counts and the index start from 0 again, checked in one sum.
    QCOMPARE(run.rightCount() + run.wrongCount() + run.questionIndex(), 0);
    QVERIFY(run.recordedChoice(0).isEmpty());
}

void TestAdmission::createdHiddenOnItsIntroduction() {
    platform::testing::WorkingFolder folder;
    Lab lab;
    AdmissionWindow& w = lab.admission();
    QVERIFY(!w.isVisible());
    QCOMPARE(w.windowTitle(), QStringLiteral("Допуск"));
    // Holds although the window is hidden, because onView() asks whether a control would show if
    // the window did.
    QCOMPARE(onView(w), Introduction);
    QVERIFY(!answerButton(w)->isEnabled());
    // The drawn variant is in the menu's label before the menu is first shown.
    const int variant = w.run().variant();
    QVERIFY(variant == 1 || variant == 2);
    // Setting up the lab has to pass the variant on to the menu, as nothing has been clicked yet.
    QCOMPARE(control<QLabel>(&lab.menu(), "VariantLabel")->text(), QString::number(variant));
    // The first question is already in place.
    const AdmissionBank bank = bankOf(w);
    QCOMPARE(caption(w), QStringLiteral("Вопрос 1"));
    QCOMPARE(control<QLabel>(&w, "QuestionLabel")->text(), bank.question(0));
    for (int j = 0; j < 4; ++j)
        QCOMPARE(radio(w, j)->text(), bank.choice(0, j));
    QCOMPARE(control<QLabel>(&w, "RulesLabel")->text(),
             QStringLiteral("Для успешного прохождения допуска Вам необходимо правильно ответить "
                            "на 8 из 10 тестовых вопросов."));
    QCOMPARE(control<QLabel>(&w, "WishLabel")->text(), QStringLiteral("Удачи !!!"));
}

void TestAdmission::controlsAtTheirPlaces() {
    platform::testing::WorkingFolder folder;
    Lab lab;
    AdmissionWindow& w = lab.admission();
    QCOMPARE(w.size(), QSize(861, 307));
    // Places are relative to each control's parent, so the radio buttons' are measured inside the
    // answer box. Start, retry and close share one rectangle, which works because no state shows
    // two of them. A null text means that the caption is not checked here.
    const struct {
        const char* name;
        QRect place;
        const char* text;
    } places[] = {
        {"RulesLabel", {93, 46, 676, 26}, nullptr},
        {"StartButton", {282, 208, 297, 25}, "Начать тестирование"},
        {"RetryButton", {282, 208, 297, 25}, "Пройти тест еще раз"},
        {"CloseButton", {282, 208, 297, 25}, "Закрыть"},
        {"AnswerButton", {96, 256, 657, 25}, "Ответить"},
        {"QuestionBox", {8, 8, 777, 65}, nullptr},
        {"AnswerBox", {144, 80, 657, 169}, nullptr},
        {"RadioButton1", {8, 32, 641, 25}, nullptr},
        {"RadioButton2", {8, 56, 641, 33}, nullptr},
        {"RadioButton3", {8, 88, 641, 33}, nullptr},
        {"RadioButton4", {8, 120, 641, 33}, nullptr},
    };
    for (const auto& p : places) {
        QCOMPARE(control(&w, p.name)->geometry(), p.place);
        if (p.text)
            QCOMPARE(control<QPushButton>(&w, p.name)->text(), QString::fromUtf8(p.text));
    }
    // For these labels only the top left corner is compared, which leaves their size free to
    // follow the text and the font.
    QCOMPARE(control(&w, "WishLabel")->pos(), QPoint(409, 96));
    QCOMPARE(control(&w, "QuestionLabel")->pos(), QPoint(8, 24));
    QCOMPARE(control(&w, "RightLabel")->pos(), QPoint(112, 123));
    QCOMPARE(control(&w, "WrongLabel")->pos(), QPoint(112, 143));
    QCOMPARE(control<QGroupBox>(&w, "AnswerBox")->title(), QStringLiteral("Выберите ответ"));
}

void TestAdmission::admissionButtonShowsTheWindowAndHidesTheMenu() {
    platform::testing::WorkingFolder folder;
    Lab lab;
    QTest::mouseClick(control(&lab.menu(), "AdmissionButton"), Qt::LeftButton);
    QVERIFY(lab.admission().isVisible());
    QVERIFY(!lab.menu().isVisible());
}

void TestAdmission::attemptEndsPassedOrFailed_data() {
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("pass");
    const QList<bool> all(10, true);
    QList<bool> eight = all;
    // The rows sit on both sides of the pass mark of 8 out of 10: two wrong answers still pass,
    // and the third, added to a copy of the same list, fails.
    eight[0] = eight[9] = false;
    QList<bool> seven = eight;
    seven[4] = false;
    QTest::newRow("10 right") << all << true;
    QTest::newRow("8 right: first and last wrong") << eight << true;
    QTest::newRow("7 right") << seven << false;
    QTest::newRow("none right") << QList<bool>(10, false) << false;
}

void TestAdmission::attemptEndsPassedOrFailed() {
    QFETCH(QList<bool>, answers);
    QFETCH(bool, pass);
    Started s;
    AdmissionWindow& w = s.window;
    const AdmissionBank bank = bankOf(w);
    QCOMPARE(onView(w), Questioning);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(caption(w), QStringLiteral("Вопрос %1").arg(i + 1));
        QCOMPARE(control<QLabel>(&w, "QuestionLabel")->text(), bank.question(i));
        for (int j = 0; j < 4; ++j)
            QCOMPARE(radio(w, j)->text(), bank.choice(i, j));
        // No answer before a choice.
        QVERIFY(!answerButton(w)->isEnabled());
        // A click on the disabled button must do nothing: the total of scored answers stays at i,
        // the number of questions already answered.
        QTest::mouseClick(answerButton(w), Qt::LeftButton);
        QCOMPARE(w.run().rightCount() + w.run().wrongCount(), i);
        // The gate must stay shut until the last answer is in, even when 8 right answers have
        // already been given.
        QVERIFY(!s.emulator->isEnabled());
        answerQuestion(w, answers[i]);
        // The previous choice must be cleared, or the next question would start with an answer
        // already marked.
        for (int j = 0; j < 4; ++j)
            QVERIFY(!radio(w, j)->isChecked());
        // After the tenth answer the results replace the question, so that state is checked below
        // the loop.
        if (i < 9)
            QCOMPARE(onView(w), Questioning);
    }
    const int right = int(answers.count(true));
    QCOMPARE(onView(w), pass ? Passed : Failed);
    QCOMPARE(control<QLabel>(&w, "RightLabel")->text(),
             QStringLiteral("Правильных ответов: ") + QString::number(right));
    QCOMPARE(control<QLabel>(&w, "WrongLabel")->text(),
             QStringLiteral("Неправильных ответов: ") + QString::number(10 - right));
    QCOMPARE(s.emulator->isEnabled(), pass);
    // Passing opens only the emulator; the scheme button waits for the first entry into the
    // emulator.
    QVERIFY(!control(&s.lab.menu(), "SchemeButton")->isEnabled());
    QVERIFY(w.isVisible());
    QVERIFY(s.messages.messages().isEmpty());
}

void TestAdmission::lastClickCounts_data() {
    QTest::addColumn<bool>("rightLast");
    QTest::newRow("wrong, then right") << true;
    QTest::newRow("right, then wrong") << false;
}

void TestAdmission::lastClickCounts() {
    QFETCH(bool, rightLast);
    Started s;
    AdmissionWindow& w = s.window;
    const int key = keyChoice(bankOf(w), 0);
    // Two places on from the key, modulo 4, is always a different choice: key 3 gives 1.
    const int wrong = (key + 2) % 4;
    QTest::mouseClick(radio(w, rightLast ? wrong : key), Qt::LeftButton);
    QVERIFY(answerButton(w)->isEnabled());
    QTest::mouseClick(radio(w, rightLast ? key : wrong), Qt::LeftButton);
    QTest::mouseClick(answerButton(w), Qt::LeftButton);
    QCOMPARE(w.run().rightCount(), rightLast ? 1 : 0);
    QCOMPARE(w.run().wrongCount(), rightLast ? 0 : 1);
    QCOMPARE(caption(w), QStringLiteral("Вопрос 2"));
}

// The arrows choose as clicks do (the answer button comes on), Enter answers, and Escape
// on the way closes nothing.
void TestAdmission::passedByKeyboardAlone() {
    Started s;
    AdmissionWindow& w = s.window;
    // Key presses and focus changes depend on the window being active, so this comes before the
    // first of them.
    platform::testing::activateAndSettle(w);
    const AdmissionBank bank = bankOf(w);
    for (int i = 0; i < 10; ++i) {
        const int key = keyChoice(bank, i);
        radio(w, 0)->setFocus(Qt::TabFocusReason);
        // Focus alone does not check a button. The arrows check the button they move to, so the
        // first choice needs the space bar instead.
        if (key == 0)
            QTest::keyClick(radio(w, 0), Qt::Key_Space);
        // Each Down moves the choice one button further and is sent to the button reached so far:
        // for key 2 it goes to button 0, then to button 1, and button 2 ends up checked.
        for (int j = 0; j < key; ++j)
            QTest::keyClick(radio(w, j), Qt::Key_Down);
        QVERIFY(radio(w, key)->isChecked());
        QVERIFY(answerButton(w)->isEnabled());
        QTest::keyClick(radio(w, key), Qt::Key_Escape);
        QVERIFY(w.isVisible());
        answerButton(w)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(answerButton(w), Qt::Key_Return);
    }
    QCOMPARE(w.run().rightCount(), 10);
    QCOMPARE(onView(w), Passed);
    QVERIFY(s.emulator->isEnabled());
}

void TestAdmission::retryDrawsWithoutReseeding_data() {
    QTest::addColumn<bool>("sameVariant");
    QTest::newRow("the same variant again") << true;
    QTest::newRow("the other variant") << false;
}

void TestAdmission::retryDrawsWithoutReseeding() {
    QFETCH(bool, sameVariant);
    // Both calls reseed the generator, so they come before the lab is created. The seed is then
    // fixed so that the lab's own clock seeding starts the same sequence.
    const std::uint32_t seed = seedWithRetry(sameVariant);
    const QList<int> draws = drawsAfter(seed, 3);
    const FixedSeed fixed(seed);
    Started s;
    AdmissionWindow& w = s.window;
    QCOMPARE(w.run().variant(), draws[0]);
    // Seven right answers are one short of the pass mark, so the retry is offered.
    for (int i = 0; i < 10; ++i)
        answerQuestion(w, i < 7);
    QCOMPARE(onView(w), Failed);

    click(&w, "RetryButton");
    QCOMPARE(onView(w), Introduction);
    // The retry must take the next draw of the running sequence. If it seeded again it would
    // repeat draws[0], which the row with the other variant would show.
    QCOMPARE(w.run().variant(), draws[1]);
    QCOMPARE(w.run().questionIndex(), 0);
    QCOMPARE(w.run().rightCount() + w.run().wrongCount(), 0);
    // The label keeps the variant drawn at creation.
    QCOMPARE(control<QLabel>(&s.lab.menu(), "VariantLabel")->text(), QString::number(draws[0]));
    // Loaded only now, since the retry may have switched the variant.
    const AdmissionBank bank = bankOf(w);
    QCOMPARE(caption(w), QStringLiteral("Вопрос 1"));
    QCOMPARE(control<QLabel>(&w, "QuestionLabel")->text(), bank.question(0));
    for (int j = 0; j < 4; ++j)
        QCOMPARE(radio(w, j)->text(), bank.choice(0, j));

    // This time passed: the gate opens.
    click(&w, "StartButton");
    QCOMPARE(onView(w), Questioning);
    QVERIFY(!answerButton(w)->isEnabled());
    for (int i = 0; i < 10; ++i)
        answerQuestion(w, true);
    QCOMPARE(onView(w), Passed);
    QVERIFY(s.emulator->isEnabled());
}

void TestAdmission::closingKeepsTheAttempt() {
    Started s;
    AdmissionWindow& w = s.window;
    LabMenuWindow& menu = s.lab.menu();
    answerQuestion(w, true);
    answerQuestion(w, false);
    answerQuestion(w, true);
    // Chosen but not answered: closing must keep this mark as well as the score.
    QTest::mouseClick(radio(w, 1), Qt::LeftButton);

    w.close(); // the close box
    QVERIFY(!w.isVisible());
    QVERIFY(menu.isVisible());
    QTest::mouseClick(control(&menu, "AdmissionButton"), Qt::LeftButton);
    QVERIFY(w.isVisible());
    QVERIFY(!menu.isVisible());
    QCOMPARE(onView(w), Questioning);
    QCOMPARE(caption(w), QStringLiteral("Вопрос 4"));
    QCOMPARE(w.run().rightCount(), 2);
    QCOMPARE(w.run().wrongCount(), 1);
    QVERIFY(radio(w, 1)->isChecked());

    // A failed attempt still offers the retry after closing.
    for (int i = 3; i < 10; ++i)
        answerQuestion(w, false);
    // The first three answers gave 2 right, and the seven wrong ones since then bring the total to
    // 10, which is a fail.
    QCOMPARE(onView(w), Failed);
    w.close();
    QVERIFY(menu.isVisible());
    QTest::mouseClick(control(&menu, "AdmissionButton"), Qt::LeftButton);
    QCOMPARE(onView(w), Failed);
    QVERIFY(!s.emulator->isEnabled());
}

void TestAdmission::afterPassAndCloseOnlyTheResults() {
    Started s;
    AdmissionWindow& w = s.window;
    LabMenuWindow& menu = s.lab.menu();
    // Only question 4 is answered wrong, which gives the 9 right answers expected below.
    for (int i = 0; i < 10; ++i)
        answerQuestion(w, i != 3);
    QCOMPARE(onView(w), Passed);
    click(&w, "CloseButton");
    QVERIFY(!w.isVisible());
    QVERIFY(menu.isVisible());
    // Closing after a pass removes the close button too, so the results remain with nothing to
    // start another attempt.
    QCOMPARE(onView(w), Done);

    QTest::mouseClick(control(&menu, "AdmissionButton"), Qt::LeftButton);
    QVERIFY(w.isVisible());
    QCOMPARE(onView(w), Done);
    QCOMPARE(control<QLabel>(&w, "RightLabel")->text(), QStringLiteral("Правильных ответов: 9"));
    w.close();
    QVERIFY(s.emulator->isEnabled());
}

void TestAdmission::everyQuestionFitsItsBoxes_data() {
    QTest::addColumn<int>("variant");
    QTest::newRow("variant 1") << 1;
    QTest::newRow("variant 2") << 2;
}

// Long choices wrap within their buttons and push the ones below down, inside the box; a
// question stays on one line inside its box.
void TestAdmission::everyQuestionFitsItsBoxes() {
    QFETCH(int, variant);
    // Looks for the first seed whose opening draw is the wanted variant. It must be fixed before
    // the lab is created, because that is when the variant is drawn.
    std::uint32_t seed = 1;
    while (drawsAfter(seed, 1)[0] != variant)
        ++seed;
    const FixedSeed fixed(seed);
    Started s;
    AdmissionWindow& w = s.window;
    QCOMPARE(w.run().variant(), variant);
    QWidget* answerBox = control(&w, "AnswerBox");
    QWidget* questionBox = control(&w, "QuestionBox");
    for (int i = 0; i < 10; ++i) {
        auto* question = control<QLabel>(&w, "QuestionLabel");
        // Keeps the text clear of the box's frame by a few pixels; the answer box is held to the
        // same margin at its bottom edge.
        QVERIFY2(question->geometry().right() < questionBox->width() - 4,
                 qPrintable(question->text()));
        QCOMPARE(question->height(), question->sizeHint().height());
        int previousBottom = 0;
        for (int j = 0; j < 4; ++j) {
            QRadioButton* choice = radio(w, j);
            const QRect place = choice->geometry();
            // QRect::bottom() is the last row inside the rectangle. The first button, at 32 with
            // height 25, ends on row 56, which is also where the second begins, so a strict
            // "below" would fail.
            QVERIFY(place.top() >= previousBottom - 1); // the designed places touch
            QVERIFY(place.bottom() < answerBox->height() - 4);
            QStyleOption option;
            option.initFrom(choice);
            // The indicator and its gap take this much of the button's width; the text can wrap
            // only in what is left.
            const int indent =
                choice->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, choice) +
                choice->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, choice);
            // The height of 1000 is just ample room: the result is as tall as the wrapped text
            // needs at that width.
            const QRect need = QFontMetrics(choice->font())
                                   .boundingRect(QRect(0, 0, place.width() - indent, 1000),
                                                 Qt::TextWordWrap, choice->text());
            QVERIFY2(need.height() <= place.height(), qPrintable(choice->text()));
            // Choices may not be made to fit by shrinking the font below 10 pixels. pixelSize() is
            // -1 for a font sized in points, so the size must also be set in pixels.
            QVERIFY(choice->font().pixelSize() >= 10);
            previousBottom = place.bottom();
        }
        // Moves on to the next question, so that all ten are measured.
        answerQuestion(w, true);
    }
}

// Supplies main(), which creates the application object and runs the slots. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAdmission)
#include "tst_admission.moc"
