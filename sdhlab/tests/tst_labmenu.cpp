/*
 * Checks the lab's menu window, and the guide and appearance windows that go with it, by building
 * a real Lab and clicking its buttons as a user would. Every test makes its own Lab, so button
 * states, the loaded page and window visibility start afresh each time. Functions ending in _data
 * fill a table of rows, and Qt Test runs the function of the same name once per row. Tests that
 * depend on the instructions page set up a working folder before making the Lab, because the page
 * is settled from the folder of that moment. Tests that raise a modal dialog set a ModalWatch
 * first, since the dialog holds the calling code until something closes it.
 */
#include "platform/messagerecorder.h"
#include "platform/pageview.h"
#include "platform/storedpicture.h"
#include "platform/testing/files.h"
#include "platform/testing/lookup.h"
#include "platform/testing/modal.h"
#include "platform/testing/workingfolder.h"
#include "shell/appearancewindow.h"
#include "shell/guidewindow.h"
#include "shell/lab.h"
#include "shell/labmenuwindow.h"

#include <functional>
#include <map>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <source_location>

using platform::testing::BlockWatch;
using platform::testing::control;
using platform::testing::ModalWatch;
using platform::testing::WorkingFolder;
using platform::testing::writeFile;

namespace {

// The default argument is evaluated where button is called, so the location passed on to control
// is the line of the test and not this helper.
QPushButton* button(LabMenuWindow& menu, const char* name,
                    const std::source_location& where = std::source_location::current()) {
    return control<QPushButton>(menu, name, where);
}

// Hidden windows are found too, since topLevelWidgets lists them whether shown or not. A result of
// exactly one is how the tests prove that opening a window again reuses it.
QList<QWidget*> windowsNamed(const char* name) {
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name))
            found << w;
    return found;
}

} // namespace

// Qt Test finds the private slots by name through the meta-object, so a _data slot must keep the
// exact name of its test plus the suffix.
class TestLabMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuWindowAsDesigned();
    void buttonsAtTheirPlaces_data();
    void buttonsAtTheirPlaces();
    void variantLabelLiesBeneathThePicture();

    void gateMovesOnlyByItsCalls_data();
    void gateMovesOnlyByItsCalls();
    void gatedButtonsLookDisabled();
    void stageButtonsHandOverTheMenu();

    void instructionsOpenOneWindowAndKeepItsPage();
    void missingPageStillShowsTheMenu();
    void instructionsPageIsTheOneOfTheStart();
    void resizeRules_data();
    void resizeRules();
    void firstShowingFollowsTheFrame_data();
    void firstShowingFollowsTheFrame();
    void appearanceWindow();

    void closingTheMenuEndsTheProgram_data();
    void closingTheMenuEndsTheProgram();

private:
    // Made with the test object, hence before the first Lab. The gate, stage and missing-page
    // tests end by requiring its list to be empty.
    platform::MessageRecorder m_messages;
};

void TestLabMenu::menuWindowAsDesigned() {
    // Read before the Lab exists, so that the comparison below shows whether building the Lab
    // changed it.
    const QString title = QCoreApplication::applicationName();
    Lab lab;
    LabMenuWindow& menu = lab.menu();
    QCOMPARE(QCoreApplication::applicationName(), title); // no title of its own
    QVERIFY(menu.isVisible());
    QCOMPARE(menu.objectName(), QStringLiteral("LabMenuWindow"));
    QCOMPARE(menu.windowTitle(),
             QStringLiteral("Лабораторная работа \"Изучение мультиплексора 1641SM\""));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(menu.minimumSize(), QSize(863, 697));
    QCOMPARE(menu.maximumSize(), QSize(863, 697));
    QCOMPARE(menu.size(), QSize(863, 697));
    const Qt::WindowFlags flags = menu.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Centred on the desktop, give or take the frame's thickness.
    const QPoint offset = menu.frameGeometry().center() -
                          QGuiApplication::primaryScreen()->availableGeometry().center();
    // The Manhattan length adds both distances: an offset of (2, -2) gives 4 and passes, (3, 2)
    // gives 5 and fails.
    QVERIFY2(offset.manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));

    auto* rack = control<platform::StoredPicture>(menu, "RackPicture");
    QVERIFY(rack);
    QCOMPARE(rack->geometry(), QRect(8, 8, 513, 681));
    // The photograph is stored stretched to its place, and shown as it is stored.
    const QImage& stored = rack->image();
    QCOMPARE(stored.size(), QSize(513, 681));
    // QImage treats images of different formats as unequal, so both sides are brought to RGB32
    // first. Any scaling or shift by the widget would then show up as differing pixels.
    const QImage shown = rack->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = stored.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, expected);

    // The space ending the first caption is part of the expected text.
    const struct {
        const char* name;
        const char* text;
        QPoint place;
    } titles[] = {{"TitleLabel1", "Лабораторная работа ", {609, 48}},
                  {"TitleLabel2", "\"Изучение мультиплексора 1641SM\"", {544, 80}}};
    for (const auto& t : titles) {
        auto* label = control<QLabel>(menu, t.name);
        QVERIFY2(label, t.name);
        QCOMPARE(label->text(), QString::fromUtf8(t.text));
        QCOMPARE(label->pos(), t.place);
        // Drawn in the face the system draws for Arial (Arial, or what stands in for it).
        const QFontInfo used(label->font());
        // Both sides go through QFontInfo, which reports the font really used, so the check holds
        // on a system that substitutes another face for Arial.
        QCOMPARE(used.family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
        QCOMPARE(used.pixelSize(), 18);
        // Whole, and no further right than the button column beneath it.
        QVERIFY(label->geometry().right() < 547 + 307);
        // In the check above, 547 + 307 is 854 and right() is the last pixel inside the label, so
        // 853 is the furthest allowed. A label narrower than its size hint would cut its text.
        QVERIFY(label->width() >= label->sizeHint().width());
    }
}

