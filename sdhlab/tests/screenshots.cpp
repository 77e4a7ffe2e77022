// Captures the lab's menu and its two viewers, for the README and for a look at every
// window's layout: the menu at start, the menu with the gate open, the instructions, the
// appearance photograph.
#include "platform/messagerecorder.h"
#include "shell/appearancewindow.h"
#include "shell/guidewindow.h"
#include "shell/lab.h"
#include "shell/labmenuwindow.h"

#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QPushButton>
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
    platform::MessageRecorder messages;

    // Started in its own folder, as run.sh does, so the instructions page is found.
    Lab lab;
    LabMenuWindow& menu = lab.menu();
    menu.setVariantText(QStringLiteral("1"));
    save(&menu, folder, "sdhlab_menu.png");

    menu.enableEmulator();
    QTest::mouseClick(find<QPushButton>(&menu, "EmulatorButton"), Qt::LeftButton);
    menu.showMenu();
    save(&menu, folder, "sdhlab_menu_open.png");

    QTest::mouseClick(find<QPushButton>(&menu, "InstructionsButton"), Qt::LeftButton);
    GuideWindow& guide = lab.guide();
    guide.showNormal();
    guide.resize(1003, 692);
    save(&guide, folder, "sdhlab_guide.png");

    AppearanceWindow& appearance = lab.appearance();
    appearance.showAppearance();
    save(&appearance, folder, "sdhlab_appearance.png");
    return 0;
}
