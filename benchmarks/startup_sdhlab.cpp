// The lab's real start-up, up to the first pixels of its menu.
#include "firstpixels.h"
#include "shell/lab.h"
#include "shell/labmenuwindow.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // As run.sh starts it: in its own folder, where its page lies.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    Lab lab;
    FirstPixels probe(&lab.menu());
    return app.exec();
}
