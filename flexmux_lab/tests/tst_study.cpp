/*
 * Drives the real course windows through simulated clicks and checks what the theory and
 * introduction windows then show: panels, buttons, pictures, page paths and error messages. Each
 * test makes a fresh working folder first and then a Course inside it, because the theory loads
 * its first picture while the course is being constructed. Controls are found by designer name, so
 * those names are part of what is tested. Expected pictures are read back from the working folder
 * and compared pixel by pixel, and expected pages are compared by path. Theory steps run from 1 to
 * 13; steps 3, 11 and 13 open question sheets 1, 2 and 3 on the first arrival and show a display
 * of their own on later ones.
 */
#include "platform/effectbutton.h"
#include "platform/messagerecorder.h"
#include "platform/pageview.h"
#include "platform/paths.h"
#include "platform/testing/lookup.h"
#include "platform/testing/workingfolder.h"
#include "sheets/sectionsheet.h"
#include "sheets/sheetkeys.h"
#include "shell/course.h"
#include "shell/menuwindow.h"
#include "study/introwindow.h"
#include "study/theorywindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using platform::EffectButton;
using platform::MessageRecorder;
using platform::PageView;
using platform::testing::click;
using platform::testing::control;
using Section = MenuWindow::Section;

namespace {

// A working directory of its own, holding what the theory reads from there: its pictures and
// its pages (or a part of them).
class WorkingFolder : public platform::testing::WorkingFolder {
public:
    // Both parts are copied by default; a test passes false to leave one out and see how the
    // course copes. The source is the folder of the test program, so the application object must
    // already exist when this runs.
    explicit WorkingFolder(bool pictures = true, bool pages = true) {
        const QString data = QCoreApplication::applicationDirPath();
        if (pictures)
            copyIn(data + QStringLiteral("/Рисунки"), QStringLiteral("Рисунки"));
        if (pages)
            copyIn(data + QStringLiteral("/html"), QStringLiteral("html"));
    }
};

// The theory's buttons by designer name: tabs 1 to 4, next, back, menu.
const QStringList ButtonNames{"EffectButton10", "EffectButton7", "EffectButton8", "EffectButton9",
                              "EffectButton3",  "EffectButton2", "EffectButton1"};

// Lists the shown buttons in the order of ButtonNames, so a caller can compare with a literal list
// written in that order or sort both sides. isVisibleTo asks whether a button would show if the
// theory were shown, which makes this usable before the window is opened.
QStringList visibleButtons(QWidget* theory) {
    QStringList names;
    for (const QString& name : ButtonNames)
        if (control(theory, name.toLatin1().constData())->isVisibleTo(theory))
            names << name;
    return names;
}

// Can return more than one name: at creation Panel1 and Panel2 are both shown and Panel1 covers
// Panel2. After a step has been displayed the tests expect exactly one.
QStringList panelsOnView(QWidget* theory) {
    QStringList names;
    for (const char* name : {"Panel1", "Panel2", "Panel3", "Panel4"})
        if (control(theory, name)->isVisibleTo(theory))
            names << QString::fromLatin1(name);
    return names;
}

// The picture and browser of a panel.
struct PanelParts {
    // Null for a panel that has no picture; callers must test it before looking the control up.
    const char* picture;
    const char* browser;
};

PanelParts partsOf(const QString& panel) {
    if (panel == u"Panel1")
        return {nullptr, "WebBrowser2"};
    if (panel == u"Panel2")
        return {"Image1", "WebBrowser3"};
    if (panel == u"Panel3")
        return {"Image2", "WebBrowser4"};
    // Anything that is not one of the first three names is taken as Panel4, so a misspelt panel
    // name would be checked against Panel4's browser.
    return {nullptr, "WebBrowser1"};
}

// Exact comparison of a displayed pixmap with a picture file, both decoded in this process.
bool samePicture(const QPixmap& shown, const QString& file) {
    const QImage expected(file);
    // The null check comes first because two null images compare equal: without it a missing file
    // and an empty label would pass as the same picture. Both sides are brought to one pixel
    // format since images in different formats are never equal.
    return !expected.isNull() && shown.toImage().convertToFormat(QImage::Format_RGB32) ==
                                     expected.convertToFormat(QImage::Format_RGB32);
}

// The literals hold Cyrillic folder names, so they must be read as UTF-8 before the Windows-style
// path is turned into one in the working folder.
QString working(const char* windowsPath) {
    return platform::workingPath(QString::fromUtf8(windowsPath));
}

// Ticks the right answers of a sheet page, checks it and goes on (to page 2, or back to the
// theory).
void passPage(SectionSheet& sheet, int page) {
    const SheetTable& table = sheets::sheetTable(sheet.number());
    // Questions are numbered from 1 across both pages, five to a page: page 1 gives q = 1 to 5,
    // page 2 gives (2 - 1) * 5 + 1 = 6 to 10.
    for (int q = (page - 1) * 5 + 1; q <= page * 5; ++q) {
        // The question table counts from 0 and q from 1, hence q - 1. answerBox turns the question
        // and its right answer into the number at the end of the check box's name.
        const int box = sheets::answerBox(q, table.questions[size_t(q - 1)].right);
        click(&sheet, ("CheckBox" + QByteArray::number(box)).constData());
    }
    click(&sheet, page == 1 ? table.check1.name : table.check2.name);
    // Moving on comes after the check. On page 2 this is the button that closes the sheet and
    // returns to the theory, so the sheet must not be expected on screen afterwards.
    click(&sheet, page == 1 ? table.forward1.name : table.back2.name);
}

// The order is fixed: page 2 is reached through page 1's forward button. The sheet must already be
// open at page 1.
void passSheet(SectionSheet& sheet) {
    passPage(sheet, 1);
    passPage(sheet, 2);
}

// The course with the theory opened from the menu.
struct OpenTheory {
    OpenTheory() {
        // The menu's theory button is revealed by completing the introduction, so it is shown by
        // hand here to skip that part of the course.
        course.menu().sectionButton(Section::Theory)->show();
        click(&course.menu(), "EffectButton2");
    }
    // Presses are real clicks on the named button, so each one starts from the step the previous
    // one reached. With times = 0 nothing is pressed, which the sheet tests use when one step is
    // all there is.
    void press(const char* name, int times = 1) {
        for (int i = 0; i < times; ++i)
            click(&theory, name);
    }
    // The member order matters: members are constructed top to bottom, so the folder is ready
    // before the course loads its first picture, and the reference is bound once the course
    // exists. Destruction runs the other way, so the course goes before its folder.
    WorkingFolder folder;
    Course course;
    TheoryWindow& theory = course.theory();
};

} // namespace