// Only y varies between the rows. The first four buttons are 56 apart, which leaves 6 pixels
// between buttons 50 high; the exit button stands off, 104 below the scheme button.
void TestLabMenu::buttonsAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("y");
    QTest::newRow("instructions") << "InstructionsButton"
                                  << "Методические указания" << 216;
    QTest::newRow("admission") << "AdmissionButton"
                               << "Допуск" << 272;
    QTest::newRow("emulator") << "EmulatorButton"
                              << "Эмулятор конфигуратора мультиплексора 1641 SM" << 328;
    QTest::newRow("scheme") << "SchemeButton"
                            << "Структурная схема соединений в мультиплексоре" << 384;
    QTest::newRow("exit") << "ExitButton"
                          << "Выход" << 488;
}

void TestLabMenu::buttonsAtTheirPlaces() {
    // QFETCH takes the column by the variable's name, so name and type must match the addColumn
    // calls.
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, y);
    Lab lab;
    // The name is a QString here, while the button helper takes a plain C string, so the child is
    // looked up directly.
    auto* b = lab.menu().findChild<QPushButton*>(name);
    QVERIFY(b);
    QCOMPARE(b->text(), caption);
    QCOMPARE(b->geometry(), QRect(547, y, 307, 50));
    QVERIFY(b->isVisible());
}

void TestLabMenu::variantLabelLiesBeneathThePicture() {
    Lab lab;
    LabMenuWindow& menu = lab.menu();
    auto* variant = control<QLabel>(menu, "VariantLabel");
    auto* rack = control(menu, "RackPicture");
    QVERIFY(variant && rack);
    menu.setVariantText(QStringLiteral("2"));
    QCOMPARE(variant->text(), QStringLiteral("2"));
    QCOMPARE(variant->pos(), QPoint(440, 16));
    // isVisible stays true for a widget that is merely covered by a sibling, so this alone does
    // not tell what the user sees; the checks below do.
    QVERIFY(variant->isVisible());
    // Present, but the picture is what lies on top at its place.
    QVERIFY(rack->geometry().contains(variant->geometry()));
    // childAt returns the topmost child at a point, so getting the picture proves that it covers
    // the label.
    QCOMPARE(menu.childAt(variant->geometry().center()), rack);
    // Siblings are stacked in the order of the children list, later ones on top. Creating the
    // label after the picture, or raising it, would bring it into view.
    QVERIFY(menu.children().indexOf(variant) < menu.children().indexOf(rack));
}

