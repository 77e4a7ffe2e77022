/*
 * Drives the response bench, its two dialogs and the menu by simulated clicks, keys and list
 * picks, and checks the texts, marks, messages and readings that result. Some tests open the bench
 * beside the menu through the Bench struct; others click the menu's button, which blocks until the
 * bench closes, so their steps run in a ModalWatch callback and the results are compared
 * afterwards. The steps build on one another: loopback, channel with its VF level, signal level,
 * frequency. The working folder with the pictures is set up before the Course in each test.
 */
#include "bench/loopbackdialog.h"
#include "bench/responsebenchwindow.h"
#include "bench/responsetable.h"
#include "bench/vfleveldialog.h"
#include "platform/effectbutton.h"
#include "platform/messagerecorder.h"
#include "platform/random.h"
#include "platform/testing/lookup.h"
#include "platform/testing/modal.h"
#include "platform/testing/workingfolder.h"
#include "shell/course.h"
#include "shell/menuwindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTest>

using platform::MessageRecorder;
using platform::testing::BlockWatch;
using platform::testing::click;
using platform::testing::control;
using platform::testing::ModalWatch;
using Section = MenuWindow::Section;

namespace {

const QString Loopback = QStringLiteral("LoopbackButton");

// A working directory of its own with the pictures laid beside the program, less `missing`.
class WorkingFolder : public platform::testing::WorkingFolder {
public:
    explicit WorkingFolder(const QString& missing = QString()) {
        copyIn(QCoreApplication::applicationDirPath() + QStringLiteral("/Рисунки"),
               QStringLiteral("Рисунки"));
        // The name is relative to the picture folder and may hold a subfolder, as
        // "Button/z3.3.bmp" does. A name that matches no file stops the run, since the test would
        // otherwise go on with the full set of pictures and prove nothing.
        if (!missing.isEmpty() && !QFile::remove(path(QStringLiteral("Рисунки/") + missing)))
            qFatal("no picture %s to take away", qPrintable(missing));
    }
};

// Reads from beside the program and not from the working folder, so the expected image does not
// depend on the copy the dialogs load from. An unreadable file gives a null image.
QImage pictureFile(const QString& name) {
    return QImageReader(QCoreApplication::applicationDirPath() + QStringLiteral("/Рисунки/") + name)
        .read();
}

QComboBox* list(QWidget* bench, const char* name) {
    return control<QComboBox>(bench, name);
}

// Picks an item the way a student does with the mouse: opens the list and clicks the item.
void pick(QComboBox* list, const QString& item) {
    // The match takes spaces and case into account: the first channel is "1 " with a trailing
    // space, and "1" would not find it.
    const int row = list->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Fatal, because a QVERIFY here would return from this helper alone and the test would carry
    // on without the pick.
    if (row < 0)
        qFatal("no item \"%s\" in %s", qPrintable(item), qPrintable(list->objectName()));
    // The popup has to be open before the row's place is asked for, as the view is laid out for
    // its size on screen by then. visualRect answers in viewport coordinates, which is why the
    // click goes to the viewport and not to the view.
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QRect place = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place.center());
}

// Types into a list's edit part, over what it held, the list having the focus as when the
// student clicks into it (the edit part completes text only while it has the focus).
void typeInto(QComboBox* list, const QString& text) {
    // A window manager may hand the activation on to the window of a closing dialog first.
    QWidget* window = list->window();
    // qWaitFor runs events between tries, so the focus is asked for again until it arrives, for up
    // to five seconds. A single request could be lost when another window is activated in the
    // meantime.
    const bool focused = QTest::qWaitFor(
        [&] {
            if (!list->hasFocus()) {
                window->activateWindow();
                list->setFocus(Qt::MouseFocusReason);
            }
            return list->hasFocus();
        },
        5000);
    if (!focused)
        qFatal("%s takes no focus", qPrintable(list->objectName()));
    // With the old text selected, the first character replaces it; otherwise typing "2" over
    // "Каналы" would add to that word.
    list->lineEdit()->selectAll();
    for (QChar c : text) {
        // Key code 0 with the character as the event's text lets Cyrillic letters such as those of
        // "дБ" through, which have no Qt::Key value. The combo box passes the events on to its
        // edit part.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(list, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(list, &release);
    }
}

// The focus goes to the next control, as with the Tab key.
void leaveEditPart(QComboBox* list) {
    // Checked afterwards because the callers test what happens on leaving; with the focus still in
    // the list, their checks would pass without the edit part having been left.
    QTest::keyClick(list, Qt::Key_Tab);
    if (list->hasFocus())
        qFatal("%s keeps the focus", qPrintable(list->objectName()));
}

// isVisibleTo asks whether the control would show if its window did. That is what lets tests read
// the marks after the bench has closed, when isVisible would be false for every control in it.
bool shown(QWidget* window, const char* name) {
    return control(window, name)->isVisibleTo(window);
}

QString text(QWidget* window, const char* name) {
    return control<QLabel>(window, name)->text();
}

// The marks of the four settings rows, "1 2 3 4" with "-" for a hidden one.
QString marks(QWidget* bench) {
    // Each mark keeps its place in the text: with Mark1 and Mark4 shown and the others hidden the
    // result is "1 - - 4".
    QStringList shownMarks;
    for (int i = 1; i <= 4; ++i) {
        const QByteArray name = "Mark" + QByteArray::number(i);
        shownMarks << (shown(bench, name.constData()) ? QString::number(i) : QStringLiteral("-"));
    }
    return shownMarks.join(u' ');
}

// Collects the meter texts a row can produce, for k from 0 up to and including kMax; equal texts
// fold into one. An item not in the table gives an empty set, so a contains() check on it fails.
QSet<QString> readingsOf(const QString& item) {
    const ResponseRow* row = ResponseTable::find(item);
    QSet<QString> set;
    for (int k = 0; row && k <= row->kMax; ++k)
        set << ResponseTable::meterText(row->reading(k));
    return set;
}

// A course whose bench stands open beside the menu (not modally: the steps are the same),
// with the messages recorded.
struct Bench {
    explicit Bench(const QString& missingPicture = QString())
        : folder(missingPicture) {
        bench.show();
    }

    // Everything the student sees of the bench's progress, one line each.
    QStringList state() {
        // The texts of the three lists are left out on purpose of the comparison: a refused or
        // typed entry may change a list while everything here must stay equal. Tests check the
        // list's text separately. Flags come out as 0 or 1.
        return {QStringLiteral("instruction: ") + text(&bench, "Instruction"),
                QStringLiteral("marks: ") + marks(&bench),
                QStringLiteral("generator: ") + text(&bench, "Label10"),
                QStringLiteral("meter: ") + text(&bench, "Label1"),
                QStringLiteral("path: %1").arg(bench.pathShown()),
                QStringLiteral("exit: %1").arg(shown(&bench, "ExitButton")),
                QStringLiteral("loopback local: %1").arg(loopback.loopbackLocal()),
                QStringLiteral("VF dialog: %1").arg(vfLevel.isVisible())};
    }

