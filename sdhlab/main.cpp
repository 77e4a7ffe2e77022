/*
 * Creates the application object before the lab, since Qt widgets need it, and destroys them in
 * reverse order once the event loop ends.
 */
#include "shell/lab.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Lab lab;
    return app.exec();
}