// Qt Test runs the private slots as tests in the order declared. A slot whose name ends in _data
// fills the table for the test of the same name, which then runs once per row with a new folder
// and a new course.
class TestStudy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theoryAtCreation();
    void stepTable_data();
    void stepTable();
    void arrowsStopAtTheEnds();
    void tabsJump_data();
    void tabsJump();
    void sheetStepsFirstAndLaterArrivals_data();
    void sheetStepsFirstAndLaterArrivals();
    void returnsFromTheSheets_data();
    void returnsFromTheSheets();
    void pathAfterTheReturnFromSheet3();
    void menuButtonCompletesTheTheory();
    void closeBoxOnlyHidesTheTheory();
    void pictureThatCannotBeLoadedStopsTheDisplay();
    void anotherWorkingDirectory();
    void brokenSchemeFailsAtCreation_data();
    void brokenSchemeFailsAtCreation();
    void onlyPicturesInTheWorkingDirectory();

    void introduction();
    void introductionTabs_data();
    void introductionTabs();
    void introductionMenuButtonCompletes();
    void introductionCloseBoxRevealsNothing();

private:
    MessageRecorder m_unread;
};

void TestStudy::theoryAtCreation() {
    WorkingFolder folder;
    // Made before the course so that a message raised during construction is caught too.
    MessageRecorder messages;
    Course course;
    TheoryWindow& theory = course.theory();
    QVERIFY(messages.messages().isEmpty());
    QCOMPARE(theory.objectName(), QStringLiteral("TheoryWindow"));
    QCOMPARE(theory.windowTitle(), QStringLiteral("Теория"));
    // The course creates its windows up front but leaves them hidden until they are opened.
    QVERIFY(!theory.isVisible());
    QVERIFY(!theory.testAttribute(Qt::WA_WState_Created)); // no native window at start-up
    QCOMPARE(theory.theoryStep(), 1);
    for (int s = 1; s <= 3; ++s)
        QCOMPARE(theory.sheetVisits(s), 0);
    QCOMPARE(visibleButtons(&theory), (QStringList{"EffectButton10", "EffectButton3"}));
    // The general parameters in front of the structure scheme.
    QCOMPARE(panelsOnView(&theory), (QStringList{"Panel1", "Panel2"}));
    QWidget* general = control(&theory, "Panel1");
    // Widgets later in the parent's child list are drawn over earlier ones, so a higher index
    // means Panel1 lies in front of Panel2 although both count as visible.
    QVERIFY(general->parentWidget()->children().indexOf(general) >
            general->parentWidget()->children().indexOf(control(&theory, "Panel2")));
    // The page viewers are made at the first opening, which shows the general page.
    theory.openTheory();
    // Looked up after openTheory because the viewer does not exist before it.
    auto* har = control<PageView>(&theory, "WebBrowser2");
    QVERIFY(har->isVisible());
    // The general page comes from the program's folder, unlike the pages of the later steps, which
    // are read from the working folder.
    QCOMPARE(har->currentPath(), platform::programFolder() + QStringLiteral("html") +
                                     QDir::separator() + QStringLiteral("har.htm"));
    QVERIFY(!har->showsErrorPage());

    struct Place {
        const char* name;
        QRect rect;
    };
    // Positions are relative to each control's parent. The picture and browser of Panel2 and
    // Panel3 share the panel's height: the picture takes rows 0 to 400 and the strip starts at 400
    // with height 121, ending at 521, so they overlap by one row.
    const Place places[] = {
        {"Image3", {0, 0, 801, 553}},          {"EffectButton10", {0, 8, 177, 17}},
        {"EffectButton7", {184, 8, 177, 17}},  {"EffectButton8", {368, 8, 177, 17}},
        {"EffectButton9", {552, 8, 177, 17}},  {"EffectButton3", {736, 96, 49, 49}},
        {"EffectButton2", {736, 152, 49, 49}}, {"EffectButton1", {712, 464, 89, 33}},
        {"Panel1", {0, 32, 721, 521}},         {"Panel2", {0, 32, 721, 521}},
        {"Panel3", {0, 32, 721, 521}},         {"Panel4", {0, 32, 721, 521}},
        {"WebBrowser2", {0, 0, 721, 521}},     {"Image1", {0, 0, 721, 401}},
        {"WebBrowser3", {0, 400, 721, 121}},   {"Image2", {0, 0, 721, 401}},
        {"WebBrowser4", {0, 400, 721, 121}},   {"WebBrowser1", {0, 0, 721, 521}},
    };
    for (const Place& p : places)
        QCOMPARE(control(&theory, p.name)->geometry(), p.rect);
    for (const QString& name : ButtonNames)
        QVERIFY(!control(&theory, name.toLatin1().constData())->accessibleName().isEmpty());
    // Opening a theory that is already open must be harmless and leave it maximized.
    theory.openTheory();
    QVERIFY(theory.windowState() & Qt::WindowMaximized);
}

