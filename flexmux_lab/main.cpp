/*
 * Creates the QApplication before the course, then runs the event loop until it quits.
 */
#include "shell/course.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Course course;
    return app.exec();
}