    void setLoopback() {
        // Selecting the local loopback sets the state, and confirming closes the dialog and brings
        // up Mark1 with the second instruction.
        click(&bench, "LoopbackButton");
        click(&loopback, "LocalLoopback");
        click(&loopback, "ConfirmButton");
    }
    void setVfLevel() {
        // Needs the loopback set beforehand, since the channel is otherwise refused and the VF
        // dialog does not open. Option4 is the accepted choice: it closes the dialog and lays the
        // path.
        pick(list(&bench, "ComboBox2"), QStringLiteral("1 "));
        click(&vfLevel, "Option4");
    }
    // Accepted once the VF level is set. Picked earlier it is refused with a message, though the
    // text stays in the list.
    void setLevel() { pick(list(&bench, "ComboBox3"), QStringLiteral("-13 дБ")); }
    void measure(const QString& frequency) { pick(list(&bench, "ComboBox1"), frequency); }

    // Members are initialised in the order they stand here: the pictures are in place and the
    // recorder is up before the Course builds its windows, and the references below need the
    // course to exist. Destruction runs backwards, so the course goes before the recorder and the
    // folder.
    WorkingFolder folder;
    MessageRecorder messages;
    Course course;
    ResponseBenchWindow& bench = course.bench();
    LoopbackDialog& loopback = course.loopbackDialog();
    VfLevelDialog& vfLevel = course.vfLevelDialog();
};

// The order matters: setUp compares with >=, so a value stands for its own step and those before
// it. A new value belongs at the point where its step comes in the sequence.
enum class Setup { Nothing, Loopback, VfLevel, Level };

// Notes each time one of the watched windows or controls is shown or hidden, with the
// instruction the bench shows at that moment: the order in which a step's effects land.
class EffectTrace : public QObject {
public:
    EffectTrace(QWidget* bench, const QList<QWidget*>& watched)
        : m_bench(bench) {
        // The filter sees an event before the widget does, so the instruction noted is the one in
        // place at the moment of the change. Qt drops the filter by itself when the trace is
        // destroyed.
        for (QWidget* w : watched)
            w->installEventFilter(this);
    }
    QStringList lines;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // Spontaneous events come from the window system, for example when a window is minimised;
        // leaving them out keeps the trace to what the program itself shows and hides.
        if ((type == QEvent::Show || type == QEvent::Hide) && !event->spontaneous())
            lines << QStringLiteral("%1 %2: %3")
                         .arg(watched->objectName(),
                              type == QEvent::Show ? QStringLiteral("shown")
                                                   : QStringLiteral("hidden"),
                              text(m_bench, "Instruction"));
        // False lets the event go on to the widget, so tracing does not alter what is traced.
        return false;
    }

private:
    QWidget* m_bench;
};

// Every opened list tells that the offscreen platform cannot raise it or grab the keyboard;
// those notes would drown whatever else a run has to say.
QtMessageHandler g_previousHandler = nullptr;

void dropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Both the type and the opening words must match; other messages go on to the earlier handler,
    // so real warnings still reach the log.
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_previousHandler(type, context, text);
}

// Runs the steps up to and including the given one. Setup::VfLevel, for example, passes the first
// two tests and fails the third, giving setLoopback() and then setVfLevel(); Setup::Nothing passes
// none.
void setUp(Bench& b, Setup setup) {
    if (setup >= Setup::Loopback)
        b.setLoopback();
    if (setup >= Setup::VfLevel)
        b.setVfLevel();
    if (setup >= Setup::Level)
        b.setLevel();
}

} // namespace

// Lets Setup travel through addColumn and QFETCH, which carry values as meta types. It has to
// stand outside the unnamed namespace, because the macro specialises a template of Qt's own.
Q_DECLARE_METATYPE(Setup)

class TestBench : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once before the first test. The handler that was active is returned and
    // kept, and dropPlatformNotes needs it for passing messages on.
    void initTestCase() { g_previousHandler = qInstallMessageHandler(dropPlatformNotes); }
    void createdHiddenWithItsTexts();
    void fiveStepsFromTheMenu();
    void effectsOfEachStepComeInOrder();
    void outOfOrderActionsAreRefused_data();
    void outOfOrderActionsAreRefused();
    void refusedLevelStillCountsForTheFrequency();
    void frequencyAfterAWrongLevel();
    void readingsStayInTheirRow_data();
    void readingsStayInTheirRow();
    void readingsComeFromTheProgramGenerator();
    void typingRunsNoStep_data();
    void typingRunsNoStep();
    void typedLevelIsWhatTheFrequencyStepCompares();
    void arrowKeysPick();
    void openingResetKeepsTheRest();
    void closeBoxLeavesTheMenuAlone();
    void dialogLeftOpenStaysUsable();
    void escapeClosesNothing();
    void missingDoneMarkStillClosesTheBench();
    void loopbackOptions();
    void loopbackClosedWithoutConfirming();
    void loopbackAskedAgainAfterAMeasurement();
    void missingSchemePicture_data();
    void missingSchemePicture();
    void wrongVfLevelsKeepTheDialogOpen();
    void vfDialogReopenedWithTheRightOptionSelected();
};