// Each row lists steps to run in order, then whether the emulator and scheme buttons must be
// enabled at the end. The list of others holds every known step except "admit", so it shows that
// nothing else opens the gate.
void TestLabMenu::gateMovesOnlyByItsCalls_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("emulator");
    QTest::addColumn<bool>("scheme");
    const QStringList others{"instructions", "admission", "emulator",    "scheme",
                             "variant",      "show",      "guide closed"};
    QTest::newRow("start") << QStringList() << false << false;
    QTest::newRow("not admitted, everything else") << others << false << false;
    QTest::newRow("admitted") << QStringList{"admit"} << true << false;
    // Admitting twice must give the same result as once: the emulator button opens and the scheme
    // button stays shut.
    QTest::newRow("admitted, everything but the emulator")
        << QStringList{"admit",  "admit",   "instructions", "admission",
                       "scheme", "variant", "show",         "guide closed"}
        << true << false;
    // The scheme button is opened by the click on the emulator button, which takes effect only
    // after "admit" has enabled it.
    QTest::newRow("emulator entered") << QStringList{"admit", "emulator"} << true << true;
    // The parentheses join the three lists into one value; without them each << would feed the row
    // another column. The closing "admit" shows that a later admission does not shut the scheme
    // button again.
    QTest::newRow("entered, back at the menu")
        << (QStringList{"admit", "emulator"} << others << QStringList{"admit"}) << true << true;
}

void TestLabMenu::gateMovesOnlyByItsCalls() {
    QFETCH(QStringList, steps);
    QFETCH(bool, emulator);
    QFETCH(bool, scheme);
    Lab lab;
    LabMenuWindow& menu = lab.menu();
    // Step names from the data rows lead to the actions. The lambdas hold the menu and the lab by
    // reference, so they see the state left by the steps before them.
    const std::map<QString, std::function<void()>> actions{
        {"instructions",
         [&] { QTest::mouseClick(button(menu, "InstructionsButton"), Qt::LeftButton); }},
        {"admission", [&] { QTest::mouseClick(button(menu, "AdmissionButton"), Qt::LeftButton); }},
        {"emulator", [&] { QTest::mouseClick(button(menu, "EmulatorButton"), Qt::LeftButton); }},
        {"scheme",
         [&] {
             // Once enabled, the button runs the configuration check, which tells the empty
             // configuration's first fault in its "Error!" dialog.
             const bool enabled = button(menu, "SchemeButton")->isEnabled();
             // Set before the click, because the dialog would otherwise hold the click with
             // nothing to close it. With the button disabled no dialog is expected, and acted()
             // must then be false.
             ModalWatch error(
                 QStringLiteral("PortErrorDialog"), [](QWidget* w) { w->close(); },
                 enabled ? 5000 : 0);
             QTest::mouseClick(button(menu, "SchemeButton"), Qt::LeftButton);
             QCOMPARE(error.acted(), enabled);
         }},
        {"variant", [&] { menu.setVariantText(QStringLiteral("1")); }},
        {"show", [&] { menu.showMenu(); }},
        {"guide closed", [&] { lab.guide().close(); }},
        {"admit", [&] { menu.enableEmulator(); }},
    };
    for (const QString& step : steps) {
        // A misspelt step in the data fails here with its name, where at() would throw.
        QVERIFY2(actions.count(step), qPrintable(step));
        actions.at(step)();
    }
    // Judged once, after the last step, so a row tells the final state and not those in between.
    QCOMPARE(button(menu, "EmulatorButton")->isEnabled(), emulator);
    QCOMPARE(button(menu, "SchemeButton")->isEnabled(), scheme);
    for (const char* always : {"InstructionsButton", "AdmissionButton", "ExitButton"})
        QVERIFY2(button(menu, always)->isEnabled(), always);
    QVERIFY(m_messages.messages().isEmpty());
}

void TestLabMenu::gatedButtonsLookDisabled() {
    Lab lab;
    LabMenuWindow& menu = lab.menu();
    // An enabled button drawn first: equal palettes are shared between the buttons, and a
    // disabled one must still be drawn as disabled.
    button(menu, "InstructionsButton")->grab();
    // Must be taken before enableEmulator, as the same button is drawn again afterwards for
    // comparison.
    const QImage disabled = button(menu, "EmulatorButton")->grab().toImage();
    menu.enableEmulator();
    const QImage enabled = button(menu, "EmulatorButton")->grab().toImage();
    // The darkest of the caption: grey while disabled, dark once enabled.
    auto darkest = [](const QImage& image) {
        // qGray gives 0 for black to 255 for white, so starting at 255 lets any darker pixel take
        // over.
        int least = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                least = std::min(least, qGray(image.pixel(x, y)));
        return least;
    };
    // A margin of 40 keeps small drawing differences from passing: 120 against 0 is accepted, 30
    // against 0 is not.
    QVERIFY2(darkest(disabled) > darkest(enabled) + 40,
             qPrintable(QStringLiteral("%1, %2").arg(darkest(disabled)).arg(darkest(enabled))));
}