void TestStudy::stepTable_data() {
    // From the theory as created; at the sheet steps the later arrival's display.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("page"); // empty: the panel's page not navigated by the step
    QTest::addColumn<QStringList>("buttons");
    const QString t1 = "EffectButton10", t2 = "EffectButton7", t3 = "EffectButton8",
                  t4 = "EffectButton9", next = "EffectButton3", back = "EffectButton2",
                  menu = "EffectButton1";
    QTest::newRow("1") << 1 << "Panel1" << QString() << QString() << QStringList{t1, next};
    QTest::newRow("2") << 2 << "Panel2"
                       << "\\Рисунки\\r1.jpg"
                       << "\\HTML\\Tst.htm" << QStringList{t1, t2, next, back};
    // Step 3 shows the picture of step 2 again but asks for no page. In this test step 2 is never
    // shown, so the strip's viewer must not have navigated at all.
    QTest::newRow("3 later") << 3 << "Panel2"
                             << "\\Рисунки\\r1.jpg" << QString() << QStringList{t1, t2, next, back};
    QTest::newRow("4") << 4 << "Panel3"
                       << "\\Рисунки\\r2.jpg"
                       << "\\HTML\\Tsdh.htm" << QStringList{t1, t3, next, back};
    // Steps 5 to 9 offer no way back: the buttons are tab 1 and next until step 10 shows back
    // again.
    QTest::newRow("5") << 5 << "Panel3"
                       << "\\Рисунки\\r3.jpg"
                       << "\\HTML\\Tpod.htm" << QStringList{t1, next};
    QTest::newRow("6") << 6 << "Panel3"
                       << "\\Рисунки\\r4.jpg"
                       << "\\HTML\\Tvin.htm" << QStringList{t1, next};
    QTest::newRow("7") << 7 << "Panel3"
                       << "\\Рисунки\\r5.jpg"
                       << "\\HTML\\Tchb.htm" << QStringList{t1, next};
    QTest::newRow("8") << 8 << "Panel3"
                       << "\\Рисунки\\r6.jpg"
                       << "\\HTML\\Tmb.htm" << QStringList{t1, next};
    QTest::newRow("9") << 9 << "Panel3"
                       << "\\Рисунки\\r7.jpg"
                       << "\\HTML\\Tats.htm" << QStringList{t1, next};
    QTest::newRow("10") << 10 << "Panel3"
                        << "\\Рисунки\\r8.jpg"
                        << "\\HTML\\Ttranz.htm" << QStringList{t1, next, back};
    QTest::newRow("11 later") << 11 << "Panel4" << QString() << "\\HTML\\24.htm"
                              << QStringList{t1, t2, next, back};
    QTest::newRow("12") << 12 << "Panel4" << QString() << "\\HTML\\24.htm"
                        << QStringList{t1, t4, next, back};
    QTest::newRow("13 later") << 13 << "Panel4" << QString() << "\\HTML\\24.htm"
                              << QStringList{t1, t2, back, menu};
}

void TestStudy::stepTable() {
    QFETCH(int, step);
    QFETCH(QString, panel);
    QFETCH(QString, picture);
    QFETCH(QString, page);
    QFETCH(QStringList, buttons);
    WorkingFolder folder;
    MessageRecorder messages;
    Course course;
    TheoryWindow& theory = course.theory();
    theory.openTheory();
    // The spy is attached after the opening and before the first step, so it counts just the sheet
    // requests that the knop calls below cause.
    QSignalSpy sheets(&theory, &TheoryWindow::sheetRequested);
    const bool sheetStep = step == 3 || step == 11 || step == 13;
    if (sheetStep) {
        theory.knop(step); // the first arrival opens the sheet
        // The sheet's number is read from the signal's first argument instead of being assumed
        // from the step. The sheet is closed unanswered, which must not send the theory on to
        // another step.
        course.sheet(sheets.at(0).at(0).toInt()).closeSheet();
    }
    theory.knop(step);
    // For a sheet step the count stays at 1 after two arrivals, which proves the second one asked
    // for no sheet. For any other step it is 0.
    QCOMPARE(sheets.size(), sheetStep ? 1 : 0);
    QVERIFY2(messages.messages().isEmpty(), qPrintable(messages.texts().join(u'\n')));

    QCOMPARE(panelsOnView(&theory), QStringList{panel});
    const PanelParts parts = partsOf(panel);
    if (parts.picture)
        QVERIFY(samePicture(control<QLabel>(&theory, parts.picture)->pixmap(),
                            platform::workingPath(picture)));
    auto* browser = control<PageView>(&theory, parts.browser);
    if (!page.isEmpty()) {
        QCOMPARE(browser->currentPath(), platform::workingPath(page));
        QVERIFY2(!browser->showsErrorPage(), qPrintable(browser->currentPath()));
    } else if (step != 1) {
        // Step 1 is left out because opening the theory has already sent its viewer to the general
        // page; at the other rows without a page the viewer must be untouched.
        QCOMPARE(browser->navigationCount(), 0);
    }
    // A page strip under its picture shows its page whole.
    if (browser->height() == 121 && !page.isEmpty()) {
        // Lets pending layout work finish first, since the scroll ranges read below depend on it.
        // A maximum of 0 on both bars means the whole page fits.
        QCoreApplication::processEvents();
        QCOMPARE(browser->verticalScrollBar()->maximum(), 0);
        QCOMPARE(browser->horizontalScrollBar()->maximum(), 0);
    }
    // The rows list buttons for reading, so both lists are sorted and the comparison is about
    // which buttons show and not their order.
    std::sort(buttons.begin(), buttons.end());
    QStringList visible = visibleButtons(&theory);
    std::sort(visible.begin(), visible.end());
    QCOMPARE(visible, buttons);
    // knop shows a step; it does not move the theory there.
    QCOMPARE(theory.theoryStep(), 1);
}

