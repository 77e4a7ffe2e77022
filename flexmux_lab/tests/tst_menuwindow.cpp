/*
 * Checks the course's menu window from the outside, by finding its controls by name, clicking or
 * typing into them, and looking at what is visible, what the record holds and which bytes reach
 * the disk. A test usually sets up a folder of its own, then a Course inside it, and passes the
 * title panel with registerWith() before it turns to the menu proper. Where the rest of the course
 * would get in the way, the menu is built alone on a StudentRecord and a ResultsFile. Messages go
 * to a recorder, not to a modal box, so error paths can be read as texts.
 */
#include "platform/effectbutton.h"
#include "platform/error.h"
#include "platform/messagerecorder.h"
#include "platform/pageview.h"
#include "platform/paths.h"
#include "platform/testing/files.h"
#include "platform/testing/lookup.h"
#include "platform/testing/modal.h"
#include "platform/testing/workingfolder.h"
#include "shell/course.h"
#include "shell/menuwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using platform::EffectButton;
using platform::MessageRecorder;
using platform::testing::click;
using platform::testing::control;
using Section = MenuWindow::Section;
// Lets a Section be held in a QVariant, as the data columns need and as the spy's recorded signal
// arguments are read.
Q_DECLARE_METATYPE(MenuWindow::Section)

using platform::testing::fileBytes;

namespace {

// A working directory of its own, holding a copy of the pictures laid beside the program.
class WorkingFolder : public platform::testing::WorkingFolder {
public:
    // Passing false leaves the folder without pictures, which is how the tests of a missing mark
    // bring about their error.
    explicit WorkingFolder(bool withPictures = true) {
        if (withPictures)
            copyIn(QCoreApplication::applicationDirPath() + QStringLiteral("/Рисунки"),
                   QStringLiteral("Рисунки"));
    }
};

// Names those of buttons 1 to 7 that are not hidden within the window, in number order.
// isVisibleTo() asks about hiding alone: a button covered by a panel still counts, and so does one
// whose window is not yet shown. Buttons 8 to 12 are left out.
QStringList visibleButtons(QWidget* window) {
    QStringList names;
    for (int i = 1; i <= 7; ++i) {
        const QByteArray name = "EffectButton" + QByteArray::number(i);
        if (control(window, name.constData())->isVisibleTo(window))
            names << QString::fromLatin1(name);
    }
    return names;
}

// Takes a new menu from its title panel to the sections: the start button, the three boxes, the
// register button. Empty texts are accepted, and tests that do not care about the student pass
// them. The menu must still be on its title panel when this is called.
void registerWith(MenuWindow& menu, const QString& surname, const QString& name,
                  const QString& group) {
    click(&menu, "EffectButton10");
    control<QLineEdit>(&menu, "Edit1")->setText(surname);
    control<QLineEdit>(&menu, "Edit2")->setText(name);
    control<QLineEdit>(&menu, "Edit3")->setText(group);
    click(&menu, "EffectButton11");
}

} // namespace

// Each test builds its own objects and shares only the fallback recorder with the others, so the
// tests do not depend on their order. Where a folder is used it is declared before the course or
// menu, and is therefore destroyed after it.
class TestMenuWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsOnTitlePanel();
    void everyNamedControlExists();
    void creationClearsCounters();
    void registrationRoad_data();
    void registrationRoad();
    void registrationFileErrorLeavesStudentInMenu();
    void registrationByKeyboardAlone();
    void helpCaptionLiteratureAndCredits();
    void completeSectionMarksAndReveals_data();
    void completeSectionMarksAndReveals();
    void missingMarkReportsAndStops_data();
    void missingMarkReportsAndStops();
    void sectionButtonsAskForTheirSection();
    void sectionHandlersAreGuardedEach();
    void courseResultsAreTheMenus();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();

private:
    // No test may wait on a real modal box; tests that read messages install their own.
    MessageRecorder m_unread;
};

