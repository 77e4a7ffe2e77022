// The yardstick: an empty maximised Qt Widgets window, up to its first paint.
#include "firstpaint.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    QuitAtFirstPaint probe(&window);
    window.showMaximized();
    return app.exec();
}
