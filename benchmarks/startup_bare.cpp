// The floor: a window of the program's size that shows one line of text in the default font,
// up to its first pixels. "startup_bare" (maximised) for the course, "startup_bare W H" for the
// lab's fixed window. A window with any text pays the font machinery's set-up once, as the
// programs do.
#include "firstpixels.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    auto* line = new QLabel(QStringLiteral("Лабораторная работа"), &window);
    (new QVBoxLayout(&window))->addWidget(line, 0, Qt::AlignCenter);
    FirstPixels probe(&window);
    if (argc == 3) {
        window.setFixedSize(QString::fromLocal8Bit(argv[1]).toInt(),
                            QString::fromLocal8Bit(argv[2]).toInt());
        window.show();
    } else {
        window.showMaximized();
    }
    return app.exec();
}
