/*
 * Drives the final test of the course program from the menu's fifth button through the test window
 * to the result dialog, and checks draw, scoring, timing, reset, menu mark and written results.
 * Most tests build an `AtFinalTest`, whose course is ready for that button, and the helper `run`
 * plays a whole list of moves. Windows open modally, so a click returns only once they have
 * closed; every `ModalWatch` must therefore exist before the click that opens its window, and its
 * handler does the work inside. The random seed is global state, which `cleanup` hands back after
 * each test.
 */
#include "finaltest/finaltestbank.h"
#include "finaltest/finaltestwindow.h"
#include "finaltest/questiondraw.h"
#include "finaltestdriver.h"
#include "platform/effectbutton.h"
#include "platform/messagerecorder.h"
#include "platform/random.h"
#include "platform/testing/files.h"
#include "platform/testing/lookup.h"
#include "platform/testing/modal.h"
#include "platform/testing/workingfolder.h"
#include "shell/course.h"
#include "shell/menuwindow.h"
#include "shell/resultdialog.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSet>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <optional>

using finaltest::Move;
using platform::MessageRecorder;
using platform::testing::BlockWatch;
using platform::testing::click;
using platform::testing::control;
using platform::testing::ModalWatch;
using Moves = QList<Move>;
// `addColumn<Moves>` below needs `QList<Move>` as a metatype, which Qt derives once the element
// type is declared. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Move)

namespace {

// By default one whole run of the same move; a smaller count is the start of a mixed run. Callers
// fill such a list up to 15 themselves, as 12 right plus three other moves.
Moves repeated(Move move, int times = RunLength) {
    return Moves(times, move);
}

// The course started in a folder of its own with the pictures it marks the menu with, the
// student registered and every section before the final test done.
struct AtFinalTest {
    // The pictures are copied after `course` is constructed but before the first click. Without
    // them the same course shows what happens when the mark cannot be loaded.
    explicit AtFinalTest(bool withPictures = true) {
        if (withPictures)
            folder.copyIn(QCoreApplication::applicationDirPath() + QStringLiteral("/Рисунки"),
                          QStringLiteral("Рисунки"));
        click(&menu(), "EffectButton10");
        control<QLineEdit>(&menu(), "Edit1")->setText(QStringLiteral("Сидоров"));
        click(&menu(), "EffectButton11");
        // The final test itself is left out, so its button is still unmarked and `finalMark` has a
        // picture to compare against.
        for (auto section : {MenuWindow::Section::Introduction, MenuWindow::Section::Theory,
                             MenuWindow::Section::Bench, MenuWindow::Section::Task})
            menu().completeSection(section);
        // Whatever the setup reported is dropped, so tests can demand an empty list, or exactly
        // one message, for the run alone.
        messages.clear();
    }
    MenuWindow& menu() { return course.menu(); }
    FinalTestWindow& test() { return course.finalTest(); }
    // Converted to an image because `QImage` compares by pixels, while `QPixmap` has no equality
    // operator.
    QImage finalMark() {
        return menu().sectionButton(MenuWindow::Section::FinalTest)->enterImage().toImage();
    }