void TestStudy::arrowsStopAtTheEnds() {
    OpenTheory open;
    auto* back = control<EffectButton>(&open.theory, "EffectButton2");
    auto* next = control<EffectButton>(&open.theory, "EffectButton3");
    back->click(); // hidden at step 1, and does nothing even if pressed
    QCOMPARE(open.theory.theoryStep(), 1);
    QCOMPARE(panelsOnView(&open.theory), (QStringList{"Panel1", "Panel2"}));

    click(&open.theory, "EffectButton9"); // tab 4: step 12
    next->click();                        // 13, first arrival: sheet 3
    QVERIFY(open.course.sheet(3).isVisible());
    // The sheet was opened from step 13 without changing the theory's display, so next is still on
    // view at the last step. The press that follows must neither go to a step 14 nor count as
    // another visit.
    open.course.sheet(3).closeSheet();
    next->click();
    QCOMPARE(open.theory.theoryStep(), 13);
    QCOMPARE(open.theory.sheetVisits(3), 1);
    // Back to 12 and forward again is a real second arrival at 13, so the visit count goes from 1
    // to 2. The press after that, on a hidden button, leaves it at 2.
    back->click();
    next->click(); // 13 again: the page, next hidden
    QVERIFY(!next->isVisible());
    QCOMPARE(open.theory.sheetVisits(3), 2);
    next->click();
    QCOMPARE(open.theory.theoryStep(), 13);
    QCOMPARE(open.theory.sheetVisits(3), 2);
}

void TestStudy::tabsJump_data() {
    QTest::addColumn<QByteArray>("tab");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("page");
    // The empty page means that the path is not compared for this row.
    QTest::newRow("tab 1") << QByteArray("EffectButton10") << 1 << "Panel1" << QString();
    QTest::newRow("tab 2") << QByteArray("EffectButton7") << 2 << "Panel2"
                           << "\\HTML\\Tst.htm";
    QTest::newRow("tab 3") << QByteArray("EffectButton8") << 4 << "Panel3"
                           << "\\HTML\\Tsdh.htm";
    QTest::newRow("tab 4") << QByteArray("EffectButton9") << 12 << "Panel4"
                           << "\\HTML\\24.htm";
}

void TestStudy::tabsJump() {
    QFETCH(QByteArray, tab);
    QFETCH(int, step);
    QFETCH(QString, panel);
    QFETCH(QString, page);
    OpenTheory open;
    // To step 7 the student's way: tab 3 (all tabs are there once shown) and three steps on.
    for (auto* name : {"EffectButton7", "EffectButton8", "EffectButton9"})
        control(&open.theory, name)->show();
    open.press("EffectButton8");
    // Tab 3 starts at step 4, and three presses of next give 4 + 3 = 7.
    open.press("EffectButton3", 3);
    QCOMPARE(open.theory.theoryStep(), 7);

    open.press(tab.constData());
    QCOMPARE(open.theory.theoryStep(), step);
    QCOMPARE(panelsOnView(&open.theory), QStringList{panel});
    if (!page.isEmpty())
        QCOMPARE(control<PageView>(&open.theory, partsOf(panel).browser)->currentPath(),
                 platform::workingPath(page));
    if (step == 4) {
        QVERIFY(samePicture(control<QLabel>(&open.theory, "Image2")->pixmap(),
                            working("\\Рисунки\\r2.jpg")));
        // One step further proves that the tab moved the step counter as well as the display: next
        // leads to 5, where the old position would have led to 8.
        open.press("EffectButton3");
        QCOMPARE(open.theory.theoryStep(), 5);
        QCOMPARE(control<PageView>(&open.theory, "WebBrowser4")->currentPath(),
                 working("\\HTML\\Tpod.htm"));
    }
}

void TestStudy::sheetStepsFirstAndLaterArrivals_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<QByteArray>("tab"); // the start of the topic before the sheet step
    QTest::addColumn<int>("nexts");      // steps from there to the sheet step
    QTest::addColumn<QString>("laterPanel");
    // The count is the distance from the tab's first step: 2 + 1 = 3 here, 4 + 7 = 11 for sheet 2
    // and 12 + 1 = 13 for sheet 3.
    QTest::newRow("sheet 1 at step 3") << 1 << QByteArray("EffectButton7") << 1 << "Panel2";
    QTest::newRow("sheet 2 at step 11") << 2 << QByteArray("EffectButton8") << 7 << "Panel4";
    QTest::newRow("sheet 3 at step 13") << 3 << QByteArray("EffectButton9") << 1 << "Panel4";
}