// Fixes the starting state that the other tests build on, from texts and list items to sizes and
// dialog captions, before a single step has run.
void TestBench::createdHiddenWithItsTexts() {
    WorkingFolder folder;
    Course course;
    ResponseBenchWindow& bench = course.bench();
    QVERIFY(bench.isHidden());
    QCOMPARE(bench.windowTitle(), QStringLiteral("Измерение АЧХ"));
    bench.show(); // as the student first sees it
    QVERIFY(bench.windowState() & Qt::WindowMaximized);
    QCOMPARE(text(&bench, "Instruction"), QStringLiteral("1. Установите шлейф"));
    QCOMPARE(marks(&bench), QStringLiteral("- - - -"));
    QCOMPARE(text(&bench, "Label1"), QStringLiteral("0 дБ"));
    QCOMPARE(text(&bench, "Label10"), QStringLiteral("0 Гц"));
    QVERIFY(!shown(&bench, "ExitButton"));
    QVERIFY(!bench.pathShown());
    // The three parts are checked besides pathShown(), so the flag and what the student sees
    // cannot drift apart unnoticed.
    for (const char* part : {"ChannelCard", "TransmitPath", "ReceivePath"})
        QVERIFY(!shown(&bench, part));

    struct List {
        const char* name;
        QString text;
        QStringList items;
    };
    // The starting text of a list is a heading and not one of its items, which is possible because
    // the lists are editable. The frequency list starts as "Частота", while a refused frequency
    // leaves "Частоты"; both spellings are expected. Its items come from ResponseTable, so list
    // and table are held to the same order.
    const List lists[] = {
        {"ComboBox2", QStringLiteral("Каналы"), {"1 ", "2", "3", "4"}},
        {"ComboBox3", QStringLiteral("Уровень"), {"-5 дБ", "-10 дБ", "-13 дБ", "-17 дБ", "-20 дБ"}},
        {"ComboBox1", QStringLiteral("Частота"), ResponseTable::items()},
    };
    for (const List& l : lists) {
        QComboBox* combo = list(&bench, l.name);
        QCOMPARE(combo->currentText(), l.text);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // Comparing whole lists covers the number and the order of the items too, which the arrow
        // key test relies on.
        QCOMPARE(items, l.items);
        QVERIFY(combo->isEditable());
        QVERIFY(!combo->accessibleName().isEmpty());
        QCOMPARE(combo->font().pixelSize(), 13);
        QVERIFY(combo->font().bold());
    }
    QCOMPARE(control(&bench, "LoopbackButton")->size(), QSize(113, 25));
    QCOMPARE(control(&bench, "ExitButton")->size(), QSize(89, 33));

    LoopbackDialog& loopback = course.loopbackDialog();
    VfLevelDialog& vfLevel = course.vfLevelDialog();
    QCOMPARE(loopback.windowTitle(), QStringLiteral("Конфигурация 1Е1"));
    QCOMPARE(vfLevel.windowTitle(), QStringLiteral("Конфигурация ТЧ"));
    const std::pair<QWidget*, QStringList> options[] = {
        {&loopback, {"Удаленный Ioopback", "Локальный loopback"}},
        {&vfLevel,
         {"+4,3 дБ на прием и -13 дБ на передачу", "0 дБ на прием и 0 дБ на передачу",
          "0 дБ на прием и -6 дБ на передачу", "-13 дБ на прием и +4,3 дБ на передачу"}},
    };
    QVERIFY(!loopback.loopbackLocal());
    for (const auto& [dialog, captions] : options) {
        QVERIFY(dialog->isHidden());
        dialog->show();
        QCOMPARE(dialog->pos(), QPoint(200, 200));
        QStringList found;
        // The buttons come in the dialog's child order, so the comparison with the captions fixes
        // the order of the options as well as their wording.
        for (QRadioButton* option : dialog->findChildren<QRadioButton*>()) {
            found << option->text();
            // No option may start out checked: an option acts when it becomes selected, so a click
            // on one already checked would do nothing.
            QVERIFY(!option->isChecked());
        }
        QCOMPARE(found, captions);
    }
    // Asked again after the dialog has been shown, because opening it must not count as choosing
    // the loopback.
    QVERIFY(!loopback.loopbackLocal());
    // Before an option is chosen there is no scheme picture, yet the label already has its full
    // size.
    QVERIFY(control<QLabel>(&loopback, "Scheme")->pixmap().isNull());
    QCOMPARE(control(&loopback, "Scheme")->size(), QSize(281, 153));
}

// Walks one full visit through the menu. The click that opens the bench does not return until the
// bench closes, so the steps run in the callback and leave their findings in local variables; a
// QVERIFY inside the lambda would end the lambda alone, not the test.
void TestBench::fiveStepsFromTheMenu() {
    WorkingFolder folder;
    MessageRecorder messages;
    Course course;
    MenuWindow& menu = course.menu();
    ResponseBenchWindow& bench = course.bench();
    LoopbackDialog& loopback = course.loopbackDialog();
    VfLevelDialog& vfLevel = course.vfLevelDialog();
    menu.sectionButton(Section::Bench)->show();
    // Taken as an image before the visit, so that the two pictures can be compared pixel by pixel
    // once the menu has marked the bench as done.
    const QImage enterBefore = menu.sectionButton(Section::Bench)->enterImage().toImage();
    // The bench opened from the menu is modal, and a modal window normally keeps input from the
    // others. The two watches show whether the dialogs are exempt from that while the bench is up.
    const BlockWatch loopbackBlock(&loopback);
    const BlockWatch vfLevelBlock(&vfLevel);

    QStringList road; // instruction and marks after each step
    auto step = [&] {
        road << text(&bench, "Instruction") + QStringLiteral(" | ") + marks(&bench);
    };
    // Starts true and is narrowed with && at both dialogs, so a failure at the first is not
    // covered up by the second.
    bool dialogsFree = true;
    QString reading;
    ModalWatch watch(QStringLiteral("ResponseBenchWindow"), [&](QWidget*) {
        click(&bench, "LoopbackButton");
        dialogsFree = dialogsFree && loopback.isVisible() && !loopbackBlock.blocked();
        click(&loopback, "LocalLoopback");
        click(&loopback, "ConfirmButton");
        step();
        pick(list(&bench, "ComboBox2"), QStringLiteral("3"));
        dialogsFree = dialogsFree && vfLevel.isVisible() && !vfLevelBlock.blocked();
        step();
        click(&vfLevel, "Option4");
        step();
        pick(list(&bench, "ComboBox3"), QStringLiteral("-13 дБ"));
        step();
        pick(list(&bench, "ComboBox1"), QStringLiteral("1000 Гц"));
        step();
        reading = text(&bench, "Label1");
        road << text(&bench, "Label10");
        click(&bench, "ExitButton");
    });
    click(&menu, "EffectButton3"); // returns once the bench has closed
    // Checked before the results, since a callback that did not run properly would make the later
    // comparisons fail with misleading messages.
    QVERIFY2(watch.ok(), qPrintable(watch.failure()));

    QVERIFY(dialogsFree);
    // Picking the channel moves the instruction from 2 to 3 but adds no mark; Mark2 waits for the
    // VF option, which is why the first two lines both end in "1 - - -".
    QCOMPARE(road, (QStringList{
                       "2. Выберете канал | 1 - - -",
                       "3. Выберете уровень передачи | 1 - - -",
                       "4. Выберете уровень сигнала \"-13 дБ\" | 1 2 - -",
                       "5. Выберете частоту | 1 2 3 -",
                       "6. Запишиье результат и переходите к другому разделу | 1 2 3 4",
                       "1000 Гц",
                   }));
    // The reading is drawn at random, so it is checked against the row's possible texts and not
    // against one value.
    QVERIFY2(readingsOf(QStringLiteral("1000 Гц")).contains(reading), qPrintable(reading));
    QVERIFY2(messages.messages().isEmpty(), qPrintable(messages.texts().join(u'\n')));
    QVERIFY(loopback.isHidden());
    QVERIFY(vfLevel.isHidden());
    QVERIFY(bench.isHidden());
    // Once closed, the bench hides its loopback mark; the menu marks the bench and offers
    // the task.
    QCOMPARE(marks(&bench), QStringLiteral("- 2 3 4"));
    QVERIFY(menu.sectionButton(Section::Task)->isVisible());
    QVERIFY(menu.sectionButton(Section::Bench)->enterImage().toImage() != enterBefore);
}

