#include "results/resultstable.h"

#include "shell/resultsfile.h"

#include <algorithm>

QStringList resultsColumns() {
    return {QStringLiteral("Surname"), QStringLiteral("Name"),  QStringLiteral("Group"),
            QStringLiteral("1.1"),     QStringLiteral("1.2"),   QStringLiteral("2.1"),
            QStringLiteral("2.2"),     QStringLiteral("3.1"),   QStringLiteral("3.2"),
            QStringLiteral("Starts"),  QStringLiteral("Right"), QStringLiteral("File")};
}

QStringList resultsCells(const ResultsRow& row) {
    StudentRecord record = row.results.record; // counterLines wants a record it may point into
    QStringList cells{record.surname, record.givenName, record.group};
    const auto counters = ResultsFile::counterLines(record);
    for (size_t i = 0; i + 1 < counters.size(); ++i)
        cells << (row.results.complete ? QString::number(counters[i]->value()) : QString());
    cells << (row.results.complete ? QStringLiteral("%1/%2")
                                         .arg(record.testCorrect.value())
                                         .arg(ResultsFile::TestQuestions)
                                   : QString());
    cells << row.file;
    return cells;
}

QString formatResultsTable(const QList<ResultsRow>& rows) {
    const QStringList header = resultsColumns();
    QList<QStringList> lines{header};
    for (const ResultsRow& row : rows) {
        QStringList cells = resultsCells(row);
        for (QString& cell : cells)
            if (cell.isEmpty())
                cell = QStringLiteral("-");
        lines << cells;
    }
    QList<qsizetype> widths(header.size(), 0);
    for (const QStringList& cells : lines)
        for (qsizetype i = 0; i < cells.size(); ++i)
            widths[i] = std::max(widths[i], cells[i].size());
    QString text;
    for (const QStringList& cells : lines) {
        QString line;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            // Names to the left, numbers to the right; the file last, unpadded.
            const bool number = i >= 3 && i + 1 < cells.size();
            if (i > 0)
                line += QStringLiteral("  ");
            if (i + 1 == cells.size())
                line += cells[i];
            else
                line +=
                    number ? cells[i].rightJustified(widths[i]) : cells[i].leftJustified(widths[i]);
        }
        text += line + QLatin1Char('\n');
    }
    return text;
}

namespace {

QString csvField(const QString& cell, QChar separator) {
    if (!cell.contains(separator) && !cell.contains(QLatin1Char('"')) &&
        !cell.contains(QLatin1Char('\n')) && !cell.contains(QLatin1Char('\r')))
        return cell;
    QString quoted = cell;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvLine(const QStringList& cells, QChar separator) {
    QStringList fields;
    for (const QString& cell : cells)
        fields << csvField(cell, separator);
    return fields.join(separator) + QStringLiteral("\r\n");
}

} // namespace

QByteArray formatResultsCsv(const QList<ResultsRow>& rows, QChar separator) {
    QString text = csvLine(resultsColumns(), separator);
    for (const ResultsRow& row : rows)
        text += csvLine(resultsCells(row), separator);
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QChar csvSeparatorFor(const QString& decimalPoint) {
    return decimalPoint == QLatin1String(",") ? QLatin1Char(';') : QLatin1Char(',');
}
