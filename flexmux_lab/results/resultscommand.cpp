/*
 * Turns files and folders named on the command line into one table, with CSV and HTML copies on
 * request. Paths are first spread out into a file list, then each file is read and becomes either
 * a row or a skipped entry with its reason. A bad file does not stop the others. Text for both
 * output streams is gathered in strings for the caller to print. The status is 0 for full success,
 * 1 if something was skipped or not written, and 2 for a wrong command line.
 */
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

// A results file is a few hundred bytes; anything far larger is something else.
constexpr qint64 SizeLimit = 64 * 1024;

QString description() {
    return Reader::tr(
        "Reads the results files that the course leaves on each lab PC (\"Test.exe\" once the\n"
        "student has confirmed the final test, \"Test.txt\" before that, \"Test-2.exe\",\n"
        "\"Test-3.exe\", ... where a registration kept results nobody had collected; renamed\n"
        "files are read as well) and prints one table: surname, name, group, the checks of each\n"
        "self-check sheet page (1.1 is sheet 1, page 1), the final test's starts, its right\n"
        "answers out of 15, a note, and the file. A folder is read with every file in it and its\n"
        "subfolders. A file that is not a results file is named on standard error with the\n"
        "reason, and the exit status is then 1.");
}

struct Option {
    QString names;
    QString text;
};

// Lays the help out in two columns, the first as wide as the longest name. In English that is the
// 19 characters of the arguments entry, so texts start after 23 columns and have 56 left up to
// column 79.
QString helpText(const QList<Option>& options) {
    QString help = Reader::tr("Usage: %1 [options] <file or folder>...")
                       .arg(QStringLiteral("flexmux_results")) +
                   QStringLiteral("\n") + description() + QStringLiteral("\n\n") +
                   Reader::tr("Options:") + QLatin1Char('\n');
    const QString arguments = Reader::tr("<file or folder>...");
    qsizetype width = arguments.size();
    for (const Option& o : options)
        width = std::max(width, o.names.size());
    // Each text wrapped beside its name, for an 80-column terminal.
    const qsizetype indent = width + 4;
    // A line exactly indent long holds no word yet, which is why both tests ask for more than
    // indent: no space goes before the first word, and a word too long for the column stays whole
    // instead of leaving an empty line.
    auto entry = [indent, width](const QString& names, const QString& text) {
        QString wrapped, line = QStringLiteral("  ") + names.leftJustified(width + 2);
        for (const QString& word : text.split(QLatin1Char(' '))) {
            if (line.size() > indent && line.size() + 1 + word.size() > 79) {
                wrapped += line + QLatin1Char('\n');
                line = QString(indent, QLatin1Char(' '));
            } else if (line.size() > indent) {
                line += QLatin1Char(' ');
            }
            line += word;
        }
        return wrapped + line + QLatin1Char('\n');
    };
    for (const Option& o : options)
        help += entry(o.names, o.text);
    help += QLatin1Char('\n') + Reader::tr("Arguments:") + QLatin1Char('\n') +
            entry(arguments, Reader::tr("Results files or folders holding them."));
    return help;
}

// Every file under the named paths, folders read through, each file once, in path order
// within a folder.
QStringList collectFiles(const QStringList& paths, QList<SkippedFile>& skipped, QString& notes) {
    QStringList files;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            QStringList inFolder;
            QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                inFolder << it.next();
            // QDirIterator promises no order, so sorting makes the table come out the same each
            // time.
            std::sort(inFolder.begin(), inFolder.end());
            // An empty folder gets a note but no skipped entry, so it does not turn the exit
            // status into 1.
            if (inFolder.isEmpty())
                notes += Reader::tr("%1: the folder holds no files\n").arg(path);
            files << inFolder;
        } else if (info.exists()) {
            files << path;
        } else {
            skipped << SkippedFile{path, Reader::tr("no such file or folder")};
        }
    }
    // Keeps the first of equal paths: naming lab and then lab/Test.exe lists that file once, at
    // its place within the folder.
    files.removeDuplicates();
    return files;
}

// QSaveFile writes to a temporary file and replaces the target on commit, so a failed or short
// write leaves an earlier report as it was.
bool writeOut(const QString& path, const QByteArray& bytes, QString& err) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    err += Reader::tr("%1: cannot be written: %2\n").arg(path, file.errorString());
    return false;
}

} // namespace

