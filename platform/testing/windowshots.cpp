/*
 * Makes the folder for the pictures, saves a grab of each window handed to it and checks that
 * window for cut texts. Paths go to stdout and cut texts to stderr. The flag that cutTexts()
 * results set is never cleared, so shotsExitCode() has to be asked after the last saveGrab().
 */
#include "platform/testing/windowshots.h"

#include "platform/testing/accessiblenames.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

namespace platform::testing {

namespace {
bool g_cut = false;
}

QString shotsFolder(int argc, char* argv[]) {
    // Command line arguments come in the system's local 8-bit encoding.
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
    for (const QString& fault : cutTexts({window})) {
        std::fprintf(stderr, "CUT TEXT in %s: %s\n", name, qPrintable(fault));
        g_cut = true;
    }
}

int shotsExitCode() {
    return g_cut ? 1 : 0;
}

} // namespace platform::testing
