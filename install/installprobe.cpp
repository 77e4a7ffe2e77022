// Started from an installed program's folder, with that folder as its working folder: looks
// up each named file the way the programs do and says what it finds. An argument is
// "program:<path>" (beside the executable, "html\lit.htm") or "working:<path>" (under the
// working folder, "\Рисунки\r1.jpg"). Exits 1 when a file is missing or a picture does not
// load.
#include "platform/paths.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int status = 0;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (const QString& arg : args) {
        const qsizetype colon = arg.indexOf(QLatin1Char(':'));
        const QString base = arg.left(colon), windowsPath = arg.mid(colon + 1);
        const QString path = base == QLatin1String("program") ? platform::programPath(windowsPath)
                                                              : platform::workingPath(windowsPath);
        QString verdict = QStringLiteral("found");
        if (!QFile::exists(path)) {
            verdict = QStringLiteral("MISSING");
        } else if (path.endsWith(QLatin1String(".jpg")) || path.endsWith(QLatin1String(".bmp")) ||
                   path.endsWith(QLatin1String(".png"))) {
            QImageReader reader(path);
            if (reader.read().isNull())
                verdict = QStringLiteral("DOES NOT LOAD: ") + reader.errorString();
        } else {
            QFile page(path);
            if (!page.open(QIODevice::ReadOnly) || page.size() == 0)
                verdict = QStringLiteral("EMPTY OR UNREADABLE");
        }
        if (verdict != QLatin1String("found"))
            status = 1;
        std::printf("%s -> %s: %s\n", qPrintable(arg), qPrintable(path), qPrintable(verdict));
    }
    return status;
}
