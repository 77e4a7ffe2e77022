// The course's real start-up, up to the first pixels of its menu.
#include "firstpixels.h"
#include "shell/course.h"
#include "shell/menuwindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Course course;
    FirstPixels probe(&course.menu());
    return app.exec();
}
