// Started from an installed program's folder, with that folder as its working folder: looks
// up each named file the way the programs do and says what it finds. An argument is
// "program:<path>" (beside the executable, "html\lit.htm") or "working:<path>" (under the
// working folder, "\Рисунки\r1.jpg"). Exits 1 when a file is missing or a picture does not
// load.
// "results" instead registers a student and confirms the results in the working folder, as
// the course does, and exits 1 when that fails: run under a student's account, it shows
// whether students can keep their results there.
#include "platform/error.h"
#include "platform/paths.h"
#include "shell/resultsfile.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>

#include <cstdio>

namespace {

int registerAndConfirm() {
    StudentRecord record;
    ResultsFile results(record);
    try {
        results.registerStudent(QStringLiteral("Проба"), QStringLiteral("Probe"),
                                QStringLiteral("G-1"));
        record.testStarts.countUp();
        record.testCorrect = Counter(15);
        const ResultsFile::RenameOutcome outcome = results.appendResults();
        std::printf("results: written%s\n",
                    outcome.renamed
                        ? " as Test.exe"
                        : qPrintable(QStringLiteral(" as Test.txt (%1)").arg(outcome.reason)));
        return 0;
    } catch (const platform::Error& e) {
        std::printf("results: FAILED: %s (%s)\n", qPrintable(e.reason()), qPrintable(e.message()));
        return 1;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int status = 0;
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args == QStringList{QStringLiteral("results")})
        return registerAndConfirm();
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
