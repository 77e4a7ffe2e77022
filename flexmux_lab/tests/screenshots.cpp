// Captures what a student sees at the course's first steps, for the README and for a look
// at every window's layout: title panel, registration panel, menu, help.
#include "platform/effectbutton.h"
#include "platform/messagerecorder.h"
#include "platform/pageview.h"
#include "platform/paths.h"
#include "shell/course.h"
#include "shell/menuwindow.h"

#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

template <class T = QWidget> T* find(QWidget* root, const char* name) {
    T* child = root->findChild<T*>(QLatin1String(name));
    if (!child) {
        std::fprintf(stderr, "screenshots: no control %s\n", name);
        std::exit(1);
    }
    return child;
}

void save(QWidget* window, const QString& folder, const char* name) {
    QApplication::processEvents();
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argc > 1 ? argv[1] : "screenshots");
    QDir().mkpath(folder);
    // The results file goes to a scratch folder, not beside the program.
    QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());
    platform::MessageRecorder messages;

    Course course;
    MenuWindow& menu = course.menu();
    menu.setWindowState(Qt::WindowNoState);
    menu.resize(1024, 700);
    save(&menu, folder, "flexmux_title.png");

    QTest::mouseClick(find(&menu, "EffectButton10"), Qt::LeftButton);
    find<QLineEdit>(&menu, "Edit1")->setText(QStringLiteral("Иванова"));
    find<QLineEdit>(&menu, "Edit2")->setText(QStringLiteral("Мария"));
    find<QLineEdit>(&menu, "Edit3")->setText(QStringLiteral("МЭС-21"));
    save(&menu, folder, "flexmux_registration.png");

    QTest::mouseClick(find(&menu, "EffectButton11"), Qt::LeftButton);
    for (auto section : {MenuWindow::Section::Introduction, MenuWindow::Section::Theory})
        menu.sectionButton(section)->show();
    save(&menu, folder, "flexmux_menu.png");

    QTest::mouseClick(find(&menu, "EffectButton6"), Qt::LeftButton);
    save(&menu, folder, "flexmux_help.png");
    QTest::mouseClick(find(&menu, "EffectButton8"), Qt::LeftButton);
    save(&menu, folder, "flexmux_literature.png");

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
    save(&strip, folder, "flexmux_theory_strip.png");

    platform::PageView blocks;
    blocks.resize(721, 521);
    blocks.navigate(platform::resolvePath(data, QStringLiteral("\\HTML\\24.htm")));
    blocks.show();
    save(&blocks, folder, "flexmux_blocks.png");
    return 0;
}
