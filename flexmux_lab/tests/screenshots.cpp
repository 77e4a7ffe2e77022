// Captures what a student sees at the course's first steps, for the README and for a look
// at every window's layout: title panel, registration panel, menu, help.
#include "bench/loopbackdialog.h"
#include "bench/responsebenchwindow.h"
#include "bench/vfleveldialog.h"
#include "platform/effectbutton.h"
#include "platform/messagerecorder.h"
#include "platform/pageview.h"
#include "platform/paths.h"
#include "platform/testing/windowshots.h"
#include "platform/testing/workingfolder.h"
#include "shell/course.h"
#include "shell/menuwindow.h"

#include <QApplication>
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
    return 0;
}