void TestStudy::sheetStepsFirstAndLaterArrivals() {
    QFETCH(int, sheet);
    QFETCH(QByteArray, tab);
    QFETCH(int, nexts);
    QFETCH(QString, laterPanel);
    OpenTheory open;
    // Apart from tab 1, the tabs are hidden at step 1, so the one needed is shown before it is
    // pressed.
    control(&open.theory, tab.constData())->show();
    open.press(tab.constData());
    // Stops one step short of the sheet, at 2, 10 or 12, so that the display can be recorded
    // before the press that opens the sheet.
    open.press("EffectButton3", nexts - 1);
    const QStringList panelBefore = panelsOnView(&open.theory);
    const QStringList buttonsBefore = visibleButtons(&open.theory);
    const QString pageBefore =
        control<PageView>(&open.theory, partsOf(panelBefore[0]).browser)->currentPath();

    open.press("EffectButton3");
    SectionSheet& shown = open.course.sheet(sheet);
    QVERIFY(shown.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&shown));
    QCOMPARE(open.theory.sheetVisits(sheet), 1);
    // The theory's display is not changed under the sheet.
    QCOMPARE(panelsOnView(&open.theory), panelBefore);
    QCOMPARE(visibleButtons(&open.theory), buttonsBefore);
    QCOMPARE(control<PageView>(&open.theory, partsOf(panelBefore[0]).browser)->currentPath(),
             pageBefore);
    // Checks the other two sheets as well: the request must open its own sheet and leave the rest
    // closed.
    for (int s = 1; s <= 3; ++s)
        QCOMPARE(open.course.sheet(s).isVisible(), s == sheet);

    // Later arrivals show the step's own display; the sheet stays closed.
    shown.closeSheet();
    // The counter already stands at the sheet step although the display did not change, so back
    // then next leaves the step and arrives a second time.
    open.press("EffectButton2");
    open.press("EffectButton3");
    QVERIFY(!shown.isVisible());
    QCOMPARE(open.theory.sheetVisits(sheet), 2);
    QCOMPARE(panelsOnView(&open.theory), QStringList{laterPanel});
    if (sheet == 1) {
        QVERIFY(samePicture(control<QLabel>(&open.theory, "Image1")->pixmap(),
                            working("\\Рисунки\\r1.jpg")));
        QCOMPARE(control<PageView>(&open.theory, "WebBrowser3")->currentPath(),
                 working("\\HTML\\Tst.htm"));
    } else {
        QCOMPARE(control<PageView>(&open.theory, "WebBrowser1")->currentPath(),
                 working("\\HTML\\24.htm"));
    }
    QVERIFY(control(&open.theory, "EffectButton7")->isVisible());
    // Step 13 is the end of the theory: there next gives way to the menu button, while steps 3 and
    // 11 keep next and hide the menu button.
    QCOMPARE(control(&open.theory, "EffectButton3")->isVisible(), sheet != 3);
    QCOMPARE(control(&open.theory, "EffectButton1")->isVisible(), sheet == 3);
}

void TestStudy::returnsFromTheSheets_data() {
    QTest::addColumn<int>("sheet");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("sheet 1") << 1 << 4 << "Panel3"
                             << "\\HTML\\Tsdh.htm"
                             << QStringList{"EffectButton10", "EffectButton7", "EffectButton8",
                                            "EffectButton3", "EffectButton2"};
    // Passing sheet 2 leads on from 11 to 12, and passing sheet 3 leads back from 13 to 12. The
    // step is the same, but after sheet 3 the menu button stands in place of next.
    QTest::newRow("sheet 2") << 2 << 12 << "Panel4"
                             << "\\HTML\\24.htm"
                             << QStringList{"EffectButton10", "EffectButton7", "EffectButton8",
                                            "EffectButton9",  "EffectButton3", "EffectButton2"};
    QTest::newRow("sheet 3") << 3 << 12 << "Panel4"
                             << "\\HTML\\24.htm"
                             << QStringList{"EffectButton10", "EffectButton7", "EffectButton8",
                                            "EffectButton9",  "EffectButton2", "EffectButton1"};
}

void TestStudy::returnsFromTheSheets() {
    QFETCH(int, sheet);
    QFETCH(int, step);
    QFETCH(QString, panel);
    QFETCH(QString, page);
    QFETCH(QStringList, buttons);
    OpenTheory open;
    MessageRecorder messages;
    // knop opens the sheet directly while the theory's counter is still at 1. The step checked
    // below is therefore set by the return from the sheet and not by stepping on from where the
    // theory was.
    open.theory.knop(theory::stepOfSheet(sheet).number);
    SectionSheet& shown = open.course.sheet(sheet);
    QVERIFY(QTest::qWaitForWindowActive(&shown));
    passSheet(shown);

    QVERIFY(!shown.isVisible());
    QVERIFY(open.theory.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&open.theory));
    QCOMPARE(open.theory.theoryStep(), step);
    QCOMPARE(panelsOnView(&open.theory), QStringList{panel});
    QCOMPARE(control<PageView>(&open.theory, partsOf(panel).browser)->currentPath(),
             platform::workingPath(page));
    if (sheet == 1)
        QVERIFY(samePicture(control<QLabel>(&open.theory, "Image2")->pixmap(),
                            working("\\Рисунки\\r2.jpg")));
    // Compared without sorting, so the rows must list the buttons in the order of ButtonNames.
    QCOMPARE(visibleButtons(&open.theory), buttons);
    // One message for each page: both checks found the answers right, and nothing else was
    // reported.
    QCOMPARE(messages.texts(), (QStringList{QStringLiteral("Верно! Нажмите Ок для продолжения."),
                                            QStringLiteral("Верно! Нажмите Ок для продолжения.")}));
}