// Each dialog closes before the bench takes up what it reported; within a step, the path
// comes before the instruction, and the instruction before the step's mark.
void TestBench::effectsOfEachStepComeInOrder() {
    Bench b;
    QList<QWidget*> watched{&b.loopback, &b.vfLevel};
    for (const char* name : {"ChannelCard", "Mark1", "Mark2", "Mark3", "Mark4", "ExitButton"})
        watched << control(&b.bench, name);
    // Set up before the steps run but after the bench is shown: a control gets its Show event when
    // it really appears, which needs its window to be open.
    EffectTrace trace(&b.bench, watched);
    setUp(b, Setup::Level);
    b.measure(QStringLiteral("200 Гц"));
    // Comparing the complete trace also catches an extra or repeated change. The last step shows
    // two controls under the same instruction, and the exit button has to come before Mark4.
    QCOMPARE(trace.lines,
             (QStringList{
                 "LoopbackDialog shown: 1. Установите шлейф",
                 "LoopbackDialog hidden: 1. Установите шлейф",
                 "Mark1 shown: 2. Выберете канал",
                 "VfLevelDialog shown: 3. Выберете уровень передачи",
                 "VfLevelDialog hidden: 3. Выберете уровень передачи",
                 "ChannelCard shown: 3. Выберете уровень передачи",
                 "Mark2 shown: 4. Выберете уровень сигнала \"-13 дБ\"",
                 "Mark3 shown: 5. Выберете частоту",
                 "ExitButton shown: 6. Запишиье результат и переходите к другому разделу",
                 "Mark4 shown: 6. Запишиье результат и переходите к другому разделу",
             }));
    QVERIFY(b.messages.messages().isEmpty());
}

void TestBench::outOfOrderActionsAreRefused_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("message");
    // The text the list is left with. The channel and level lists keep the refused item, while the
    // frequency list falls back to "Частоты".
    QTest::addColumn<QString>("listAfter");
    QTest::newRow("channel before the loopback") << Setup::Nothing << "ComboBox2"
                                                 << "1 "
                                                 << "Выберете шлейф"
                                                 << "1 ";
    QTest::newRow("level before the VF level") << Setup::Loopback << "ComboBox3"
                                               << "-13 дБ"
                                               << "Сначалы выберете канал"
                                               << "-13 дБ";
    QTest::newRow("wrong level") << Setup::VfLevel << "ComboBox3"
                                 << "-17 дБ"
                                 << "Не правилно выбран уровень"
                                 << "-17 дБ";
    QTest::newRow("frequency before the level") << Setup::VfLevel << "ComboBox1"
                                                << "3400 Гц"
                                                << "Выберете сначала уровень передачи"
                                                << "Частоты";
    // Gives the same message as the row above although no step has been done: the frequency step
    // asks about the level and not about the loopback or the channel.
    QTest::newRow("frequency before anything") << Setup::Nothing << "ComboBox1"
                                               << "50 Гц"
                                               << "Выберете сначала уровень передачи"
                                               << "Частоты";
}

// A refusal is one message in the plain dialog and changes nothing but the list itself.
void TestBench::outOfOrderActionsAreRefused() {
    QFETCH(Setup, setup);
    QFETCH(QString, listName);
    QFETCH(QString, item);
    QFETCH(QString, message);
    QFETCH(QString, listAfter);
    Bench b;
    setUp(b, setup);
    // The set-up must be silent, so that the one message counted below can come from the refused
    // pick alone.
    QVERIFY(b.messages.messages().isEmpty());
    const QStringList before = b.state();

    QComboBox* combo = list(&b.bench, listName.toLatin1().constData());
    pick(combo, item);
    // Comparing the list of texts proves there is exactly one message, which also makes the index
    // 0 below valid.
    QCOMPARE(b.messages.texts(), QStringList{message});
    QCOMPARE(b.messages.messages()[0].kind, MessageRecorder::Kind::Plain);
    QCOMPARE(b.messages.messages()[0].caption, QStringLiteral("Маком-МХ"));
    QCOMPARE(b.state(), before);
    QCOMPARE(combo->currentText(), listAfter);
}

// The frequency step goes by the text of the level list, not by whether the level step was
// accepted. Here the level is refused for want of a channel, but "-13 дБ" stays in the list, so
// 200 Гц is measured. The marks end as "1 - - 4", since steps 2 and 3 were not completed.
void TestBench::refusedLevelStillCountsForTheFrequency() {
    Bench b;
    b.setLoopback();
    b.setLevel();
    QCOMPARE(b.messages.texts(), QStringList{QStringLiteral("Сначалы выберете канал")});
    QCOMPARE(list(&b.bench, "ComboBox3")->currentText(), QStringLiteral("-13 дБ"));
    b.measure(QStringLiteral("200 Гц"));
    // Still one message, the one from the refused level: the measurement added none.
    QCOMPARE(b.messages.texts().size(), 1);
    QVERIFY(readingsOf(QStringLiteral("200 Гц")).contains(text(&b.bench, "Label1")));
    QCOMPARE(text(&b.bench, "Label10"), QStringLiteral("200 Гц"));
    QCOMPARE(marks(&b.bench), QStringLiteral("1 - - 4"));
    QVERIFY(shown(&b.bench, "ExitButton"));
}

// A wrong level picked after a good measurement blocks the next frequency. The refusal resets the
// frequency list and the generator, while the meter keeps its last reading and the exit button
// stays.
void TestBench::frequencyAfterAWrongLevel() {
    Bench b;
    setUp(b, Setup::Level);
    b.measure(QStringLiteral("1000 Гц"));
    const QString reading = text(&b.bench, "Label1");
    pick(list(&b.bench, "ComboBox3"), QStringLiteral("-17 дБ"));
    QCOMPARE(b.messages.texts(), QStringList{QStringLiteral("Не правилно выбран уровень")});

    // The list and the generator are reset before the message comes up.
    QStringList atMessage;
    // Set after the level's refusal, so it notes the state for the frequency's message alone. It
    // runs when the message comes up, which shows what had already been reset by then; a second
    // message would make the list longer than the two expected texts.
    b.messages.onMessage = [&](const MessageRecorder::Message&) {
        atMessage << list(&b.bench, "ComboBox1")->currentText() << text(&b.bench, "Label10");
    };
    b.measure(QStringLiteral("2000 Гц"));
    QCOMPARE(b.messages.texts().last(), QStringLiteral("Выберете сначала уровень передачи"));
    QCOMPARE(atMessage, (QStringList{"Частоты", "0 Гц"}));
    QCOMPARE(list(&b.bench, "ComboBox1")->currentText(), QStringLiteral("Частоты"));
    QCOMPARE(text(&b.bench, "Label10"), QStringLiteral("0 Гц"));
    QCOMPARE(text(&b.bench, "Label1"), reading);
    QVERIFY(shown(&b.bench, "ExitButton"));
}

void TestBench::readingsStayInTheirRow_data() {
    QTest::addColumn<QString>("item");
    // The rows come from the table itself, so a frequency added there is tested without a change
    // here.
    for (const QString& item : ResponseTable::items())
        QTest::newRow(qPrintable(item)) << item;
}

