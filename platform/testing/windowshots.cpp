#include "platform/testing/windowshots.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

namespace platform::testing {

void missingControl(const char* name) {
    qFatal("no control %s", name);
}

QString shotsFolder(int argc, char* argv[]) {
    const QString folder = QString::fromLocal8Bit(argc > 1 ? argv[1] : "screenshots");
    if (!QDir().mkpath(folder))
        qFatal("cannot make %s", qPrintable(folder));
    return folder;
}

void saveGrab(QWidget* window, const QString& folder, const char* name) {
    QApplication::processEvents();
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    if (!window->grab().save(path))
        qFatal("cannot write %s", qPrintable(path));
    std::printf("%s\n", qPrintable(path));
}

} // namespace platform::testing