void TestLabMenu::stageButtonsHandOverTheMenu() {
    Lab lab;
    LabMenuWindow& menu = lab.menu();
    QWidget stage; // stands in for the admission, stations and scheme windows
    QStringList seen;
    // Makes a slot for one stage. The name is copied, since it is a parameter that is gone once
    // open returns; the rest is held by reference and lives to the end of the test.
    auto open = [&](const char* what) {
        return [&, what] {
            // The stage's window is shown while the menu is still up.
            seen << QLatin1String(what) +
                        (menu.isVisible() ? QLatin1String(" over menu") : QLatin1String(" alone"));
            stage.show();
        };
    };
    connect(&menu, &LabMenuWindow::admissionRequested, &stage, open("admission"));
    connect(&menu, &LabMenuWindow::emulatorRequested, &stage, open("emulator"));
    connect(&menu, &LabMenuWindow::schemeRequested, &stage, open("scheme"));

    // The slot runs inside the click. It finds the menu still visible, and by the time the click
    // returns the menu is hidden, so the request must be emitted before the hiding.
    QTest::mouseClick(button(menu, "AdmissionButton"), Qt::LeftButton);
    QVERIFY(menu.isHidden());
    menu.showMenu();
    QVERIFY(menu.isVisible());

    // Without this the emulator button is disabled and the next click would do nothing.
    menu.enableEmulator();
    QTest::mouseClick(button(menu, "EmulatorButton"), Qt::LeftButton);
    QVERIFY(menu.isHidden());
    QVERIFY(button(menu, "SchemeButton")->isEnabled());
    menu.showMenu();

    // The configuration check runs over the menu, which stays up.
    ModalWatch error(QStringLiteral("PortErrorDialog"), [](QWidget* w) { w->close(); });
    QTest::mouseClick(button(menu, "SchemeButton"), Qt::LeftButton);
    QVERIFY2(error.ok(), qPrintable(error.failure()));
    QVERIFY(menu.isVisible());
    // The exact list also proves that each request was emitted once, and in the order of the
    // clicks.
    QCOMPARE(seen, (QStringList{"admission over menu", "emulator over menu", "scheme over menu"}));
    QVERIFY(m_messages.messages().isEmpty());
}

void TestLabMenu::instructionsOpenOneWindowAndKeepItsPage() {
    // Must come before the Lab, which looks for html/metod.htm relative to the current folder.
    WorkingFolder folder; // as if the lab were started there
    writeFile(folder.path(QStringLiteral("html/metod.htm")),
              "<html><body><p>Порядок работы</p><a href=\"part2.htm\">дальше</a></body></html>");
    writeFile(folder.path(QStringLiteral("html/part2.htm")),
              "<html><body><p>Часть 2</p></body></html>");

    Lab lab;
    LabMenuWindow& menu = lab.menu();
    auto* browser = &lab.guide().browser();
    QVERIFY(browser);
    QCOMPARE(lab.guide().objectName(), QStringLiteral("GuideWindow"));
    QCOMPARE(lab.guide().windowTitle(), QStringLiteral("Методические указания"));
    QVERIFY(lab.guide().isHidden());
    // Loaded before any click. The count is still 1 after the three clicks below, so showing the
    // guide does not load the page again.
    QCOMPARE(browser->navigationCount(), 1);
    QVERIFY(!browser->showsErrorPage());
    // Canonical paths resolve symbolic links, so a temporary folder reached through a link still
    // compares equal. Both files exist, which canonicalFilePath needs to give a path at all.
    QCOMPARE(QFileInfo(browser->currentPath()).canonicalFilePath(),
             QFileInfo(folder.path(QStringLiteral("html/metod.htm"))).canonicalFilePath());
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Порядок работы")));

    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(button(menu, "InstructionsButton"), Qt::LeftButton);
    QCOMPARE(windowsNamed("GuideWindow").size(), 1);
    QVERIFY(lab.guide().isVisible());
    QVERIFY(lab.guide().isMaximized());
    QVERIFY(menu.isVisible()); // both stay open
    QCOMPARE(browser->navigationCount(), 1);

    // A link followed inside the page is where the next opening finds it.
    Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("part2.htm")));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Часть 2")));
    // A QPointer turns null when its object is deleted, so the check after close() shows that
    // closing only hides the guide.
    QPointer<GuideWindow> guide(&lab.guide());
    guide->close();
    QVERIFY(guide && guide->isHidden());
    QVERIFY(menu.isVisible());
    QTest::mouseClick(button(menu, "InstructionsButton"), Qt::LeftButton);
    QVERIFY(guide->isVisible());
    // One load for the start page and one for the followed link; opening the guide again added
    // none.
    QCOMPARE(browser->navigationCount(), 2);
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Часть 2")));
    QCOMPARE(windowsNamed("GuideWindow").size(), 1);
}