// Picked again and again, a frequency shows a new reading each time, always one of its row's.
void TestBench::readingsStayInTheirRow() {
    QFETCH(QString, item);
    Bench b;
    setUp(b, Setup::Level);
    // The fixed seed makes the forty draws the same in each run, so seeing the whole row does not
    // depend on luck. A change to the seed, the generator or the length of a row may call for
    // another number of draws.
    platform::Random::seed(77);
    const QSet<QString> readings = readingsOf(item);
    QSet<QString> seen;
    for (int i = 0; i < 40; ++i) {
        // From the second round on the item picked is already the current one. The step has to run
        // all the same; if the bench reacted to a change of item alone, one reading would be seen
        // instead of the whole row.
        b.measure(item);
        const QString reading = text(&b.bench, "Label1");
        QVERIFY2(readings.contains(reading), qPrintable(reading));
        seen << reading;
    }
    // Equality works both ways: no reading from outside the row turned up, and none of the row's
    // readings is missing.
    QCOMPARE(seen, readings);
    // Both sets above are built by meterText, so a change to its wording would go unnoticed there.
    // This literal, with "Дб" and not the "дБ" of the levels, pins the text itself.
    if (item == QStringLiteral("3400 Гц"))
        QVERIFY(seen.contains(QStringLiteral("3 Дб")));
    QVERIFY(b.messages.messages().isEmpty());
}

// The bench draws from the program's one generator and never seeds it.
void TestBench::readingsComeFromTheProgramGenerator() {
    Bench b;
    // Done before the seeding, so that the set-up cannot shift the sequence of draws.
    setUp(b, Setup::Level);
    const QStringList items{"50 Гц", "3400 Гц", "50 Гц", "4000 Гц", "3400 Гц", "100 Гц"};
    // The same seed is used twice, first for direct draws from the table and then for the bench.
    // The two lists agree if a measurement makes the same draws as ResponseTable::draw, in the
    // same order, and nothing in between takes a number or seeds again.
    platform::Random::seed(4242);
    QStringList expected;
    for (const QString& item : items)
        expected << ResponseTable::meterText(ResponseTable::draw(*ResponseTable::find(item)));
    platform::Random::seed(4242);
    QStringList shownReadings;
    for (const QString& item : items) {
        b.measure(item);
        shownReadings << text(&b.bench, "Label1");
    }
    QCOMPARE(shownReadings, expected);
}

void TestBench::typingRunsNoStep_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");
    // Each text but the last is an item that, picked, would run the list's step.
    struct Row {
        const char* name;
        Setup setup;
        const char* list;
        const char* typed;
    };
    // The second row would bring up a refusal if it were picked, which shows that typing does not
    // even start the step. With "10" the danger is completion, as it is the beginning of "100 Гц"
    // and "1000 Гц".
    const Row rows[] = {
        {"channel", Setup::Loopback, "ComboBox2", "2"},
        {"channel, refused", Setup::Nothing, "ComboBox2", "1 "},
        {"level", Setup::VfLevel, "ComboBox3", "-13 дБ"},
        {"frequency", Setup::Level, "ComboBox1", "1000 Гц"},
        {"part of an item", Setup::Level, "ComboBox1", "10"},
    };
    for (const Row& row : rows) {
        // Each text is tried with Enter and by leaving the edit part alone, so five rows give ten
        // cases, with names such as "level, Enter".
        for (bool enter : {true, false}) {
            QTest::addRow("%s, %s", row.name, enter ? "Enter" : "focus left")
                << row.setup << QString::fromLatin1(row.list) << QString::fromUtf8(row.typed)
                << enter;
        }
    }
}

// Typed text, Enter and leaving the edit part run nothing, complete nothing, add nothing.
void TestBench::typingRunsNoStep() {
    QFETCH(Setup, setup);
    QFETCH(QString, listName);
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    Bench b;
    setUp(b, setup);
    const QStringList before = b.state();
    QComboBox* combo = list(&b.bench, listName.toLatin1().constData());
    // An editable QComboBox by default adds the typed text as a new item on Enter; the count taken
    // here shows whether that happened.
    const int items = combo->count();

    typeInto(combo, typed);
    // Checked before any further key: had the edit part completed the text, "10" would already
    // read as a longer item.
    QCOMPARE(combo->currentText(), typed);
    if (enter)
        QTest::keyClick(combo, Qt::Key_Return);
    leaveEditPart(combo);
    QCOMPARE(combo->currentText(), typed);
    QCOMPARE(combo->count(), items);
    QVERIFY2(b.messages.messages().isEmpty(), qPrintable(b.messages.texts().join(u'\n')));
    QCOMPARE(b.state(), before);
}

// Typing "-13 дБ" does not run the level step, yet the frequency step accepts it because it reads
// the list's text. Mark3 therefore stays hidden while Mark4 appears.
void TestBench::typedLevelIsWhatTheFrequencyStepCompares() {
    Bench b;
    setUp(b, Setup::VfLevel);
    QComboBox* level = list(&b.bench, "ComboBox3");
    typeInto(level, QStringLiteral("-13 дБ"));
    QTest::keyClick(level, Qt::Key_Return);
    b.measure(QStringLiteral("3000 Гц"));
    QVERIFY(b.messages.messages().isEmpty());
    QVERIFY(readingsOf(QStringLiteral("3000 Гц")).contains(text(&b.bench, "Label1")));
    QCOMPARE(marks(&b.bench), QStringLiteral("1 2 - 4")); // the level step itself never ran

    // The small "б" differs from the item in case alone, and that is enough for a refusal. The
    // measurement just made does not help, as the text is compared anew for each frequency.
    typeInto(level, QStringLiteral("-13 дб"));
    b.measure(QStringLiteral("3000 Гц"));
    QCOMPARE(b.messages.texts(), QStringList{QStringLiteral("Выберете сначала уровень передачи")});
}

void TestBench::arrowKeysPick() {
    Bench b;
    b.setLoopback();
    QComboBox* channel = list(&b.bench, "ComboBox2");
    // No item is current at first, so Down goes to the first one, "1 ", and counts as a pick just
    // like the mouse: the instruction moves on and the VF dialog opens.
    QTest::keyClick(channel, Qt::Key_Down);
    QCOMPARE(channel->currentText(), QStringLiteral("1 "));
    QCOMPARE(text(&b.bench, "Instruction"), QStringLiteral("3. Выберете уровень передачи"));
    QVERIFY(b.vfLevel.isVisible());
    click(&b.vfLevel, "Option4");

    QComboBox* level = list(&b.bench, "ComboBox3");
    // Setting the index from code puts the list on "-10 дБ" without running the level step, which
    // would have brought a message. Down then moves from index 1 to index 2, "-13 дБ", and that
    // does run it.
    level->setCurrentIndex(1);
    QTest::keyClick(level, Qt::Key_Down);
    QCOMPARE(marks(&b.bench), QStringLiteral("1 2 3 -"));
    QComboBox* frequency = list(&b.bench, "ComboBox1");
    // Two presses go to "50 Гц" and then "100 Гц", and Up returns to "50 Гц". Each move is a
    // measurement of its own, so the generator follows every one.
    QTest::keyClick(frequency, Qt::Key_Down);
    QTest::keyClick(frequency, Qt::Key_Down);
    QCOMPARE(text(&b.bench, "Label10"), QStringLiteral("100 Гц"));
    QTest::keyClick(frequency, Qt::Key_Up);
    QCOMPARE(text(&b.bench, "Label10"), QStringLiteral("50 Гц"));
    QVERIFY(readingsOf(QStringLiteral("50 Гц")).contains(text(&b.bench, "Label1")));
    QVERIFY(b.messages.messages().isEmpty());
}