    // Members are built in this order and destroyed in reverse: the folder and the message
    // recorder exist before the course starts and outlast it.
    platform::testing::WorkingFolder folder;
    MessageRecorder messages;
    Course course;
};

// What the result dialog showed at the end of a run, and the score it could read then.
struct Ending {
    QString rightLine;
    QString wrongLine;
    // -1 can't be mistaken for a score, as 0 is a real one.
    int correct = -1;
};

// One whole run from the menu's fifth button: `moves` are played question by question; at
// the result dialog `atResult` acts (by default the menu button). Returns what the dialog
// showed, or nothing (and the test fails) when a window did not come or did not close.
std::optional<Ending> run(AtFinalTest& at, const Moves& moves,
                          const std::function<void(QWidget*)>& atResult = {}) {
    std::optional<Ending> ending;
    // Set up before the click although it comes second: the result dialog opens while the test
    // window's handler below is still playing its last move.
    ModalWatch result(QStringLiteral("ResultDialog"), [&](QWidget* dialog) {
        // The score is read here, with the dialog still open, because leaving through the menu
        // button sets `testCorrect` back to 0.
        ending = Ending{control<QLabel>(dialog, "Label1")->text(),
                        control<QLabel>(dialog, "Label2")->text(),
                        at.course.record().testCorrect.value()};
        // A caller that passes `atResult` takes over leaving the dialog as well; nothing is
        // clicked for it.
        if (atResult)
            atResult(dialog);
        else
            click(dialog, "EffectButton2");
    });
    ModalWatch test(QStringLiteral("FinalTestWindow"), [&](QWidget* window) {
        for (Move move : moves)
            finaltest::play(window, move);
    });
    // Blocks until the test window is closed, so both watches have their verdict when it returns.
    click(&at.menu(), "EffectButton5");
    for (const ModalWatch* watch : {&test, &result}) {
        if (!watch->ok()) {
            // `qFail` is called directly because the `QFAIL` macro contains a bare `return`, which
            // does not compile in a function with a result. It only records the failure; callers
            // wrap the call in `QVERIFY` to stop their own test too.
            QTest::qFail(qPrintable(watch->failure()), __FILE__, __LINE__);
            return std::nullopt;
        }
    }
    return ending;
}

// Expects every line, the last included, to end in CR LF. "a\r\nb\r\n" splits into "a\r", "b\r"
// and an empty piece; the empty piece is removed and the CR chopped, leaving "a" and "b". An empty
// file gives an empty list.
QList<QByteArray> lines(const QString& path) {
    QList<QByteArray> all = platform::testing::readFile(path).split('\n');
    all.removeLast(); // after the last CR LF
    for (QByteArray& line : all)
        line.chop(1);
    return all;
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared. A slot ending in `_data` is not
// a test but fills the table for the one of the same name, which then runs once per row.
class TestFinalTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void drawIsFifteenDifferentOverTheWholeBank();
    void everyQuestionFitsItsBox();
    void startFromTheMenu();
    void everyStartReseedsFromTheClock();
    void scoring_data();
    void scoring();
    void answerGivesTheNextQuestionAFreshBar();
    void closingSetsTheRunBack_data();
    void closingSetsTheRunBack();
    void menuMarkOnlyAfterFifteenRight();
    void wholeRunByKeyboard();
    void menuIsActiveAfterTheTest_data();
    void menuIsActiveAfterTheTest();
    void missingMarkPictureStillClosesBoth();
    void endedRunWaitsToBeClosed();
    void startsAreCountedAndWrittenOnce();

private:
    MessageRecorder m_unread;
};

// Called by Qt Test after every test function and every data row, also after a failed one, so a
// fixed seed never reaches the next test.
void TestFinalTest::cleanup() {
    platform::Random::useFixedSeed(std::nullopt);
}

void TestFinalTest::drawIsFifteenDifferentOverTheWholeBank() {
    // As every start does: a new seed before each draw.
    constexpr int Runs = 400;
    // One slot more than there are entries, so that entry numbers, which start at 1, index it
    // directly; slot 0 stays 0.
    std::array<int, FinalTestBank::EntryCount + 1> seen{};
    QSet<QByteArray> differentRuns;
    for (int r = 0; r < Runs; ++r) {
        // Seeds 1000 to 1399 are the same each time, so the counts below are repeatable and the
        // bounds can't fail by chance on one day and pass on another.
        platform::Random::seed(std::uint32_t(1000 + r));
        const DrawnQuestions drawn = drawQuestions();
        QSet<int> numbers;
        for (quint8 n : drawn) {
            QVERIFY2(n >= 1 && n <= FinalTestBank::EntryCount, qPrintable(QString::number(n)));
            numbers << n;
            ++seen[n];
        }
        // A set swallows duplicates, so it reaches 15 only if all the drawn numbers differ.
        QCOMPARE(numbers.size(), RunLength);
        // The drawn numbers serve as a byte string key, order included: the same 15 entries in
        // another order count as a different run.
        differentRuns << QByteArray(reinterpret_cast<const char*>(drawn.data()), RunLength);
    }
    QCOMPARE(differentRuns.size(), Runs);
    // Each entry is expected 150 times in 400 runs (15 of 40 a run); a draw that favours or
    // never reaches some entries falls far outside these bounds.
    for (int n = 1; n <= FinalTestBank::EntryCount; ++n)
        QVERIFY2(seen[n] > 100 && seen[n] < 200,
                 qPrintable(QStringLiteral("entry %1 drawn %2 times").arg(n).arg(seen[n])));
}

void TestFinalTest::everyQuestionFitsItsBox() {
    StudentRecord record;
    FinalTestWindow test(record);
    auto* memo = control<QLabel>(&test, "Memo1");
    // The box's width sets where the text wraps, and the wrapped height is then held against the
    // box's height.
    const QRect box = memo->contentsRect();
    const QFontMetrics metrics(memo->font());
    // The first radio button measures the answers for all three places; only its text changes.
    auto* radio = finaltest::radio(&test, 1);
    for (int n = 1; n <= FinalTestBank::EntryCount; ++n) {
        const BankEntry& entry = FinalTestBank::entry(n);
        const QRect need = metrics.boundingRect(box, Qt::TextWordWrap, entry.question);
        QVERIFY2(need.height() <= box.height(), qPrintable(entry.question));
        for (const QString& answer : entry.answers) {
            radio->setText(answer);
            QVERIFY2(radio->sizeHint().width() <= radio->width(), qPrintable(answer));
        }
    }
}

void TestFinalTest::startFromTheMenu() {
    AtFinalTest at;
    FinalTestWindow& test = at.test();
    QCOMPARE(test.windowTitle(), QStringLiteral("Защита"));
    QCOMPARE(test.pos(), QPoint(100, 100));
    QCOMPARE(control<QGroupBox>(&test, "GroupBox1")->title(), QStringLiteral("1"));
    // Before a start the window already reads "1" but no time is running.
    QVERIFY(!control<QTimer>(&test, "Timer1")->isActive());
    QVERIFY(!test.isVisible());

    // Created before the click so that it can tell a blocked menu while the test is open and a
    // free one afterwards.
    const BlockWatch menuBlocked(&at.menu());
    ModalWatch watch(QStringLiteral("FinalTestWindow"), [&](QWidget* window) {
        QCOMPARE(window, &test);
        QVERIFY(menuBlocked.blocked());
        QCOMPARE(int(at.course.record().testStarts.value()), 1);
        QCOMPARE(control<QGroupBox>(window, "GroupBox1")->title(), QStringLiteral("1"));
        const BankEntry& first = FinalTestBank::entry(test.drawnQuestions()[0]);
        QCOMPARE(finaltest::entryOnScreen(window), int(test.drawnQuestions()[0]));
        for (int k = 1; k <= 3; ++k) {
            // Radio buttons count from 1 and answers from 0. The answers appear in the order the
            // bank holds them, none preselected.
            QCOMPARE(finaltest::radio(window, k)->text(), first.answers[size_t(k - 1)]);
            QVERIFY(!finaltest::radio(window, k)->isChecked());
        }
        auto* timer = control<QTimer>(window, "Timer1");
        QVERIFY(timer->isActive());
        // One tick a second, which at 20 ticks a question gives 20 seconds.
        QCOMPARE(timer->interval(), 1000);
        QCOMPARE(control<QProgressBar>(window, "ProgressBar1")->value(), 0);
        click(window, "MenuButton");
    });
    click(&at.menu(), "EffectButton5");
    QVERIFY2(watch.ok(), qPrintable(watch.failure()));
    QVERIFY(!test.isVisible());
    QVERIFY(at.menu().isVisible());
    QVERIFY(!menuBlocked.blocked());
}

// The fixed seed takes the place of the clock. The same seed must give the same questions on two
// starts, and another seed different ones.
void TestFinalTest::everyStartReseedsFromTheClock() {
    AtFinalTest at;
    auto drawOfStart = [&](std::uint32_t seed) {
        platform::Random::useFixedSeed(seed);
        // Leaves the generator in a state that differs from the fixed seed. The draw can match the
        // expected one only if the start seeds again by itself.
        platform::Random::seed(seed + 99); // what the generator held before the start
        ModalWatch leave(QStringLiteral("FinalTestWindow"),
                         [](QWidget* window) { click(window, "MenuButton"); });
        click(&at.menu(), "EffectButton5");
        // A failed watch yields an all-zero draw. Entries start at 1, so it can't equal the real
        // draw compared at the end.
        return leave.ok() ? at.test().drawnQuestions() : DrawnQuestions{};
    };
    const DrawnQuestions first = drawOfStart(5);
    QCOMPARE(drawOfStart(5), first);
    QVERIFY(drawOfStart(6) != first);
    // Seeding by hand and drawing at once gives the same questions as the start did, so a start
    // takes no random number between seeding and drawing. The explicit seed counts here although 6
    // is still fixed.
    platform::Random::seed(5);
    QCOMPARE(drawQuestions(), first);
}

void TestFinalTest::scoring_data() {
    QTest::addColumn<Moves>("moves");
    QTest::addColumn<int>("right");

    QTest::newRow("every answer right") << repeated(Move::Right) << 15;
    // Twelve right plus one wrong, one blank and one late make 15 moves. All three kinds of miss
    // count as wrong, so the dialog shows 12 and 3.
    Moves twelve = repeated(Move::Right, 12);
    twelve << Move::Wrong << Move::NoAnswer << Move::TimeOut;
    QTest::newRow("twelve right, one wrong, one blank, one late") << twelve << 12;
    QTest::newRow("every answer wrong") << repeated(Move::Wrong) << 0;
    QTest::newRow("answer button without a selection") << repeated(Move::NoAnswer) << 0;
    QTest::newRow("nothing done, every question runs out") << repeated(Move::TimeOut) << 0;
    // A selection alone scores nothing; it counts only when confirmed with the answer button
    // before time runs out.
    QTest::newRow("right answers selected but never confirmed")
        << repeated(Move::RightThenTimeOut) << 0;
    Moves lastLate = repeated(Move::Right, 14);
    lastLate << Move::RightThenTimeOut;
    QTest::newRow("the 15th question runs out") << lastLate << 14;
}

// Right and wrong always add up to 15 on the dialog, whatever the way a question was missed.
void TestFinalTest::scoring() {
    QFETCH(Moves, moves);
    QFETCH(int, right);
    AtFinalTest at;
    const std::optional<Ending> ending = run(at, moves);
    QVERIFY(ending);
    QCOMPARE(ending->rightLine, QStringLiteral("Правильно отвечено: ") + QString::number(right));
    QCOMPARE(ending->wrongLine,
             QStringLiteral("Неправильно отвечено: ") + QString::number(15 - right));
    QCOMPARE(ending->correct, right);
    QVERIFY(!at.test().isVisible());
    QVERIFY(at.messages.messages().isEmpty());
}

void TestFinalTest::answerGivesTheNextQuestionAFreshBar() {
    AtFinalTest at;
    ModalWatch watch(QStringLiteral("FinalTestWindow"), [&](QWidget* window) {
        auto* bar = control<QProgressBar>(window, "ProgressBar1");
        auto* box = control<QGroupBox>(window, "GroupBox1");
        // The first question lasts 20 ticks from the start.
        finaltest::tick(window, 19);
        // Each tick adds 5 to the bar: 19 ticks make 95, and the 20th moves on to the next
        // question instead of leaving the bar at 100.
        QCOMPARE(bar->value(), 95);
        QCOMPARE(box->title(), QStringLiteral("1"));
        finaltest::tick(window);
        QCOMPARE(box->title(), QStringLiteral("2"));
        QCOMPARE(bar->value(), 0);

        // Answered halfway: the next one gets the whole 20 ticks, not the 10 left.
        finaltest::tick(window, 10);
        finaltest::select(window, true);
        finaltest::answer(window);
        QCOMPARE(box->title(), QStringLiteral("3"));
        QCOMPARE(bar->value(), 0);
        QCOMPARE(finaltest::entryOnScreen(window), int(at.test().drawnQuestions()[2]));
        for (int k = 1; k <= 3; ++k)
            QVERIFY(!finaltest::radio(window, k)->isChecked());
        // Had the bar kept its old 10 ticks, the question would have changed within these 19.
        finaltest::tick(window, 19);
        QCOMPARE(box->title(), QStringLiteral("3"));
        finaltest::tick(window);
        QCOMPARE(box->title(), QStringLiteral("4"));
        // Questions 1 and 3 ran out and only question 2 was answered, hence 1.
        QCOMPARE(int(at.course.record().testCorrect.value()), 1);
        QVERIFY(control<QTimer>(window, "Timer1")->isActive());
        click(window, "MenuButton");
    });
    click(&at.menu(), "EffectButton5");
    QVERIFY2(watch.ok(), qPrintable(watch.failure()));
}

void TestFinalTest::closingSetsTheRunBack_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("menu button mid-run") << QStringLiteral("menu button");
    QTest::newRow("close box mid-run") << QStringLiteral("close box");
    QTest::newRow("result dialog's menu button") << QStringLiteral("result dialog");
}