void TestLabMenu::instructionsPageIsTheOneOfTheStart() {
    WorkingFolder start;
    writeFile(start.path(QStringLiteral("html/metod.htm")),
              "<html><body><p>Указания старта</p></body></html>");
    // The Lab has to be made between the two folders: the first is current when it starts, the
    // second by the time the button is clicked.
    Lab lab;
    // The viewer is made at the first opening; the page is still the one asked for at start.
    WorkingFolder later;
    writeFile(later.path(QStringLiteral("html/metod.htm")),
              "<html><body><p>Другая папка</p></body></html>");
    QTest::mouseClick(button(lab.menu(), "InstructionsButton"), Qt::LeftButton);
    platform::PageView& browser = lab.guide().browser();
    QVERIFY(!browser.showsErrorPage());
    QVERIFY2(browser.toPlainText().contains(QStringLiteral("Указания старта")),
             qPrintable(browser.toPlainText()));
    QCOMPARE(browser.navigationCount(), 1);
}

void TestLabMenu::missingPageStillShowsTheMenu() {
    // Left empty on purpose, so html/metod.htm does not exist.
    WorkingFolder folder;

    Lab lab;
    QVERIFY(lab.menu().isVisible());
    QTest::mouseClick(button(lab.menu(), "InstructionsButton"), Qt::LeftButton);
    QVERIFY(lab.guide().isVisible());
    auto* browser = &lab.guide().browser();
    QVERIFY(browser->showsErrorPage());
    // The file is missing, so canonicalFilePath would be empty. The paths are compared as text
    // instead, after separators and dots are put in one form.
    QCOMPARE(QDir::cleanPath(QDir::fromNativeSeparators(browser->currentPath())),
             folder.path(QStringLiteral("html/metod.htm")));
    QVERIFY(m_messages.messages().isEmpty());
}

// The outer size includes the window frame. The picture is 20 lower than that at the same width
// (500 x 300 gives 500 x 280); the browser is 10 narrower and 23 lower (800 x 600 gives 790 x
// 577).
void TestLabMenu::resizeRules_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("appearance") << "AppearanceWindow"
                                << "Picture" << QSize(500, 300) << QSize(500, 280);
    QTest::newRow("appearance, small") << "AppearanceWindow"
                                       << "Picture" << QSize(150, 90) << QSize(150, 70);
    QTest::newRow("guide") << "GuideWindow"
                           << "Browser" << QSize(800, 600) << QSize(790, 577);
    QTest::newRow("guide, wide") << "GuideWindow"
                                 << "Browser" << QSize(1200, 400) << QSize(1190, 377);
}

void TestLabMenu::resizeRules() {
    QFETCH(QString, window);
    // This variable hides the control lookup function inside the test, so the child is fetched
    // with findChild below.
    QFETCH(QString, control);
    QFETCH(QSize, outer);
    QFETCH(QSize, expected);
    Lab lab;
    // Both windows are found though neither has been shown, because they exist hidden once the Lab
    // is made.
    const QList<QWidget*> found = windowsNamed(qPrintable(window));
    QCOMPARE(found.size(), 1);
    QWidget* w = found.first();
    // The guide's own way of opening maximizes it, while this test needs a window that can take a
    // given size.
    w->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* c = w->findChild<QWidget*>(control);
    QVERIFY(c);
    // resize sets the size without the frame, so the frame is measured once the window is exposed
    // and taken off. With a frame of 8 x 31, an outer size of 500 x 300 asks for 492 x 269.
    const QSize frame = w->frameGeometry().size() - w->size();
    w->resize(outer - frame);
    // The window system may apply the new size later, so both sizes are polled rather than checked
    // at once.
    QTRY_COMPARE(w->frameGeometry().size(), outer);
    QTRY_COMPARE(c->size(), expected);
    QCOMPARE(c->pos(), QPoint(0, 0));
}

// The second column is what the control lacks of the framed window's size, the same differences as
// in the resize rules.
void TestLabMenu::firstShowingFollowsTheFrame_data() {
    QTest::addColumn<bool>("appearance");
    QTest::addColumn<QSize>("less");
    QTest::newRow("appearance") << true << QSize(0, 20);
    QTest::newRow("guide") << false << QSize(10, 23);
}