// A second visit starts with the lists, the path and the meter cleared and the rest as the
// first visit left it; the loopback mark goes when the bench closes.
void TestBench::openingResetKeepsTheRest() {
    WorkingFolder folder;
    MessageRecorder messages;
    Course course;
    MenuWindow& menu = course.menu();
    ResponseBenchWindow& bench = course.bench();
    menu.sectionButton(Section::Bench)->show();

    QString markDuringFirstVisit;
    ModalWatch first(QStringLiteral("ResponseBenchWindow"), [&](QWidget*) {
        click(&bench, "LoopbackButton");
        click(&course.loopbackDialog(), "LocalLoopback");
        click(&course.loopbackDialog(), "ConfirmButton");
        pick(list(&bench, "ComboBox2"), QStringLiteral("2"));
        click(&course.vfLevelDialog(), "Option4");
        pick(list(&bench, "ComboBox3"), QStringLiteral("-13 дБ"));
        pick(list(&bench, "ComboBox1"), QStringLiteral("3500 Гц"));
        // Read while the bench is still open, because Mark1 goes when it closes: "1 2 3 4" here
        // becomes "- 2 3 4" afterwards.
        markDuringFirstVisit = marks(&bench);
        bench.close(); // the close box
    });
    click(&menu, "EffectButton3");
    QVERIFY2(first.ok(), qPrintable(first.failure()));
    QCOMPARE(markDuringFirstVisit, QStringLiteral("1 2 3 4"));
    QCOMPARE(marks(&bench), QStringLiteral("- 2 3 4"));

    QStringList atOpening;
    QString afterChannel;
    ModalWatch second(QStringLiteral("ResponseBenchWindow"), [&](QWidget*) {
        // Gathered as the first thing in the second visit, before any step can change what the
        // opening reset left.
        atOpening = QStringList{list(&bench, "ComboBox1")->currentText(),
                                list(&bench, "ComboBox2")->currentText(),
                                list(&bench, "ComboBox3")->currentText(),
                                QStringLiteral("path %1").arg(bench.pathShown()),
                                QStringLiteral("meter \"%1\"").arg(text(&bench, "Label1")),
                                text(&bench, "Label10"),
                                text(&bench, "Instruction"),
                                marks(&bench),
                                QStringLiteral("exit %1").arg(shown(&bench, "ExitButton"))};
        // The loopback is still set: the channel goes straight on.
        pick(list(&bench, "ComboBox2"), QStringLiteral("4"));
        afterChannel = text(&bench, "Instruction");
        click(&bench, "ExitButton");
    });
    click(&menu, "EffectButton3");
    QVERIFY2(second.ok(), qPrintable(second.failure()));
    // The meter is empty and the lists are back at their headings, but the generator still shows
    // "3500 Гц" from the first visit, and the last instruction, three marks and the exit button
    // remain.
    QCOMPARE(
        atOpening,
        (QStringList{"Частота", "Каналы", "Уровень", "path 0", "meter \"\"", "3500 Гц",
                     "6. Запишиье результат и переходите к другому разделу", "- 2 3 4", "exit 1"}));
    QCOMPARE(afterChannel, QStringLiteral("3. Выберете уровень передачи"));
    QVERIFY2(messages.messages().isEmpty(), qPrintable(messages.texts().join(u'\n')));
    QVERIFY(menu.sectionButton(Section::Task)->isVisible());
}

// Counterpart to the full visit: with the loopback step alone done, closing the bench must not
// mark it in the menu or offer the task. Mark1, earned during the visit, is hidden again.
void TestBench::closeBoxLeavesTheMenuAlone() {
    WorkingFolder folder;
    MessageRecorder messages;
    Course course;
    MenuWindow& menu = course.menu();
    ResponseBenchWindow& bench = course.bench();
    menu.sectionButton(Section::Bench)->show();
    const QImage enterBefore = menu.sectionButton(Section::Bench)->enterImage().toImage();
    ModalWatch watch(QStringLiteral("ResponseBenchWindow"), [&](QWidget*) {
        click(&bench, "LoopbackButton");
        click(&course.loopbackDialog(), "LocalLoopback");
        click(&course.loopbackDialog(), "ConfirmButton");
        bench.close();
    });
    click(&menu, "EffectButton3");
    QVERIFY2(watch.ok(), qPrintable(watch.failure()));
    QCOMPARE(marks(&bench), QStringLiteral("- - - -"));
    QVERIFY(!menu.sectionButton(Section::Task)->isVisible());
    // Equal pixels mean that the button's picture was not exchanged for the one that marks the
    // bench as done.
    QCOMPARE(menu.sectionButton(Section::Bench)->enterImage().toImage(), enterBefore);
    QVERIFY(messages.messages().isEmpty());
}

// A dialog still open when the bench closed is not blocked by the bench's next visit.
void TestBench::dialogLeftOpenStaysUsable() {
    WorkingFolder folder;
    MessageRecorder messages;
    Course course;
    MenuWindow& menu = course.menu();
    ResponseBenchWindow& bench = course.bench();
    LoopbackDialog& loopback = course.loopbackDialog();
    VfLevelDialog& vfLevel = course.vfLevelDialog();
    menu.sectionButton(Section::Bench)->show();
    ModalWatch first(QStringLiteral("ResponseBenchWindow"), [&](QWidget*) {
        click(&bench, "LoopbackButton");
        click(&loopback, "LocalLoopback");
        // Works though the loopback was not confirmed, since selecting the local option is enough.
        // Both dialogs are thus open when the bench closes.
        pick(list(&bench, "ComboBox2"), QStringLiteral("1 "));
        bench.close();
    });
    click(&menu, "EffectButton3");
    QVERIFY2(first.ok(), qPrintable(first.failure()));
    QVERIFY(loopback.isVisible());
    QVERIFY(vfLevel.isVisible());

    // Made between the visits, with both dialogs already open, so they report on the second
    // opening of the bench.
    const BlockWatch loopbackBlock(&loopback);
    const BlockWatch vfLevelBlock(&vfLevel);
    // Starts true, so a callback that did not run would fail the check below and not pass by
    // default.
    bool blocked = true;
    ModalWatch second(QStringLiteral("ResponseBenchWindow"), [&](QWidget*) {
        blocked = loopbackBlock.blocked() || vfLevelBlock.blocked();
        // The clicks show that the dialogs really take input while the bench is modal.
        click(&loopback, "ConfirmButton");
        click(&vfLevel, "Option4");
        bench.close();
    });
    click(&menu, "EffectButton3");
    QVERIFY2(second.ok(), qPrintable(second.failure()));
    QVERIFY(!blocked);
    QVERIFY(messages.messages().isEmpty());
}