// Looks at the menu as it stands right after the course is built, before any click: the title
// panel on top, the help and registration panels hidden, and no Test.txt written yet.
void TestMenuWindow::startsOnTitlePanel() {
    WorkingFolder folder;
    Course course;
    MenuWindow& menu = course.menu();
    QCOMPARE(menu.objectName(), QStringLiteral("MenuWindow"));
    QCOMPARE(menu.windowTitle(), QStringLiteral("Меню"));
    QVERIFY(menu.windowState() & Qt::WindowMaximized);
    QVERIFY(menu.isVisible());
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Маком-МХ"));
    QVERIFY(control(&menu, "Panel1")->isVisible());
    QVERIFY(control(&menu, "EffectButton10")->isVisible());
    QVERIFY(!control(&menu, "Panel4")->isVisible());
    QVERIFY(!control(&menu, "Panel3")->isVisible());
    // The title panel lies over the menu's own buttons.
    QWidget* title = control(&menu, "Panel1");
    QWidget* help = control(&menu, "EffectButton6");
    // With the same parent, the two geometries and the point given to childAt() share one system
    // of coordinates.
    QCOMPARE(help->parentWidget(), title->parentWidget());
    // The point 700, 500 lies inside the help button, which covers 672 to 720 across and 480 to
    // 528 down.
    QVERIFY(help->geometry().contains(700, 500));
    // childAt() returns the topmost child at the point, so it must be the title panel or something
    // on it, though the help button lies there as well. With nothing at the point it gives null,
    // and the check fails.
    QWidget* seen = title->parentWidget()->childAt(700, 500);
    QVERIFY(seen == title || title->isAncestorOf(seen));
    // Both buttons count as visible here although the panel covers them, since the helper does not
    // look at what lies on top.
    QCOMPARE(visibleButtons(&menu), (QStringList{"EffectButton6", "EffectButton7"}));
    QVERIFY(!QFile::exists(folder.path(QStringLiteral("Test.txt"))));
}

