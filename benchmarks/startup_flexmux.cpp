// The course's real start-up, up to the first paint of its menu.
#include "firstpaint.h"
#include "shell/course.h"
#include "shell/menuwindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Course course;
    QuitAtFirstPaint probe(&course.menu());
    return app.exec();
}