// The bench and its dialogs have no cancel button: Escape, wherever the focus is, leaves
// every one of them open.
void TestBench::escapeClosesNothing() {
    WorkingFolder folder;
    MessageRecorder messages;
    Course course;
    MenuWindow& menu = course.menu();
    ResponseBenchWindow& bench = course.bench();
    LoopbackDialog& loopback = course.loopbackDialog();
    VfLevelDialog& vfLevel = course.vfLevelDialog();
    menu.sectionButton(Section::Bench)->show();
    QStringList closed;
    ModalWatch watch(QStringLiteral("ResponseBenchWindow"), [&](QWidget*) {
        click(&bench, "LoopbackButton");
        click(&loopback, "LocalLoopback");
        pick(list(&bench, "ComboBox2"), QStringLiteral("1 "));
        for (QWidget* window : std::initializer_list<QWidget*>{&loopback, &vfLevel, &bench}) {
            QVERIFY(window->isVisible());
            // The focused control gets Escape first and the window gets it next, because a control
            // may use up the key and hide how the window itself would react. A window without a
            // focused control gets it twice.
            QWidget* target = window->focusWidget() ? window->focusWidget() : window;
            QTest::keyClick(target, Qt::Key_Escape);
            QTest::keyClick(window, Qt::Key_Escape);
            // Names are collected and not checked on the spot, so one failure report lists every
            // window that closed.
            if (!window->isVisible())
                closed << window->objectName();
        }
        bench.close();
    });
    click(&menu, "EffectButton3");
    QVERIFY2(watch.ok(), qPrintable(watch.failure()));
    QVERIFY2(closed.isEmpty(), qPrintable(closed.join(u' ')));
}

void TestBench::missingDoneMarkStillClosesTheBench() {
    // Takes away the picture the menu needs for marking the bench as done; the visit itself runs
    // to its end without it.
    WorkingFolder folder(QStringLiteral("Button/z3.3.bmp"));
    MessageRecorder messages;
    Course course;
    MenuWindow& menu = course.menu();
    ResponseBenchWindow& bench = course.bench();
    menu.sectionButton(Section::Bench)->show();
    // Starts true, so the check below also fails when no message comes. It turns false if the
    // bench is already hidden when the error is reported.
    bool benchUpAtError = true;
    messages.onMessage = [&](const MessageRecorder::Message&) {
        benchUpAtError = bench.isVisible();
    };
    ModalWatch watch(QStringLiteral("ResponseBenchWindow"), [&](QWidget*) {
        click(&bench, "LoopbackButton");
        click(&course.loopbackDialog(), "LocalLoopback");
        click(&course.loopbackDialog(), "ConfirmButton");
        pick(list(&bench, "ComboBox2"), QStringLiteral("1 "));
        click(&course.vfLevelDialog(), "Option4");
        pick(list(&bench, "ComboBox3"), QStringLiteral("-13 дБ"));
        pick(list(&bench, "ComboBox1"), QStringLiteral("300 Гц"));
        click(&bench, "ExitButton");
    });
    click(&menu, "EffectButton3");
    QVERIFY2(watch.ok(), qPrintable(watch.failure()));
    QCOMPARE(messages.messages().size(), 1);
    QCOMPARE(messages.messages()[0].kind, MessageRecorder::Kind::Error);
    QVERIFY2(messages.texts()[0].contains(QLatin1String("z3.3.bmp")),
             qPrintable(messages.texts()[0]));
    QVERIFY(!benchUpAtError);
    QVERIFY(bench.isHidden());
    // The failed picture stops the menu from going on to offer the task, unlike in a complete
    // visit.
    QVERIFY(!menu.sectionButton(Section::Task)->isVisible());
}

// Each option acts when it becomes selected, with its scheme loaded first; choosing the
// selected one again does nothing.
void TestBench::loopbackOptions() {
    Bench b;
    click(&b.bench, "LoopbackButton");
    auto* scheme = control<QLabel>(&b.loopback, "Scheme");
    QVERIFY(b.loopback.isVisible());
    QCOMPARE(b.loopback.pos(), QPoint(200, 200));

    click(&b.loopback, "LocalLoopback");
    QVERIFY(b.loopback.loopbackLocal());
    QCOMPARE(scheme->pixmap().toImage(), pictureFile(QStringLiteral("S1.jpg")));
    click(&b.loopback, "RemoteLoopback");
    QVERIFY(!b.loopback.loopbackLocal());
    QCOMPARE(scheme->pixmap().toImage(), pictureFile(QStringLiteral("S2.jpg")));
    // The choice alone does not move the instruction; that waits for the confirm button.
    QCOMPARE(text(&b.bench, "Instruction"), QStringLiteral("1. Установите шлейф"));
    // Refused because the remote loopback is selected now: the channel step asks for the local
    // one, and having chosen it earlier does not count.
    pick(list(&b.bench, "ComboBox2"), QStringLiteral("2"));
    QCOMPARE(b.messages.texts(), QStringList{QStringLiteral("Выберете шлейф")});

    click(&b.loopback, "LocalLoopback");
    click(&b.loopback, "ConfirmButton");
    QVERIFY(b.loopback.isHidden());
    QVERIFY(b.loopback.loopbackLocal()); // held while the dialog is closed
    QCOMPARE(marks(&b.bench), QStringLiteral("1 - - -"));

    // Reopened with the local loopback still selected: choosing it again does nothing.
    click(&b.bench, "LoopbackButton");
    // Opening the dialog clears the state while the button stays selected, so the two differ here.
    // A click on the selected button is no change and sets nothing; going to the remote option and
    // back makes the local one become selected again.
    QVERIFY(!b.loopback.loopbackLocal());
    click(&b.loopback, "LocalLoopback");
    QVERIFY(!b.loopback.loopbackLocal());
    click(&b.loopback, "RemoteLoopback");
    click(&b.loopback, "LocalLoopback");
    QVERIFY(b.loopback.loopbackLocal());
    // The one message is the channel's refusal from above; reopening and choosing again added
    // none.
    QCOMPARE(b.messages.texts().size(), 1);
}