void TestFinalTest::closingSetsTheRunBack() {
    QFETCH(QString, way);
    AtFinalTest at;
    StudentRecord& record = at.course.record();
    FinalTestWindow& test = at.test();
    // Seed 11 here and 12 for the second start make the two draws differ reliably; clock seeds
    // could coincide when starts follow quickly.
    platform::Random::useFixedSeed(11);
    if (way == QLatin1String("result dialog")) {
        QVERIFY(run(at, repeated(Move::Right)));
    } else {
        ModalWatch watch(QStringLiteral("FinalTestWindow"), [&](QWidget* window) {
            // Two right answers and seven ticks put the window on question 3 with score 2 and the
            // bar at 35, so each of the values checked below has something to be set back from.
            finaltest::play(window, Move::Right);
            finaltest::play(window, Move::Right);
            finaltest::tick(window, 7);
            if (way == QLatin1String("menu button"))
                click(window, "MenuButton");
            else
                window->close();
        });
        click(&at.menu(), "EffectButton5");
        QVERIFY2(watch.ok(), qPrintable(watch.failure()));
    }
    QVERIFY(!test.isVisible());
    QCOMPARE(test.currentQuestion(), 1);
    QCOMPARE(int(record.testCorrect.value()), 0);
    QCOMPARE(control<QProgressBar>(&test, "ProgressBar1")->value(), 0);
    QVERIFY(!control<QTimer>(&test, "Timer1")->isActive());
    QVERIFY(at.messages.messages().isEmpty());

    // The next start begins again at "1" with new questions and one more start counted.
    const DrawnQuestions before = test.drawnQuestions();
    platform::Random::useFixedSeed(12);
    ModalWatch again(QStringLiteral("FinalTestWindow"), [&](QWidget* window) {
        QCOMPARE(control<QGroupBox>(window, "GroupBox1")->title(), QStringLiteral("1"));
        QCOMPARE(control<QProgressBar>(window, "ProgressBar1")->value(), 0);
        // Closing clears the score but not the number of starts.
        QCOMPARE(int(record.testStarts.value()), 2);
        QVERIFY(test.drawnQuestions() != before);
        finaltest::play(window, Move::Right);
        // 1 rather than 3: the two right answers of an abandoned run don't carry over.
        QCOMPARE(int(record.testCorrect.value()), 1);
        click(window, "MenuButton");
    });
    click(&at.menu(), "EffectButton5");
    QVERIFY2(again.ok(), qPrintable(again.failure()));
}