// The frame is the window system's to give, after the first resize has run; under a window
// manager it is bigger than the window, and the control must follow it all the same.
void TestLabMenu::firstShowingFollowsTheFrame() {
    QFETCH(bool, appearance);
    QFETCH(QSize, less);
    Lab lab;
    // The two window classes do not convert to each other, so one side is cast to give the
    // conditional a common type.
    QWidget* window = appearance ? static_cast<QWidget*>(&lab.appearance()) : &lab.guide();
    if (appearance)
        lab.appearance().showAppearance();
    else
        lab.guide().showGuide();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QWidget* inside = control(*window, appearance ? "Picture" : "Browser");
    QVERIFY(inside);
    QTRY_COMPARE(inside->size(), window->frameGeometry().size() - less);
    // And stays there once everything the window system had to say has arrived.
    QTest::qWait(200);
    // Compared once without retrying, so a late change that leaves the control out of step fails
    // here.
    QCOMPARE(inside->size(), window->frameGeometry().size() - less);
}

void TestLabMenu::appearanceWindow() {
    Lab lab;
    AppearanceWindow& appearance = lab.appearance();
    QCOMPARE(appearance.windowTitle(), QStringLiteral("Внешний вид мультиплексора"));
    QVERIFY(appearance.isHidden()); // nothing in the menu opens it
    auto* picture = control<QLabel>(appearance, "Picture");
    QVERIFY(picture);
    QVERIFY(picture->hasScaledContents());

    appearance.showAppearance();
    QVERIFY(appearance.isVisible());
    // This is the picture's own size. With scaled contents the label stretches it when drawing and
    // leaves the pixmap as it is.
    QCOMPARE(picture->pixmap().size(), QSize(383, 192));
    QVERIFY(lab.menu().isVisible());
    appearance.close();
    QVERIFY(appearance.isHidden());

    // Shown from a modal window, the modal one does not block it, and it stays the lab's own.
    const BlockWatch block(&appearance);
    // Starts as true, so the test fails if the lambda below never runs.
    bool blocked = true;
    {
        // The dialog lives only in this block. The checks after it would fail if showing the
        // window from the dialog had made the dialog its owner.
        QDialog modal;
        modal.setObjectName(QStringLiteral("Modal"));
        ModalWatch watch(QStringLiteral("Modal"), [&](QWidget* m) {
            appearance.showAppearance(m);
            // Lets pending events run, so that a block, if there is one, has arrived before it is
            // read.
            QTest::qWait(20);
            blocked = block.blocked();
            // Ends exec() below, which otherwise would not return.
            static_cast<QDialog*>(m)->accept();
        });
        modal.exec();
        QVERIFY2(watch.ok(), qPrintable(watch.failure()));
    }
    QVERIFY(!blocked);
    QVERIFY(appearance.isVisible());
    QVERIFY(appearance.isWindow());
    QCOMPARE(appearance.parentWidget(), nullptr);
    QCOMPARE(appearance.windowTitle(), QStringLiteral("Внешний вид мультиплексора"));
    QCOMPARE(windowsNamed("AppearanceWindow").size(), 1);
}

void TestLabMenu::closingTheMenuEndsTheProgram_data() {
    QTest::addColumn<bool>("byExitButton");
    QTest::newRow("Выход") << true;
    QTest::newRow("close box") << false;
}

void TestLabMenu::closingTheMenuEndsTheProgram() {
    QFETCH(bool, byExitButton);
    Lab lab;
    LabMenuWindow& menu = lab.menu();
    // Other windows still open do not keep the program alive.
    QTest::mouseClick(button(menu, "InstructionsButton"), Qt::LeftButton);
    // With the guide and this window open, the menu is not the last window to close, so its
    // closing must end the event loop by itself.
    lab.appearance().showAppearance();

    // A zero timer fires only once exec() is running. Closing the menu before that would ask a
    // loop to quit that had not yet started.
    QTimer::singleShot(0, &menu, [&] {
        if (byExitButton)
            QTest::mouseClick(button(menu, "ExitButton"), Qt::LeftButton);
        else
            menu.close();
    });
    // Turns a hang into a failure: if the loop still runs after five seconds it ends with 1, and
    // the comparison with 0 fails.
    QTimer stuck;
    stuck.setSingleShot(true);
    connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(menu.isHidden());
}

// Supplies main with a QApplication and runs the slots. The moc file is included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestLabMenu)
#include "tst_labmenu.moc"