// The channel step looks at the chosen loopback and not at the confirmation, so it goes ahead.
// Mark1 belongs to the confirm button and stays hidden, giving "- - - -" beside the third
// instruction.
void TestBench::loopbackClosedWithoutConfirming() {
    Bench b;
    click(&b.bench, "LoopbackButton");
    click(&b.loopback, "LocalLoopback");
    b.loopback.close();
    pick(list(&b.bench, "ComboBox2"), QStringLiteral("1 "));
    QVERIFY(b.messages.messages().isEmpty());
    QVERIFY(b.vfLevel.isVisible());
    QCOMPARE(text(&b.bench, "Instruction"), QStringLiteral("3. Выберете уровень передачи"));
    QCOMPARE(marks(&b.bench), QStringLiteral("- - - -"));
}

// Opening the loopback dialog drops the earlier choice. Closed again without a new one, it leaves
// the channel step refused even after a complete measurement, and the VF dialog does not open.
void TestBench::loopbackAskedAgainAfterAMeasurement() {
    Bench b;
    setUp(b, Setup::Level);
    b.measure(QStringLiteral("1500 Гц"));
    click(&b.bench, "LoopbackButton");
    b.loopback.close();
    pick(list(&b.bench, "ComboBox2"), QStringLiteral("2"));
    QCOMPARE(b.messages.texts(), QStringList{QStringLiteral("Выберете шлейф")});
    QVERIFY(b.vfLevel.isHidden());
}

void TestBench::missingSchemePicture_data() {
    QTest::addColumn<QString>("missing");
    QTest::addColumn<bool>("localFirst");
    QTest::addColumn<bool>("localAfter");
    QTest::newRow("S1.jpg: the local loopback is not set") << "S1.jpg" << false << false;
    QTest::newRow("S2.jpg: the local loopback stays set") << "S2.jpg" << true << true;
}

void TestBench::missingSchemePicture() {
    QFETCH(QString, missing);
    QFETCH(bool, localFirst);
    QFETCH(bool, localAfter);
    Bench b(missing);
    click(&b.bench, "LoopbackButton");
    if (localFirst) {
        click(&b.loopback, "LocalLoopback");
        // The first choice has its picture, so it must pass in silence; the one message counted
        // below then belongs to the second click.
        QVERIFY(b.messages.messages().isEmpty());
    }
    click(&b.loopback, localFirst ? "RemoteLoopback" : "LocalLoopback");
    QCOMPARE(b.messages.messages().size(), 1);
    QCOMPARE(b.messages.messages()[0].kind, MessageRecorder::Kind::Error);
    QVERIFY2(b.messages.texts()[0].contains(missing), qPrintable(b.messages.texts()[0]));
    // The picture is loaded before the choice takes effect, so a failed load leaves the state as
    // it was: unset when S1.jpg is missing at the first click, still set when S2.jpg is missing
    // after the local one was chosen.
    QCOMPARE(b.loopback.loopbackLocal(), localAfter);
    QVERIFY(b.loopback.isVisible());
}

void TestBench::wrongVfLevelsKeepTheDialogOpen() {
    Bench b;
    b.setLoopback();
    pick(list(&b.bench, "ComboBox2"), QStringLiteral("1 "));
    const QStringList before = b.state();
    QStringList openAtMessage;
    b.messages.onMessage = [&](const MessageRecorder::Message&) {
        // Notes which option is checked while the message is up, and adds " closed" to its name if
        // the dialog has already gone, so one comparison covers both.
        for (QRadioButton* option : b.vfLevel.findChildren<QRadioButton*>()) {
            if (option->isChecked())
                openAtMessage << option->objectName() + (b.vfLevel.isVisible() ? "" : " closed");
        }
    };
    // Five clicks give four messages. Option1 counts again after Option3, since it becomes
    // selected anew, but the last click finds it already selected and does nothing.
    for (const char* option : {"Option1", "Option2", "Option3", "Option1", "Option1"})
        click(&b.vfLevel, option);
    QCOMPARE(openAtMessage, (QStringList{"Option1", "Option2", "Option3", "Option1"}));
    QCOMPARE(b.messages.texts(), QStringList(4, QStringLiteral("Уровень выбран не верно")));
    QCOMPARE(b.messages.messages()[0].kind, MessageRecorder::Kind::Plain);
    QVERIFY(b.vfLevel.isVisible());
    // The wrong options leave the bench as it was when the dialog opened, with the path still
    // hidden.
    QCOMPARE(b.state(), before);

    click(&b.vfLevel, "Option4");
    QVERIFY(b.vfLevel.isHidden());
    QVERIFY(b.bench.pathShown());
    for (const char* part : {"ChannelCard", "TransmitPath", "ReceivePath"})
        QVERIFY(shown(&b.bench, part));
}

// The opening reset hides the path; the dialog comes back with the right option still
// selected, and only another option, then the right one again, lays the path anew.
void TestBench::vfDialogReopenedWithTheRightOptionSelected() {
    WorkingFolder folder;
    MessageRecorder messages;
    Course course;
    ResponseBenchWindow& bench = course.bench();
    VfLevelDialog& vfLevel = course.vfLevelDialog();
    bench.show();
    click(&bench, "LoopbackButton");
    click(&course.loopbackDialog(), "LocalLoopback");
    click(&course.loopbackDialog(), "ConfirmButton");
    pick(list(&bench, "ComboBox2"), QStringLiteral("1 "));
    click(&vfLevel, "Option4");
    // Hidden directly, so that the visit through the menu below is what resets the path laid here.
    bench.hide();
    course.menu().sectionButton(Section::Bench)->show();

    QStringList seen;
    ModalWatch watch(QStringLiteral("ResponseBenchWindow"), [&](QWidget*) {
        seen << QStringLiteral("path %1").arg(bench.pathShown());
        pick(list(&bench, "ComboBox2"), QStringLiteral("2"));
        seen << QStringLiteral("option 4 %1")
                    .arg(control<QRadioButton>(&vfLevel, "Option4")->isChecked());
        // Option4 is still checked from before, so this click is no change: the path stays hidden
        // and the dialog open, "path 0, open 1".
        click(&vfLevel, "Option4");
        seen << QStringLiteral("path %1, open %2").arg(bench.pathShown()).arg(vfLevel.isVisible());
        // Choosing the wrong option costs one message, the one expected at the end, but lets
        // Option4 become selected again. That lays the path and closes the dialog, "path 1, open
        // 0".
        click(&vfLevel, "Option2");
        click(&vfLevel, "Option4");
        seen << QStringLiteral("path %1, open %2").arg(bench.pathShown()).arg(vfLevel.isVisible());
        bench.close();
    });
    click(&course.menu(), "EffectButton3");
    QVERIFY2(watch.ok(), qPrintable(watch.failure()));
    QCOMPARE(seen, (QStringList{"path 0", "option 4 1", "path 0, open 1", "path 1, open 0"}));
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Уровень выбран не верно")});
}

// With Qt Widgets in use this creates a QApplication, which the windows need. The moc output is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestBench)
#include "tst_bench.moc"
