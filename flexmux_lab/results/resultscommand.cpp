#include "results/resultscommand.h"

#include "results/resultstable.h"

#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>

namespace {

const char* const Description =
    "Reads the results files that the course leaves on each lab PC (\"Test.exe\" once the\n"
    "student has confirmed the final test, \"Test.txt\" before that; renamed files are\n"
    "read as well) and prints one table: surname, name, group, the checks of each self-check\n"
    "sheet page (1.1 is sheet 1, page 1), the final test's starts, its right answers out of\n"
    "15, and the file. A folder is read with every file in it and its subfolders. A file\n"
    "that is not a results file is named on standard error with the reason, and the exit\n"
    "status is then 1.";

// Every file under the named paths, folders read through, each file once, in path order
// within a folder.
QStringList collectFiles(const QStringList& paths, QString& err, bool& skipped) {
    QStringList files;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            QStringList inFolder;
            QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                inFolder << it.next();
            std::sort(inFolder.begin(), inFolder.end());
            files << inFolder;
        } else if (info.exists()) {
            files << path;
        } else {
            err += QStringLiteral("%1: no such file or folder\n").arg(path);
            skipped = true;
        }
    }
    files.removeDuplicates();
    return files;
}

} // namespace

int runResultsCommand(const QStringList& arguments, QString& out, QString& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(Description));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help."));
    const QCommandLineOption csv(QStringLiteral("csv"),
                                 QStringLiteral("Also writes the table to <file> as CSV "
                                                "(UTF-8 with a byte-order mark)."),
                                 QStringLiteral("file"));
    const QCommandLineOption separator(
        QStringLiteral("separator"),
        QStringLiteral("The CSV field separator, one character or \"tab\" (default: \";\" "
                       "where the locale's decimal separator is a comma, else \",\")."),
        QStringLiteral("char"));
    parser.addOption(help);
    parser.addOption(csv);
    parser.addOption(separator);
    parser.addPositionalArgument(QStringLiteral("paths"),
                                 QStringLiteral("Results files or folders holding them."),
                                 QStringLiteral("<file or folder>..."));

    if (!parser.parse(arguments)) {
        err += parser.errorText() + QStringLiteral("\nTry --help.\n");
        return 2;
    }
    if (parser.isSet(help)) {
        out += parser.helpText();
        return 0;
    }
    const QStringList paths = parser.positionalArguments();
    if (paths.isEmpty()) {
        err += QStringLiteral("Name at least one results file or folder.\nTry --help.\n");
        return 2;
    }
    QChar sep = csvSeparatorFor(QLocale::system().decimalPoint());
    if (parser.isSet(separator)) {
        const QString given = parser.value(separator);
        if (given == QLatin1String("tab"))
            sep = QLatin1Char('\t');
        else if (given.size() == 1 && given != QLatin1String("\"") &&
                 given[0] != QLatin1Char('\n') && given[0] != QLatin1Char('\r'))
            sep = given[0];
        else {
            err += QStringLiteral("--separator takes one character (not a quote or a line "
                                  "break) or \"tab\", not \"%1\".\n")
                       .arg(given);
            return 2;
        }
    }

    bool skipped = false;
    QList<ResultsRow> rows;
    for (const QString& path : collectFiles(paths, err, skipped)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            err += QStringLiteral("%1: cannot be read: %2\n").arg(path, file.errorString());
            skipped = true;
            continue;
        }
        // A results file is a few hundred bytes; anything far larger is something else.
        const QByteArray bytes = file.read(64 * 1024 + 1);
        QString reason;
        std::optional<CollectedResults> results =
            bytes.size() > 64 * 1024 ? std::nullopt : readCollectedResults(bytes, &reason);
        if (!results) {
            if (reason.isEmpty())
                reason = QStringLiteral("far too large");
            err += QStringLiteral("%1: not a results file: %2\n").arg(path, reason);
            skipped = true;
            continue;
        }
        rows << ResultsRow{*results, path};
    }

    out += formatResultsTable(rows);

    if (parser.isSet(csv)) {
        QSaveFile file(parser.value(csv));
        const QByteArray bytes = formatResultsCsv(rows, sep);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.commit()) {
            err += QStringLiteral("%1: the CSV file cannot be written: %2\n")
                       .arg(parser.value(csv), file.errorString());
            return 1;
        }
    }
    return skipped ? 1 : 0;
}