// The arguments must begin with the program name, which the parser skips.
int runResultsCommand(const QStringList& arguments, QString& out, QString& err) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption csv(QStringLiteral("csv"), QString(), QStringLiteral("file"));
    const QCommandLineOption html(QStringLiteral("html"), QString(), QStringLiteral("file"));
    const QCommandLineOption separator(QStringLiteral("separator"), QString(),
                                       QStringLiteral("char"));
    parser.addOption(help);
    parser.addOption(csv);
    parser.addOption(html);
    parser.addOption(separator);
    // These texts serve the help alone. The parser knows the options from the objects above, so a
    // new option has to be added in both places.
    const QList<Option> options{
        {QStringLiteral("-h, --help"), Reader::tr("Shows this help.")},
        {Reader::tr("--csv <file>"), Reader::tr("Also writes the table to <file> as CSV (UTF-8 "
                                                "with a byte-order mark).")},
        {Reader::tr("--html <file>"),
         Reader::tr("Also writes a class report to <file>: one web page with the table and bar "
                    "charts, to open in any browser and print.")},
        {Reader::tr("--separator <char>"),
         Reader::tr("The CSV field separator, one character or \"tab\" (default: \";\" where "
                    "the locale's decimal separator is a comma, else \",\").")},
    };
    const QString tryHelp = Reader::tr("Try --help.") + QLatin1Char('\n');

    // parse() reports failure to the caller, where process() would print and end the program
    // itself. It comes before the help test, so --help beside an unknown option still gives status
    // 2.
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString name = parser.unknownOptionNames().first();
            // The parser reports names without dashes, so they are put back by length: x becomes
            // -x, and colour becomes --colour.
            err += Reader::tr("Unknown option: %1")
                       .arg((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
        } else if (arguments.size() > 1 && arguments.last().startsWith(QLatin1String("--")))
            err += Reader::tr("%1 needs a value.").arg(arguments.last());
        else
            err += parser.errorText();
        err += QLatin1Char('\n') + tryHelp;
        return 2;
    }
    if (parser.isSet(help)) {
        out += helpText(options);
        return 0;
    }
    const QStringList paths = parser.positionalArguments();
    if (paths.isEmpty()) {
        err +=
            Reader::tr("Name at least one results file or folder.") + QLatin1Char('\n') + tryHelp;
        return 2;
    }
    // The system's decimal point picks the default; an explicit --separator replaces it below.
    QChar sep = csvSeparatorFor(QLocale::system().decimalPoint());
    if (parser.isSet(separator)) {
        const QString given = parser.value(separator);
        if (given == QLatin1String("tab"))
            sep = QLatin1Char('\t');
        else if (given.size() == 1 && given != QLatin1String("\"") &&
                 given[0] != QLatin1Char('\n') && given[0] != QLatin1Char('\r'))
            sep = given[0];
        else {
            err += Reader::tr("--separator takes one character (not a quote or a line break) or "
                              "\"tab\", not \"%1\".")
                       .arg(given) +
                   QLatin1Char('\n');
            return 2;
        }
    }

    QList<SkippedFile> skipped;
    QList<ResultsRow> rows;
    // The list is made once, before the first file is read, so missing paths come first among the
    // skipped and notes on empty folders come first in err.
    for (const QString& path : collectFiles(paths, skipped, err)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            skipped << SkippedFile{path, Reader::tr("cannot be read: %1").arg(file.errorString())};
            continue;
        }
        // One byte past the limit is enough to tell: a file of 65536 bytes goes on to be read,
        // while 65537 bytes or more count as too large, without loading a huge file.
        const QByteArray bytes = file.read(SizeLimit + 1);
        QString reason;
        std::optional<CollectedResults> results =
            bytes.size() > SizeLimit ? std::nullopt : readCollectedResults(bytes, &reason);
        // Empty either because the size test kept the bytes from the reader, which leaves reason
        // unset until the next lines, or because the reader refused them and gave its own reason.
        if (!results) {
            if (bytes.size() > SizeLimit)
                reason = Reader::tr("far too large");
            skipped << SkippedFile{path, Reader::tr("not a results file: %1").arg(reason)};
            continue;
        }
        // A file with notes still gets its row and does not affect the exit status.
        for (const QString& note : results->notes)
            err += Reader::tr("%1: read, but %2\n").arg(path, note);
        rows << ResultsRow{*results, path};
    }
    // Written after the loop, so these lines follow the notes about files that were read.
    for (const SkippedFile& file : skipped)
        err += QStringLiteral("%1: %2\n").arg(file.file, file.reason);

    out += formatResultsTable(rows);

    // writeOut() stands before && below so that it runs even after a failure: if the CSV cannot be
    // written, the HTML report is still tried, and the result stays false.
    bool written = true;
    if (parser.isSet(csv))
        written = writeOut(parser.value(csv), formatResultsCsv(rows, sep), err) && written;
    if (parser.isSet(html))
        written = writeOut(parser.value(html), formatResultsHtml(rows, skipped), err) && written;
    // One skipped path or failed report is enough for 1, though the table has been put out by
    // then.
    return skipped.isEmpty() && written ? 0 : 1;
}