// All runs share one course, so the mark has to stay away after 14 right and can still be earned
// on the next try.
void TestFinalTest::menuMarkOnlyAfterFifteenRight() {
    AtFinalTest at;
    const QImage unmarked = at.finalMark();
    Moves fourteen = repeated(Move::Right, 14);
    fourteen << Move::Wrong;
    QVERIFY(run(at, fourteen));
    QCOMPARE(at.finalMark(), unmarked);

    QVERIFY(run(at, repeated(Move::Right)));
    QVERIFY(at.finalMark() != unmarked);
    QVERIFY(at.messages.messages().isEmpty());
    // Marked without writing the results: a later run can still write them.
    bool toFileOffered = false;
    // Visibility is read before the menu button closes the dialog; afterwards it would be false in
    // any case.
    QVERIFY(run(at, repeated(Move::Wrong), [&](QWidget* dialog) {
        toFileOffered = control(dialog, "EffectButton3")->isVisible();
        click(dialog, "EffectButton2");
    }));
    QVERIFY(toFileOffered);
}

// Answered with the arrows and Enter, Escape pressed on the way in both windows: Escape
// throws nothing away, and the fifth button gets its mark.
void TestFinalTest::wholeRunByKeyboard() {
    AtFinalTest at;
    const QImage unmarked = at.finalMark();
    // Sends the key to whatever holds the focus, not to a widget chosen by the test, so a key that
    // goes astray shows up as a failure.
    auto key = [](Qt::Key k) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, k);
    };
    bool resultStayed = false;
    ModalWatch result(QStringLiteral("ResultDialog"), [&](QWidget* dialog) {
        QWidget* menuButton = control(dialog, "EffectButton2");
        menuButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(menuButton, Qt::Key_Escape);
        resultStayed = dialog->isVisible();
        QTest::keyClick(menuButton, Qt::Key_Return);
    });
    int stayedOnEscape = 0;
    ModalWatch test(QStringLiteral("FinalTestWindow"), [&](QWidget* window) {
        // Until the window is active there is no focus widget for `key` to find.
        QVERIFY(QTest::qWaitForWindowActive(window));
        for (int position = 1; position <= RunLength; ++position) {
            const QString right =
                FinalTestBank::entry(finaltest::entryOnScreen(window)).rightAnswer;
            finaltest::radio(window, 1)->setFocus(Qt::TabFocusReason);
            // Focus alone does not check a radio button, so a right first answer needs Space.
            // Otherwise each Down moves the focus and checks the next button: for a right third
            // answer two presses end with `k` at 3. One of the three must show the right answer
            // for the loop to end.
            int k = 1;
            if (finaltest::radio(window, 1)->text() == right)
                key(Qt::Key_Space);
            for (; finaltest::radio(window, k)->text() != right; ++k)
                key(Qt::Key_Down);
            QVERIFY2(finaltest::radio(window, k)->isChecked(),
                     qPrintable(QString::number(position)));
            key(Qt::Key_Escape);
            // Counted rather than verified on the spot, so the sum must come to 15 at the end: one
            // surviving Escape per question.
            stayedOnEscape += window->isVisible() ? 1 : 0;
            control(window, "AnswerButton")->setFocus(Qt::TabFocusReason);
            key(Qt::Key_Return);
        }
    });
    click(&at.menu(), "EffectButton5");
    QVERIFY2(result.ok(), qPrintable(result.failure()));
    QVERIFY2(test.ok(), qPrintable(test.failure()));
    QCOMPARE(stayedOnEscape, RunLength);
    QVERIFY(resultStayed);
    QVERIFY(!at.test().isVisible());
    QVERIFY(at.finalMark() != unmarked);
}