void TestMenuWindow::everyNamedControlExists() {
    WorkingFolder folder;
    Course course;
    MenuWindow& menu = course.menu();
    struct Place {
        const char* name;
        QRect rect;
    };
    // Each rectangle is relative to the control's own parent, so one for a control on a panel is
    // not a place in the window.
    const Place places[] = {
        {"Image1", {8, 0, 797, 601}},
        {"EffectButton1", {64, 56, 169, 57}},
        {"EffectButton2", {56, 128, 169, 57}},
        {"EffectButton3", {56, 200, 169, 57}},
        {"EffectButton4", {56, 272, 169, 57}},
        {"EffectButton5", {56, 344, 169, 57}},
        {"EffectButton6", {672, 480, 49, 49}},
        {"EffectButton7", {744, 480, 49, 49}},
        {"Panel3", {160, 88, 521, 393}},
        {"Panel1", {0, 0, 809, 601}},
        {"EffectButton8", {32, 96, 121, 33}},
        {"EffectButton12", {208, 96, 137, 33}},
        {"EffectButton9", {408, 96, 89, 33}},
        {"Panel2", {24, 136, 473, 249}},
        {"EffectButton10", {336, 352, 201, 81}},
        {"Panel4", {176, 208, 513, 249}},
        {"EffectButton11", {392, 192, 97, 41}},
    };
    for (const Place& p : places)
        QCOMPARE(control(&menu, p.name)->geometry(), p.rect);
    for (int i = 1; i <= 5; ++i) {
        const QByteArray name = "EffectButton" + QByteArray::number(i);
        QCOMPARE(control<EffectButton>(&menu, name.constData())->interval(), 200);
    }
    for (const char* edit : {"Edit1", "Edit2", "Edit3"}) {
        QCOMPARE(control<QLineEdit>(&menu, edit)->size(), QSize(169, 21));
        QVERIFY(control<QLineEdit>(&menu, edit)->text().isEmpty());
    }
    // The background picture must let the mouse through to whatever else lies in its area.
    QVERIFY(control(&menu, "Image1")->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(control(&menu, "EffectButton1")->accessibleName(), QStringLiteral("Введение"));
}

// Starts from counters that are not zero, so that clearing them can be told from never having
// touched them. The menu is built without a Course, which shows that its constructor does the
// clearing.
void TestMenuWindow::creationClearsCounters() {
    StudentRecord record;
    record.checks(2, 1) = Counter(9);
    record.testStarts = Counter(4);
    record.testCorrect = Counter(3);
    ResultsFile results(record);
    MenuWindow menu(record, results);
    for (int sheet = 1; sheet <= 3; ++sheet) {
        for (int page = 1; page <= 2; ++page)
            QCOMPARE(int(record.checks(sheet, page).value()), 0);
    }
    QCOMPARE(int(record.testStarts.value()), 0);
    QCOMPARE(int(record.testCorrect.value()), 3); // the final test resets it itself
}

// Each row gives the three texts and the exact file they must produce. An empty box still gets its
// line end, so three empty boxes make three bare line ends, and a lone surname is followed by two
// of them.
void TestMenuWindow::registrationRoad_data() {
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("givenName");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("three empty boxes")
        << QString() << QString() << QString() << QByteArray("\r\n\r\n\r\n");
    QTest::newRow("a surname") << QStringLiteral("Петрова") << QString() << QString()
                               << QByteArray("\xCF\xE5\xF2\xF0\xEE\xE2\xE0\r\n\r\n\r\n");
    // Each box to its own line.
    QTest::newRow("three texts") << QStringLiteral("Ан") << QStringLiteral("Ия")
                                 << QStringLiteral("Г-1")
                                 << QByteArray("\xC0\xED\r\n\xC8\xFF\r\n\xC3-1\r\n");
}

// Goes through registration click by click: the start button only opens the panel and writes
// nothing; the register button writes the file, fills the record and uncovers the menu with its
// first section.
void TestMenuWindow::registrationRoad() {
    QFETCH(QString, surname);
    QFETCH(QString, givenName);
    QFETCH(QString, group);
    QFETCH(QByteArray, bytes);
    WorkingFolder folder;
    MessageRecorder messages;
    Course course;
    MenuWindow& menu = course.menu();

    click(&menu, "EffectButton10");
    QVERIFY(control(&menu, "Panel4")->isVisible());
    QVERIFY(!QFile::exists(folder.path(QStringLiteral("Test.txt"))));
    control<QLineEdit>(&menu, "Edit1")->setText(surname);
    control<QLineEdit>(&menu, "Edit2")->setText(givenName);
    control<QLineEdit>(&menu, "Edit3")->setText(group);
    click(&menu, "EffectButton11");

    QVERIFY(!control(&menu, "Panel1")->isVisible());
    QVERIFY(!control(&menu, "Panel4")->isVisible());
    QVERIFY(control(&menu, "Image1")->isVisible());
    QCOMPARE(control<QLabel>(&menu, "Image1")->pixmap().size(), QSize(797, 601));
    QCOMPARE(visibleButtons(&menu),
             (QStringList{"EffectButton1", "EffectButton6", "EffectButton7"}));
    QCOMPARE(fileBytes(folder.path(QStringLiteral("Test.txt"))), bytes);
    // The record is compared too, because it keeps the texts as typed while the file keeps them as
    // bytes.
    QCOMPARE(course.record().surname, surname);
    QCOMPARE(course.record().givenName, givenName);
    QCOMPARE(course.record().group, group);
    QVERIFY(messages.messages().isEmpty());
}

void TestMenuWindow::registrationByKeyboardAlone() {
    WorkingFolder folder;
    Course course;
    MenuWindow& menu = course.menu();
    // The window must be active before anything is typed: focusWidget() is null while no window of
    // the program has the focus.
    platform::testing::activateAndSettle(menu);
    // Sends the key to whichever widget has the focus at that moment, so the presses follow the
    // focus as a real keyboard would.
    auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };

    // On the title only the start button can be reached: the help and exit buttons lie
    // beneath the title panel.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(QApplication::focusWidget(), control(&menu, "EffectButton10"));
        key(Qt::Key_Tab);
    }
    // Space presses the focused start button. The menu staying visible and Panel3 staying closed
    // show that neither the exit nor the help button took the key.
    key(Qt::Key_Space);
    QVERIFY(menu.isVisible());
    QVERIFY(control(&menu, "Panel4")->isVisible());
    QVERIFY(!control(&menu, "Panel3")->isVisible());

    // The registration panel takes the typing at once; Enter goes from box to box and
    // registers from the last.
    const std::array<QString, 3> words{QStringLiteral("Иванова"), QStringLiteral("Мария"),
                                       QStringLiteral("МЭС-21")};
    // Each turn first checks that the focus is in the expected box, Edit1 for i = 0, and then
    // types and presses Enter. The third Enter has no next box to go to and registers instead.
    for (size_t i = 0; i < words.size(); ++i) {
        const QByteArray box = "Edit" + QByteArray::number(int(i) + 1);
        QCOMPARE(QApplication::focusWidget(), control(&menu, box.constData()));
        // The letter travels as the text of the event, with Key_unknown for the key, as a plain
        // char cannot carry a Cyrillic letter.
        for (const QChar c : words[i]) // typed, Cyrillic letters and all
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
        key(Qt::Key_Return);
    }
    QVERIFY(!control(&menu, "Panel1")->isVisible());
    QCOMPARE(course.record().surname, words[0]);
    QCOMPARE(course.record().givenName, words[1]);
    QCOMPARE(course.record().group, words[2]);
    QVERIFY(QFile::exists(folder.path(QStringLiteral("Test.txt"))));

    // In the menu the keys reach what is on view, and Enter presses it: help opens.
    QList<QWidget*> reached;
    // Four presses are enough to go round the three section, help and exit buttons on view. The
    // start button and the second section's button are hidden by now and must not turn up.
    for (int i = 0; i < 4; ++i) {
        key(Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    QVERIFY(!reached.contains(control(&menu, "EffectButton10")));
    QVERIFY(!reached.contains(control(&menu, "EffectButton2")));
    // Tests the focus before each press, so it sends no Tab if the help button has the focus
    // already.
    while (QApplication::focusWidget() != control(&menu, "EffectButton6"))
        key(Qt::Key_Tab);
    key(Qt::Key_Return);
    QVERIFY(control(&menu, "Panel3")->isVisible());
    QVERIFY(menu.isVisible());
}

void TestMenuWindow::registrationFileErrorLeavesStudentInMenu() {
    WorkingFolder folder;
    // A folder under the name of the file makes the write fail in a way that can be repeated on
    // any system.
    QVERIFY(QDir().mkdir(folder.path(QStringLiteral("Test.txt"))));
    MessageRecorder messages;
    Course course;
    MenuWindow& menu = course.menu();
    registerWith(menu, QStringLiteral("Петров"), QStringLiteral("Пётр"), QStringLiteral("Г-1"));

    QCOMPARE(messages.texts(), QStringList{platform::errorText(
                                   platform::ErrorKind::NotRegularFile,
                                   QDir::current().absoluteFilePath(QStringLiteral("Test.txt")))});
    QCOMPARE(messages.messages()[0].kind, MessageRecorder::Kind::Error);
    // The failed write does not hold the student back: the title goes and the first section opens
    // as usual. The record, however, stays empty, for the texts do not get into it when the file
    // cannot be written.
    QVERIFY(!control(&menu, "Panel1")->isVisible());
    QVERIFY(control(&menu, "EffectButton1")->isVisible());
    QVERIFY(course.record().surname.isEmpty());
}

// Follows the help panel from opening to closing. EffectButton8 and EffectButton12 show and hide
// the literature panel inside it, and EffectButton9 closes the whole.
void TestMenuWindow::helpCaptionLiteratureAndCredits() {
    WorkingFolder folder;
    Course course;
    MenuWindow& menu = course.menu();
    registerWith(menu, QString(), QString(), QString());

    click(&menu, "EffectButton6");
    auto* browser = control<platform::PageView>(&menu, "WebBrowser1");
    QCOMPARE(browser->parentWidget(), control(&menu, "Panel2"));
    QCOMPARE(browser->geometry(), QRect(0, 0, 473, 249));
    QCOMPARE(menu.windowTitle(), QStringLiteral("Помощь"));
    QVERIFY(control(&menu, "Panel3")->isVisible());
    QVERIFY(!control(&menu, "Panel2")->isVisible());
    QVERIFY(control(&menu, "Credit1")->isVisible());
    // The page loads while the literature panel is still hidden.
    QCOMPARE(browser->currentPath(), platform::programFolder() + QStringLiteral("html") +
                                         QDir::separator() + QStringLiteral("lit.htm"));
    QVERIFY2(!browser->showsErrorPage(), qPrintable(browser->toPlainText()));

    click(&menu, "EffectButton8");
    QVERIFY(control(&menu, "Panel2")->isVisible());
    click(&menu, "EffectButton12");
    QVERIFY(!control(&menu, "Panel2")->isVisible());
    QVERIFY(control(&menu, "Credit1")->isVisible());
    click(&menu, "EffectButton9");
    QVERIFY(!control(&menu, "Panel3")->isVisible());
    // Closing the help does not bring the earlier title back; the window keeps the help caption.
    QCOMPARE(menu.windowTitle(), QStringLiteral("Помощь"));
}

void TestMenuWindow::completeSectionMarksAndReveals_data() {
    QTest::addColumn<Section>("section");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("picture");
    QTest::newRow("introduction") << Section::Introduction << "EffectButton2"
                                  << "vv3.bmp";
    QTest::newRow("theory") << Section::Theory << "EffectButton3"
                            << "z2.3.bmp";
    QTest::newRow("bench") << Section::Bench << "EffectButton4"
                           << "z3.3.bmp";
    QTest::newRow("task") << Section::Task << "EffectButton5"
                          << "z4.3.bmp";
    // No section follows the final test, so next is empty. The capital Z belongs to the file name
    // and matters where file names are case-sensitive.
    QTest::newRow("final test") << Section::FinalTest << QString() << "Z5.3.bmp";
}

// Completes one section on a freshly registered menu, without the sections before it. Its own
// button must get the mark as its enter picture and keep its leave picture, and only the following
// section's button may appear.
void TestMenuWindow::completeSectionMarksAndReveals() {
    QFETCH(Section, section);
    QFETCH(QString, next);
    QFETCH(QString, picture);
    WorkingFolder folder;
    MessageRecorder messages;
    Course course;
    MenuWindow& menu = course.menu();
    registerWith(menu, QString(), QString(), QString());
    EffectButton* own = menu.sectionButton(section);
    const QImage leaveBefore = own->leaveImage().toImage();
    const QImage enterBefore = own->enterImage().toImage();

    QVERIFY(menu.completeSection(section));
    QVERIFY2(messages.messages().isEmpty(), qPrintable(messages.texts().join(u'\n')));
    QVERIFY(own->enterImage().toImage() != enterBefore);
    // The section's own mark, not another section's.
    const QImage mark(folder.path(QStringLiteral("Рисунки/Button/") + picture));
    // A picture that could not be read gives a null image; it is caught here, before it can pass
    // for a difference in the marks.
    QVERIFY(!mark.isNull());
    // QImage calls two images different when their formats differ, so both are brought to one
    // format and only the pixels decide.
    QCOMPARE(own->enterImage().toImage().convertToFormat(QImage::Format_RGB32),
             mark.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(own->enterImage().size(), QSize(169, 57));
    QCOMPARE(own->leaveImage().toImage(), leaveBefore);
    if (!next.isEmpty())
        QVERIFY(control(&menu, next.toLatin1().constData())->isVisible());
    // Nothing else appears.
    const int expectedVisible = 3 + (next.isEmpty() ? 0 : 1);
    // Three buttons are on view after registration: EffectButton1, EffectButton6 and
    // EffectButton7. A following section makes four, and after the final test it stays at three.
    QCOMPARE(visibleButtons(&menu).size(), expectedVisible);
}

void TestMenuWindow::missingMarkReportsAndStops_data() {
    QTest::addColumn<Section>("section");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("nextRevealed");
    QTest::addColumn<QString>("picture");
    // The order of work differs by section: the introduction reveals the next button before it
    // loads its mark, so the button is there in spite of the error. In the theory and the task the
    // failed load comes first and the button stays hidden.
    QTest::newRow("introduction reveals first")
        << Section::Introduction << QStringLiteral("EffectButton2") << true
        << QStringLiteral("vv3.bmp");
    QTest::newRow("theory stops") << Section::Theory << QStringLiteral("EffectButton3") << false
                                  << QStringLiteral("z2.3.bmp");
    QTest::newRow("task stops") << Section::Task << QStringLiteral("EffectButton5") << false
                                << QStringLiteral("z4.3.bmp");
}

// Runs in a folder without pictures, where loading the mark must fail. completeSection() then
// returns false, raises one error that names the picture, and leaves the button's enter picture as
// it was.
void TestMenuWindow::missingMarkReportsAndStops() {
    QFETCH(Section, section);
    QFETCH(QString, next);
    QFETCH(bool, nextRevealed);
    QFETCH(QString, picture);
    WorkingFolder folder(false);
    MessageRecorder messages;
    Course course;
    messages.clear(); // the theory's first picture is missing too, at start-up
    MenuWindow& menu = course.menu();
    registerWith(menu, QString(), QString(), QString());
    const QImage enterBefore = menu.sectionButton(section)->enterImage().toImage();

    QVERIFY(!menu.completeSection(section));
    QCOMPARE(messages.messages().size(), 1);
    QCOMPARE(messages.messages()[0].kind, MessageRecorder::Kind::Error);
    QVERIFY2(messages.messages()[0].text.contains(picture), qPrintable(messages.texts()[0]));
    QCOMPARE(control(&menu, next.toLatin1().constData())->isVisible(), nextRevealed);
    QCOMPARE(menu.sectionButton(section)->enterImage().toImage(), enterBefore);
}

void TestMenuWindow::sectionButtonsAskForTheirSection() {
    WorkingFolder folder;
    // The menu alone: in the course, the bench and the final test would open modally.
    StudentRecord record;
    ResultsFile results(record);
    MenuWindow menu(record, results);
    // No Course is there to show the window, so the test does it.
    menu.show();
    registerWith(menu, QString(), QString(), QString());
    // Completing sections 0 to 3 reveals buttons 2 to 5; the first is on view since registration.
    // All five can then be clicked.
    for (int i = 0; i < 4; ++i)
        menu.completeSection(Section(i));
    // Set up after the sections are completed, so it counts only the requests that the clicks
    // below make.
    QSignalSpy asked(&menu, &MenuWindow::sectionRequested);
    for (int i = 1; i <= 5; ++i)
        click(&menu, ("EffectButton" + QByteArray::number(i)).constData());
    QCOMPARE(asked.size(), 5);
    // Button 1 asks for Section(0) and button 5 for Section(4), in the order clicked.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(asked[i][0].value<Section>(), Section(i));
}

// Gives one section two handlers, the first of which throws. The error must turn into a message,
// the second handler must still run, and the handler of another section must stay out of it until
// its own button is clicked.
void TestMenuWindow::sectionHandlersAreGuardedEach() {
    WorkingFolder folder;
    MessageRecorder messages;
    Course course;
    MenuWindow& menu = course.menu();
    registerWith(menu, QString(), QString(), QString());
    // Reveals the theory button, which is clicked below.
    menu.completeSection(Section::Introduction);
    QStringList ran;
    course.onSectionRequested(Section::Theory, [&] {
        ran << QStringLiteral("failing");
        throw platform::Error(platform::ErrorKind::FileNotFound, QStringLiteral("/lab/Tst.htm"),
                              QStringLiteral("no such file"));
    });
    course.onSectionRequested(Section::Theory, [&] { ran << QStringLiteral("next"); });
    course.onSectionRequested(Section::Introduction, [&] { ran << QStringLiteral("other"); });

    click(&menu, "EffectButton2");
    // Handlers of one section run in the order they were added.
    QCOMPARE(ran, (QStringList{"failing", "next"}));
    QCOMPARE(messages.texts(), QStringList{platform::errorText(platform::ErrorKind::FileNotFound,
                                                               QStringLiteral("/lab/Tst.htm"))});
    QCOMPARE(messages.messages()[0].kind, MessageRecorder::Kind::Error);
    // The menu goes on as before.
    click(&menu, "EffectButton1");
    QCOMPARE(ran, (QStringList{"failing", "next", "other"}));
    // Still the one message from the first click: the second click raised none.
    QCOMPARE(messages.messages().size(), 1);
}

// Fills the record from two sides, the names through the menu and the count through the course,
// and writes it with the course's results object. The file shows both only if all three work on
// the same record: three names, six zero page counters, 1 start and 0 right answers.
void TestMenuWindow::courseResultsAreTheMenus() {
    WorkingFolder folder;
    Course course;
    registerWith(course.menu(), QStringLiteral("Ли"), QStringLiteral("Ян"), QStringLiteral("Г"));
    course.record().testStarts.countUp();
    QVERIFY(course.results().appendResults().renamed);
    QCOMPARE(
        fileBytes(folder.path(QStringLiteral("Test.exe"))),
        QByteArray("\xCB\xE8\r\n\xDF\xED\r\n\xC3\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n"));
}

void TestMenuWindow::exitEndsTheProgram_data() {
    QTest::addColumn<bool>("byExitButton");
    QTest::newRow("exit button") << true;
    QTest::newRow("close box") << false;
}

// Runs a real event loop and ends it either by the exit button or by closing the window. Both ways
// must make exec() return 0 and leave the menu hidden.
void TestMenuWindow::exitEndsTheProgram() {
    QFETCH(bool, byExitButton);
    WorkingFolder folder;
    Course course;
    MenuWindow& menu = course.menu();
    registerWith(menu, QString(), QString(), QString());
    // Another window of the program still open does not keep it running.
    QWidget other;
    other.show();
    bool ended = false;
    // The closing is put off until the loop runs, because a quit asked for before exec() has no
    // effect on it.
    QTimer::singleShot(0, &menu, [&] {
        if (byExitButton)
            click(&menu, "EffectButton7");
        else
            menu.close();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If nothing ends the loop within five seconds, it leaves with code 1, and the test fails
    // instead of hanging.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(5000);
    ended = QCoreApplication::exec() == 0;
    QVERIFY(ended);
    QVERIFY(!menu.isVisible());
}

QTEST_MAIN(TestMenuWindow)
#include "tst_menuwindow.moc"