void TestStudy::pathAfterTheReturnFromSheet3() {
    OpenTheory open;
    // First arrival at 11 opens sheet 2, and passing it puts the theory at 12. One press of next
    // then reaches 13 for the first time and opens sheet 3.
    open.theory.knop(11);
    passSheet(open.course.sheet(2));
    open.press("EffectButton3");
    passSheet(open.course.sheet(3));
    QCOMPARE(open.theory.theoryStep(), 12);
    QWidget* next = control(&open.theory, "EffectButton3");
    QVERIFY(!next->isVisible());

    open.press("EffectButton2"); // back to 11: its later arrival, next shown again
    QCOMPARE(open.theory.theoryStep(), 11);
    QCOMPARE(panelsOnView(&open.theory), QStringList{"Panel4"});
    QVERIFY(next->isVisible());
    QVERIFY(!open.course.sheet(2).isVisible());
    // Checks that the state after sheet 3 does not stick: at 12 next is now shown as usual, and at
    // 13, already visited, the page appears instead of the sheet.
    open.press("EffectButton3");
    QCOMPARE(open.theory.theoryStep(), 12);
    QVERIFY(next->isVisible());
    open.press("EffectButton3");
    QCOMPARE(open.theory.theoryStep(), 13);
    QVERIFY(!next->isVisible());
    QVERIFY(!open.course.sheet(3).isVisible());
    QCOMPARE(control<PageView>(&open.theory, "WebBrowser1")->currentPath(),
             working("\\HTML\\24.htm"));
}