void TestFinalTest::menuIsActiveAfterTheTest_data() {
    QTest::addColumn<bool>("fromResult");
    QTest::newRow("the test's menu button") << false;
    QTest::newRow("the result's menu button") << true;
}

// Whichever way the student leaves the test, the menu comes back active, keys and all.
void TestFinalTest::menuIsActiveAfterTheTest() {
    QFETCH(bool, fromResult);
    AtFinalTest at;
    // The menu must be active to begin with, otherwise its being active at the end would say
    // nothing about coming back.
    platform::testing::activateAndSettle(at.menu());
    if (fromResult) {
        QVERIFY(run(at, repeated(Move::Right)));
    } else {
        ModalWatch test(QStringLiteral("FinalTestWindow"), [&](QWidget* window) {
            QVERIFY(QTest::qWaitForWindowActive(window));
            click(window, "MenuButton");
        });
        click(&at.menu(), "EffectButton5");
        QVERIFY2(test.ok(), qPrintable(test.failure()));
    }
    QTRY_VERIFY(at.menu().isActiveWindow());
    // Activation arrives through the event loop and may be lost again to a window still closing,
    // so the state is checked a second time after things have settled.
    QTest::qWait(200);
    QVERIFY(at.menu().isActiveWindow());
    QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == &at.menu());
}

