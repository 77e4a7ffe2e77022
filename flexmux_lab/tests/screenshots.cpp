// Captures what a student sees on the way through the course, for the README and for a look
// at every window's layout: title panel, registration panel, menu, help, the introduction, the
// theory, the self-check sheets, the bench with its dialogs, the task, a question of the final
// test and the result dialog's three views.
#include "bench/loopbackdialog.h"
#include "bench/responsebenchwindow.h"
#include "bench/vfleveldialog.h"
#include "finaltest/finaltestbank.h"
#include "finaltest/finaltestwindow.h"
#include "platform/effectbutton.h"
#include "platform/messagerecorder.h"
#include "platform/pageview.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/testing/lookup.h"
#include "platform/testing/modal.h"
#include "platform/testing/windowshots.h"
#include "platform/testing/workingfolder.h"
#include "sheets/sectionsheet.h"
#include "shell/course.h"
#include "shell/menuwindow.h"
#include "study/introwindow.h"
#include "study/theorywindow.h"
#include "task/taskwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

using platform::testing::control;
using platform::testing::saveGrab;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString folder = platform::testing::shotsFolder(argc, argv);
    // The results file goes to a scratch folder, not beside the program.
    platform::testing::WorkingFolder scratch;
    // The theory's pictures and pages are read from the working directory.
    for (const char* dir : {"Рисунки", "html"})
        scratch.copyIn(QCoreApplication::applicationDirPath() + u'/' + QString::fromUtf8(dir),
                       QString::fromUtf8(dir));
    platform::MessageRecorder messages;

    Course course;
    MenuWindow& menu = course.menu();
    menu.setWindowState(Qt::WindowNoState);
    menu.resize(1024, 700);
    saveGrab(&menu, folder, "flexmux_title.png");

    QTest::mouseClick(control(&menu, "EffectButton10"), Qt::LeftButton);
    control<QLineEdit>(&menu, "Edit1")->setText(QStringLiteral("Иванова"));
    control<QLineEdit>(&menu, "Edit2")->setText(QStringLiteral("Мария"));
    control<QLineEdit>(&menu, "Edit3")->setText(QStringLiteral("МЭС-21"));
    saveGrab(&menu, folder, "flexmux_registration.png");

    QTest::mouseClick(control(&menu, "EffectButton11"), Qt::LeftButton);
    for (auto section : {MenuWindow::Section::Introduction, MenuWindow::Section::Theory})
        menu.sectionButton(section)->show();
    saveGrab(&menu, folder, "flexmux_menu.png");

    QTest::mouseClick(control(&menu, "EffectButton6"), Qt::LeftButton);
    saveGrab(&menu, folder, "flexmux_help.png");
    QTest::mouseClick(control(&menu, "EffectButton8"), Qt::LeftButton);
    saveGrab(&menu, folder, "flexmux_literature.png");

    // The configuration task as it opens from the menu.
    TaskWindow& task = course.task();
    task.showTask();
    saveGrab(&task, folder, "flexmux_task.png");
    // Solved: the exit button beside the check button.
    const auto& row = TaskModuleCounts[size_t(task.taskVariant() - 1)];
    for (int i = 0; i < UnitCount; ++i)
        control<QLineEdit>(&task, ("Edit" + QByteArray::number(i + 1)).constData())
            ->setText(QString::number(row[size_t(i)]));
    QTest::mouseClick(control(&task, "CheckButton"), Qt::LeftButton);
    saveGrab(&task, folder, "flexmux_task_solved.png");

    // Study pages at the sizes the theory shows them: a page strip under its picture, and
    // the block description filling its panel.
    const QString data = QCoreApplication::applicationDirPath();
    QWidget strip;
    strip.resize(721, 521);
    auto* picture = new QLabel(&strip);
    picture->setGeometry(0, 0, 721, 401);
    picture->setPixmap(QPixmap(platform::resolvePath(data, QStringLiteral("\\Рисунки\\r2.jpg"))));
    auto* caption = new platform::PageView(&strip);
    caption->setGeometry(0, 400, 721, 121);
    caption->navigate(platform::resolvePath(data, QStringLiteral("\\HTML\\Tsdh.htm")));
    strip.show();
    saveGrab(&strip, folder, "flexmux_theory_strip.png");

    platform::PageView blocks;
    blocks.resize(721, 521);
    blocks.navigate(platform::resolvePath(data, QStringLiteral("\\HTML\\24.htm")));
    blocks.show();
    saveGrab(&blocks, folder, "flexmux_blocks.png");

    // The introduction on its certification page, and the theory at steps 1, 2, 5 and 12, at
    // their designed sizes.
    IntroWindow& intro = course.intro();
    intro.openIntro();
    QTest::mouseClick(control(&intro, "EffectButton5"), Qt::LeftButton);
    saveGrab(&intro, folder, "flexmux_intro.png");
    intro.hide();

    TheoryWindow& theory = course.theory();
    theory.openTheory();
    theory.setWindowState(Qt::WindowNoState);
    theory.resize(801, 553);
    for (int step : {1, 2, 5, 12}) {
        theory.knop(step);
        const QByteArray name = "flexmux_theory_step" + QByteArray::number(step) + ".png";
        saveGrab(&theory, folder, name.constData());
    }
    theory.hide();

    // The final test, answered right throughout, and the result dialog's three views.
    platform::Random::useFixedSeed(7);
    menu.sectionButton(MenuWindow::Section::FinalTest)->show();
    using platform::testing::ModalWatch;
    ModalWatch result(QStringLiteral("ResultDialog"), [&](QWidget* dialog) {
        saveGrab(dialog, folder, "flexmux_result.png");
        QTest::mouseClick(control(dialog, "EffectButton3"), Qt::LeftButton);
        saveGrab(dialog, folder, "flexmux_result_confirmation.png");
        QTest::mouseClick(control(dialog, "EffectButton1"), Qt::LeftButton);
        saveGrab(dialog, folder, "flexmux_result_written.png");
        QTest::mouseClick(control(dialog, "EffectButton2"), Qt::LeftButton);
    });
    ModalWatch test(QStringLiteral("FinalTestWindow"), [&](QWidget* window) {
        auto& run = static_cast<FinalTestWindow&>(*window);
        for (int position = 1; position <= 15; ++position) {
            const QString right =
                FinalTestBank::entry(run.drawnQuestions()[size_t(position - 1)]).rightAnswer;
            for (auto* radio : window->findChildren<QRadioButton*>()) {
                if (radio->text() == right)
                    radio->setChecked(true);
            }
            if (position == 1)
                saveGrab(window, folder, "flexmux_question.png");
            QTest::mouseClick(control(window, "AnswerButton"), Qt::LeftButton);
        }
    });
    QTest::mouseClick(control(&menu, "EffectButton5"), Qt::LeftButton);
    if (!test.ok() || !result.ok())
        qFatal("%s", qPrintable(test.failure() + result.failure()));
    // The bench at its designed size, at the first step and after a reading, with both of
    // its dialogs; the pictures of the loopback schemes come from the program's folder.
    platform::testing::WorkingFolder beside(data);
    ResponseBenchWindow& bench = course.bench();
    bench.show(); // made and maximised when first shown
    bench.setWindowState(Qt::WindowNoState);
    bench.resize(801, 545);
    saveGrab(&bench, folder, "flexmux_bench.png");
    QTest::mouseClick(control(&bench, "LoopbackButton"), Qt::LeftButton);
    QTest::mouseClick(control(&course.loopbackDialog(), "LocalLoopback"), Qt::LeftButton);
    saveGrab(&course.loopbackDialog(), folder, "flexmux_loopback.png");
    QTest::mouseClick(control(&course.loopbackDialog(), "ConfirmButton"), Qt::LeftButton);
    QTest::keyClick(control(&bench, "ComboBox2"), Qt::Key_Down);
    saveGrab(&course.vfLevelDialog(), folder, "flexmux_vflevel.png");
    QTest::mouseClick(control(&course.vfLevelDialog(), "Option4"), Qt::LeftButton);
    control<QComboBox>(&bench, "ComboBox3")->setCurrentIndex(1);
    QTest::keyClick(control(&bench, "ComboBox3"), Qt::Key_Down);
    control<QComboBox>(&bench, "ComboBox1")->setCurrentIndex(3);
    QTest::keyClick(control(&bench, "ComboBox1"), Qt::Key_Down);
    saveGrab(&bench, folder, "flexmux_bench_reading.png");
    // The self-check sheets, both pages, a few answers ticked, at a laptop's screen size.
    for (int n = 1; n <= 3; ++n) {
        SectionSheet& sheet = course.sheet(n);
        sheet.show();
        QCoreApplication::processEvents(); // sheet 1 maximises itself when it becomes active
        for (const char* box : {"CheckBox16", "CheckBox20", "CheckBox1", "CheckBox8"})
            control<QCheckBox>(&sheet, box)->setChecked(true);
        sheet.formCreate();
        sheet.setWindowState(Qt::WindowNoState);
        sheet.resize(1024, 700);
        const QByteArray name = "flexmux_sheet" + QByteArray::number(n);
        saveGrab(&sheet, folder, (name + "_page1.png").constData());
        control(&sheet, "Panel2")->raise();
        saveGrab(&sheet, folder, (name + "_page2.png").constData());
        sheet.hide();
    }
    return platform::testing::shotsExitCode(); // fails on a cut text
}