void TestStudy::menuButtonCompletesTheTheory() {
    OpenTheory open;
    MenuWindow& menu = open.course.menu();
    EffectButton* own = menu.sectionButton(Section::Theory);
    // Taken before the section is completed, so that the change of the button's picture can be
    // proved below.
    const QImage before = own->enterImage().toImage();
    open.theory.knop(13);
    // Passing the last sheet is what brings the menu button on view.
    passSheet(open.course.sheet(3));
    // Started after the sheet is passed, because the two confirmations of its pages would
    // otherwise be counted.
    MessageRecorder messages;
    open.press("EffectButton1");
    QVERIFY(messages.messages().isEmpty());
    QVERIFY(!open.theory.isVisible());
    QVERIFY(menu.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    // Completion is seen in the menu in two ways: the theory's own button gets another picture,
    // and the next section's button appears.
    QVERIFY(own->enterImage().toImage() != before);
    QVERIFY(samePicture(own->enterImage(), working("\\Рисунки\\Button\\z2.3.bmp")));
    QVERIFY(menu.sectionButton(Section::Bench)->isVisible());
}

void TestStudy::closeBoxOnlyHidesTheTheory() {
    OpenTheory open;
    MenuWindow& menu = open.course.menu();
    open.press("EffectButton3"); // step 2
    const QImage mark = menu.sectionButton(Section::Theory)->enterImage().toImage();
    // Closing the window must not count as completing the section. Reopening from the menu finds
    // step 2 and its panel as they were left, with the button's picture unchanged and the bench
    // still hidden.
    open.theory.close();
    QVERIFY(!open.theory.isVisible());
    click(&menu, "EffectButton2");
    QVERIFY(open.theory.isVisible());
    QCOMPARE(open.theory.theoryStep(), 2);
    QCOMPARE(panelsOnView(&open.theory), QStringList{"Panel2"});
    QCOMPARE(menu.sectionButton(Section::Theory)->enterImage().toImage(), mark);
    QVERIFY(!menu.sectionButton(Section::Bench)->isVisible());
}

void TestStudy::pictureThatCannotBeLoadedStopsTheDisplay() {
    WorkingFolder folder;
    // Removed before the course is made. Creation needs r1.jpg, so it still succeeds, and the
    // failure waits until step 5 asks for this file.
    QVERIFY(QFile::remove(folder.path(QStringLiteral("Рисунки/r3.jpg"))));
    MessageRecorder messages;
    Course course;
    TheoryWindow& theory = course.theory();
    theory.openTheory();
    control(&theory, "EffectButton8")->show();
    click(&theory, "EffectButton8"); // step 4
    QVERIFY(messages.messages().isEmpty());

    click(&theory, "EffectButton3"); // step 5: r3.jpg
    QCOMPARE(messages.messages().size(), 1);
    QCOMPARE(messages.messages()[0].kind, MessageRecorder::Kind::Error);
    QVERIFY2(messages.texts()[0].contains(QStringLiteral("r3.jpg")),
             qPrintable(messages.texts()[0]));
    // The counter moves on although the display failed. The picture is loaded before the page is
    // asked for, so a failed load leaves both as step 4 set them, and the next press leads to 6.
    QCOMPARE(theory.theoryStep(), 5);
    // The page of step 4 is still there, r2 still drawn.
    QCOMPARE(control<PageView>(&theory, "WebBrowser4")->currentPath(), working("\\HTML\\Tsdh.htm"));
    QVERIFY(
        samePicture(control<QLabel>(&theory, "Image2")->pixmap(), working("\\Рисунки\\r2.jpg")));
    // Step 6 goes on as usual.
    click(&theory, "EffectButton3");
    QCOMPARE(messages.messages().size(), 1);
    QCOMPARE(control<PageView>(&theory, "WebBrowser4")->currentPath(), working("\\HTML\\Tvin.htm"));
}

void TestStudy::anotherWorkingDirectory() {
    // Neither pictures nor pages are there, so the load at creation fails.
    WorkingFolder empty(false, false);
    MessageRecorder messages;
    Course course;
    TheoryWindow& theory = course.theory();
    QCOMPARE(messages.messages().size(), 1);
    QCOMPARE(messages.messages()[0].kind, MessageRecorder::Kind::Error);
    QVERIFY2(messages.texts()[0].contains(QStringLiteral("r1.jpg")),
             qPrintable(messages.texts()[0]));
    // Set-up stopped at the picture: the buttons as designed, and the page not asked for,
    // not even at the first opening.
    QCOMPARE(visibleButtons(&theory), ButtonNames);
    QCOMPARE(theory.theoryStep(), 1);
    QCOMPARE(theory.sheetVisits(1), 0);
    theory.openTheory();
    QCOMPARE(control<PageView>(&theory, "WebBrowser2")->navigationCount(), 0);
    // The rest of the course was made all the same.
    QVERIFY(course.menu().isVisible());
    QCOMPARE(course.sheet(3).windowTitle(), sheets::sheetTable(3).caption);
}

void TestStudy::brokenSchemeFailsAtCreation_data() {
    // The first bytes of the real file kept, or other bytes in its place.
    QTest::addColumn<int>("kept");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fails");
    // A kept count above 0 takes the place of the bytes column, which is why that column is empty
    // in such rows.
    QTest::newRow("header cut short") << 120 << QByteArray() << true;
    QTest::newRow("not a picture") << 0 << QByteArray("<html>r1</html>") << true;
    QTest::newRow("one blank") << 0 << QByteArray(" ") << true;
    // The bytes here are a mark for the test and are never written: it saves a real PNG under the
    // .jpg name. The load is expected to succeed in spite of the suffix.
    QTest::newRow("a PNG under the name") << 0 << QByteArray("png") << false;
    // The decoder shows a picture cut short as far as it goes, and so does step 2.
    QTest::newRow("picture cut short") << 50000 << QByteArray() << false;
}

void TestStudy::brokenSchemeFailsAtCreation() {
    QFETCH(int, kept);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fails);
    WorkingFolder folder;
    const QString path = folder.path(QStringLiteral("Рисунки/r1.jpg"));
    if (bytes == "png") {
        QImage picture(721, 401, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // The format is named outright because Qt would otherwise choose JPEG from the file's
        // suffix.
        QVERIFY(picture.save(path, "PNG"));
    } else {
        QFile scheme(path);
        QVERIFY(scheme.open(QIODevice::ReadOnly));
        // The leading bytes are read before the file is opened again for writing, as that
        // truncates it. The QFile's scope ends before the course is made, so the new content is
        // flushed and closed when the picture is loaded.
        if (kept > 0)
            bytes = scheme.read(kept);
        scheme.close();
        QVERIFY(scheme.open(QIODevice::WriteOnly | QIODevice::Truncate));
        scheme.write(bytes);
    }

    MessageRecorder messages;
    Course course;
    if (fails) {
        QCOMPARE(messages.messages().size(), 1);
        QCOMPARE(messages.messages()[0].kind, MessageRecorder::Kind::Error);
        QVERIFY2(messages.texts()[0].contains(QStringLiteral("r1.jpg")),
                 qPrintable(messages.texts()[0]));
    } else {
        QVERIFY2(messages.messages().isEmpty(), qPrintable(messages.texts().join(u'\n')));
    }
    // The page viewers are made at the first opening; the general page was asked for at
    // creation only when the picture loaded.
    course.theory().openTheory();
    auto* har = control<PageView>(&course.theory(), "WebBrowser2");
    if (fails) {
        QCOMPARE(har->navigationCount(), 0);
        return;
    }
    // Exactly one request, however the work is divided between creation and opening: the page
    // wanted at creation is passed to the viewer once it exists.
    QCOMPARE(har->navigationCount(), 1);
    // Step 2 loads the same file and shows it.
    course.theory().knop(2);
    QVERIFY(messages.messages().isEmpty());
    QVERIFY(!control<QLabel>(&course.theory(), "Image1")->pixmap().isNull());
}

void TestStudy::onlyPicturesInTheWorkingDirectory() {
    // Separates the two sources: the general page is found beside the program, while the page of
    // step 2 is looked for in a working folder that has no pages.
    WorkingFolder pictures(true, false);
    MessageRecorder messages;
    Course course;
    TheoryWindow& theory = course.theory();
    theory.openTheory();
    QVERIFY(messages.messages().isEmpty());
    auto* har = control<PageView>(&theory, "WebBrowser2");
    QVERIFY(!har->showsErrorPage()); // beside the program
    click(&theory, "EffectButton3");
    auto* strip = control<PageView>(&theory, "WebBrowser3");
    QCOMPARE(strip->currentPath(), working("\\HTML\\Tst.htm"));
    // A missing page is reported inside the viewer and keeps the path that was asked for. It
    // raises no message and does not stop the step, unlike a missing picture.
    QVERIFY(strip->showsErrorPage());
    QVERIFY(
        samePicture(control<QLabel>(&theory, "Image1")->pixmap(), working("\\Рисунки\\r1.jpg")));
    QVERIFY(messages.messages().isEmpty());
}

void TestStudy::introduction() {
    WorkingFolder folder;
    Course course;
    IntroWindow& intro = course.intro();
    QCOMPARE(intro.objectName(), QStringLiteral("IntroWindow"));
    QCOMPARE(intro.windowTitle(), QStringLiteral("Введение"));
    QVERIFY(!intro.isVisible());
    QVERIFY(!control(&intro, "EffectButton3")->isVisibleTo(&intro));
    struct Place {
        const char* name;
        QRect rect;
    };
    const Place places[] = {
        {"Image1", {0, 0, 825, 569}},         {"EffectButton4", {24, 8, 145, 25}},
        {"EffectButton1", {176, 8, 145, 25}}, {"EffectButton2", {328, 8, 305, 25}},
        {"EffectButton5", {640, 8, 153, 25}}, {"EffectButton3", {704, 512, 89, 33}},
    };
    for (const Place& p : places)
        QCOMPARE(control(&intro, p.name)->geometry(), p.rect);
    for (const char* name :
         {"EffectButton1", "EffectButton2", "EffectButton3", "EffectButton4", "EffectButton5"})
        QVERIFY(!control(&intro, name)->accessibleName().isEmpty());

    // Shown by hand so that the click does not depend on how the menu starts out.
    course.menu().sectionButton(Section::Introduction)->show();
    click(&course.menu(), "EffectButton1");
    QVERIFY(intro.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&intro));
    QCOMPARE(intro.frameGeometry().topLeft(), QPoint(0, 0));
    QVERIFY(course.menu().isVisible()); // beside the menu, not over a blocked one
    // The viewer is made at the first opening, over the background.
    auto* browser = control<PageView>(&intro, "WebBrowser1");
    QCOMPARE(browser->geometry(), QRect(24, 40, 777, 465));
    QVERIFY(browser->isVisible());
    // The deepest child at the viewer's centre, (412, 272), must be the viewer's own surface. Were
    // the background picture on top, it would be found there instead.
    QCOMPARE(intro.childAt(browser->geometry().center()), browser->viewport());
    QCOMPARE(browser->currentPath(), platform::programPath(QStringLiteral("html\\Vved1.htm")));
    QVERIFY(!browser->showsErrorPage());
}