void TestFinalTest::missingMarkPictureStillClosesBoth() {
    AtFinalTest at(false);
    const QImage unmarked = at.finalMark();
    bool bothClosedFirst = false;
    // Runs at the moment the error is reported, which is the only point where the order of closing
    // and reporting can be seen; after the run both windows are closed either way.
    at.messages.onMessage = [&](const MessageRecorder::Message&) {
        bothClosedFirst = !at.test().isVisible() && !at.course.resultDialog().isVisible();
    };
    QVERIFY(run(at, repeated(Move::Right)));
    QCOMPARE(at.messages.messages().size(), 1);
    QCOMPARE(at.messages.messages()[0].kind, MessageRecorder::Kind::Error);
    QVERIFY2(at.messages.texts()[0].contains(QLatin1String("Z5.3.bmp")),
             qPrintable(at.messages.texts()[0]));
    QVERIFY(bothClosedFirst);
    QVERIFY(!at.test().isVisible());
    // A picture that could not be loaded leaves the button as it was.
    QCOMPARE(at.finalMark(), unmarked);
}

void TestFinalTest::endedRunWaitsToBeClosed() {
    AtFinalTest at;
    StudentRecord& record = at.course.record();
    QSignalSpy ended(&at.test(), &FinalTestWindow::runEnded);
    // The close box only dismisses the dialog, whereas its menu button takes the test window
    // along.
    ModalWatch result(QStringLiteral("ResultDialog"), [](QWidget* dialog) { dialog->close(); });
    ModalWatch test(QStringLiteral("FinalTestWindow"), [&](QWidget* window) {
        for (int i = 0; i < RunLength; ++i)
            finaltest::play(window, Move::Right);
        // The result dialog went by its close box: the window stays, with question 15.
        QVERIFY(window->isVisible());
        QCOMPARE(ended.size(), 1);
        QCOMPARE(control<QGroupBox>(window, "GroupBox1")->title(), QStringLiteral("15"));
        QVERIFY(!control<QTimer>(window, "Timer1")->isActive());
        // Neither another answer nor 40 ticks, enough to use up two questions, may change a
        // finished run: no second `runEnded`, and the score stays 15.
        finaltest::play(window, Move::Right);
        finaltest::tick(window, 40);
        QCOMPARE(ended.size(), 1);
        QCOMPARE(int(record.testCorrect.value()), 15);
        QCOMPARE(control<QProgressBar>(window, "ProgressBar1")->value(), 0);
        click(window, "MenuButton");
    });
    click(&at.menu(), "EffectButton5");
    QVERIFY2(result.ok(), qPrintable(result.failure()));
    QVERIFY2(test.ok(), qPrintable(test.failure()));
    // The score survives until the window itself is left, and only then goes back to 0.
    QCOMPARE(int(record.testCorrect.value()), 0);
    QCOMPARE(at.test().currentQuestion(), 1);
}

void TestFinalTest::startsAreCountedAndWrittenOnce() {
    AtFinalTest at;
    const QString txt = at.folder.path(QStringLiteral("Test.txt"));
    const QString exe = at.folder.path(QStringLiteral("Test.exe"));
    // An abandoned start, then a run of 12 right whose results are written.
    ModalWatch leave(QStringLiteral("FinalTestWindow"),
                     [](QWidget* window) { click(window, "MenuButton"); });
    click(&at.menu(), "EffectButton5");
    QVERIFY2(leave.ok(), qPrintable(leave.failure()));
    Moves twelve = repeated(Move::Right, 12);
    twelve << Move::Wrong << Move::Wrong << Move::Wrong;
    QVERIFY(run(at, twelve, [](QWidget* dialog) {
        // The order matters: the menu button comes last because it closes the dialog the other two
        // belong to.
        click(dialog, "EffectButton3");
        click(dialog, "EffectButton1");
        click(dialog, "EffectButton2");
    }));
    // The results go to `Test.exe`, which holds plain text lines here; `Test.txt` must not be left
    // behind.
    QVERIFY(!QFile::exists(txt));
    const QList<QByteArray> written = lines(exe);
    QCOMPARE(written.size(), 11);
    QCOMPARE(written.mid(9), (QList<QByteArray>{"2", "12"}));

    // A third run counts its start but offers no writing.
    bool toFileOffered = true;
    QVERIFY(run(at, repeated(Move::Right), [&](QWidget* dialog) {
        toFileOffered = control(dialog, "EffectButton3")->isVisible();
        click(dialog, "EffectButton2");
    }));
    QVERIFY(!toFileOffered);
    QCOMPARE(int(at.course.record().testStarts.value()), 3);
    // The third start raises the count in the record to 3 while the file keeps its 2: what was
    // written once is not touched again.
    QCOMPARE(lines(exe), written);
    QVERIFY(at.messages.messages().isEmpty());
}

// Supplies `main` with a `QApplication`. The moc output is included after it because a class with
// `Q_OBJECT` defined in a .cpp file has no header through which it would be built.
QTEST_MAIN(TestFinalTest)
#include "tst_finaltest.moc"