void TestStudy::introductionTabs_data() {
    QTest::addColumn<QByteArray>("tab");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("offersMenu");
    QTest::newRow("tab 1") << QByteArray("EffectButton4") << "html\\Vved1.htm" << false;
    QTest::newRow("tab 2") << QByteArray("EffectButton1") << "html\\Vved2.htm" << false;
    QTest::newRow("tab 3") << QByteArray("EffectButton2") << "html\\Vved.htm" << false;
    // The last tab is the one that brings up the menu button, and with it the way to complete the
    // introduction.
    QTest::newRow("tab 4") << QByteArray("EffectButton5") << "html\\Sertif.htm" << true;
}

void TestStudy::introductionTabs() {
    QFETCH(QByteArray, tab);
    QFETCH(QString, page);
    QFETCH(bool, offersMenu);
    WorkingFolder folder;
    Course course;
    IntroWindow& intro = course.intro();
    intro.openIntro();
    click(&intro, tab.constData());
    auto* browser = control<PageView>(&intro, "WebBrowser1");
    QCOMPARE(browser->currentPath(), platform::programPath(page));
    QVERIFY(!browser->showsErrorPage());
    QCOMPARE(control(&intro, "EffectButton3")->isVisible(), offersMenu);
    // The menu button, once offered, stays; every opening starts on tab 1's page.
    intro.close();
    intro.openIntro();
    QCOMPARE(browser->currentPath(), platform::programPath(QStringLiteral("html\\Vved1.htm")));
    QCOMPARE(control(&intro, "EffectButton3")->isVisible(), offersMenu);
}

void TestStudy::introductionMenuButtonCompletes() {
    WorkingFolder folder;
    MessageRecorder messages;
    Course course;
    MenuWindow& menu = course.menu();
    IntroWindow& intro = course.intro();
    EffectButton* own = menu.sectionButton(Section::Introduction);
    own->show();
    click(&menu, "EffectButton1");
    // Needed first, since the menu button is hidden until this tab has been opened.
    click(&intro, "EffectButton5");
    click(&intro, "EffectButton3");
    QVERIFY(messages.messages().isEmpty());
    QVERIFY(!intro.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    // Completing the introduction reveals the theory in the menu and changes the introduction's
    // own picture there.
    QVERIFY(menu.sectionButton(Section::Theory)->isVisible());
    QVERIFY(samePicture(own->enterImage(), working("\\Рисунки\\Button\\vv3.bmp")));
}

void TestStudy::introductionCloseBoxRevealsNothing() {
    WorkingFolder folder;
    Course course;
    MenuWindow& menu = course.menu();
    IntroWindow& intro = course.intro();
    EffectButton* own = menu.sectionButton(Section::Introduction);
    own->show();
    const QImage mark = own->enterImage().toImage();
    click(&menu, "EffectButton1");
    // The menu button is brought on view but not pressed: offering it must not be enough to
    // complete the section when the window is then closed.
    click(&intro, "EffectButton5");
    QVERIFY(intro.close());
    QVERIFY(!intro.isVisible());
    QVERIFY(!menu.sectionButton(Section::Theory)->isVisible());
    QCOMPARE(own->enterImage().toImage(), mark);
    click(&menu, "EffectButton1");
    QVERIFY(intro.isVisible());
    // Reopening starts again at the first tab's page, although the fourth was on view when the
    // window closed.
    QCOMPARE(control<PageView>(&intro, "WebBrowser1")->currentPath(),
             platform::programPath(QStringLiteral("html\\Vved1.htm")));
}

// Supplies main with an application object, which the widgets and the folder lookup need. The
// generated file below is included here because a class with Q_OBJECT is declared in this source
// file and not in a header.
QTEST_MAIN(TestStudy)
#include "tst_study.moc"
