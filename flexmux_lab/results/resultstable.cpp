/*
 * Turns the rows of collected results into a terminal table, CSV bytes or a web page. The three
 * formatters share resultsColumns for the header and resultsCells for the body, so a column added
 * to one must be added to the other in the same place. The web page also draws two SVG charts, fed
 * only with the rows whose results are complete. Nothing is kept between calls: each formatter
 * builds its text from its arguments and returns it.
 */
#include "results/resultstable.h"

#include "shell/resultsfile.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// Columns of the six sheet pages, the starts and the right answers: numbers.
constexpr qsizetype FirstNumber = 3;
// Both ends are included and count from zero: 0 to 2 are the names and the group, 3 to 8 the six
// pages, 9 the starts, 10 the right answers, 11 the note and 12 the file. Adding or moving a
// column means changing these two, which drive the alignment in the text table and the cell
// classes in the web page.
constexpr qsizetype LastNumber = 10;

// Two pages to a sheet, both counted from one: index 0 gives "1.1", 3 gives "2.2" and 5 gives
// "3.2".
QString pageName(size_t i) {
    return QStringLiteral("%1.%2").arg(i / 2 + 1).arg(i % 2 + 1);
}

} // namespace

QStringList resultsColumns() {
    QStringList columns{Reader::tr("Surname"), Reader::tr("Name"), Reader::tr("Group")};
    for (size_t i = 0; i < 6; ++i)
        columns << pageName(i);
    columns << Reader::tr("Starts") << Reader::tr("Right of %1").arg(ResultsFile::TestQuestions)
            << Reader::tr("Note") << Reader::tr("File");
    return columns;
}

// Blank means nothing but white space, so three fields of spaces count as empty, while a group
// alone is enough for the registration not to be. The cells still show the texts untrimmed.
bool emptyRegistration(const ResultsRow& row) {
    const StudentRecord& r = row.results.record;
    return r.surname.trimmed().isEmpty() && r.givenName.trimmed().isEmpty() &&
           r.group.trimmed().isEmpty();
}

QStringList resultsCells(const ResultsRow& row) {
    StudentRecord record = row.results.record; // counterLines wants a record it may point into
    QStringList cells{record.surname, record.givenName, record.group};
    // The counters are appended by position, so counterLines must give eight of them in the order
    // of columns 3 to 10. An incomplete file still adds a blank cell for each, which keeps the
    // note and the file under their own headings.
    for (const Counter* counter : ResultsFile::counterLines(record))
        cells << (row.results.complete ? QString::number(counter->value()) : QString());
    QStringList notes;
    if (emptyRegistration(row))
        notes << Reader::tr("empty registration");
    if (!row.results.complete)
        notes << Reader::tr("registered only");
    cells << notes.join(QStringLiteral("; ")) << row.file;
    return cells;
}

QString formatResultsTable(const QList<ResultsRow>& rows) {
    const QStringList header = resultsColumns();
    QList<QStringList> lines{header};
    for (const ResultsRow& row : rows) {
        QStringList cells = resultsCells(row);
        // The dash is put in here and not in resultsCells, because the CSV leaves such a cell
        // blank and the web page has its own rule for it.
        for (QString& cell : cells)
            if (cell.isEmpty())
                cell = QStringLiteral("-");
        lines << cells;
    }
    // One width for each header column. The loop below indexes it by cell, so a row must not have
    // more cells than the header.
    QList<qsizetype> widths(header.size(), 0);
    for (const QStringList& cells : lines)
        for (qsizetype i = 0; i < cells.size(); ++i)
            widths[i] = std::max(widths[i], cells[i].size());
    QString text;
    for (const QStringList& cells : lines) {
        QString line;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            // Names to the left, numbers to the right; the file last, unpadded.
            const bool number = i >= FirstNumber && i <= LastNumber;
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
    // Inner quotes are doubled before the outer pair goes on; the other way round the outer pair
    // would be doubled too. The cell 7"B comes out as "7""B".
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

namespace {

// Turns the characters that mean something in HTML into entities, so a name holding < shows as
// typed instead of opening a tag.
QString esc(const QString& text) {
    return text.toHtmlEscaped();
}

// The outer trim drops the joining space when one of the names is blank: no surname and the given
// name B give "B", not " B".
QString studentLabel(const ResultsRow& row) {
    if (emptyRegistration(row))
        return Reader::tr("(empty registration)");
    const StudentRecord& r = row.results.record;
    QString label = (r.surname.trimmed() + QLatin1Char(' ') + r.givenName.trimmed()).trimmed();
    if (!r.group.trimmed().isEmpty())
        label += QStringLiteral(", ") + r.group.trimmed();
    return label;
}

// The classes match those formatResultsHtml writes: n for number cells, f for the note and file
// cells, flag for the row of an empty registration. print-color-adjust asks the browser to print
// backgrounds, without which a flagged row may lose its colour on paper. The text is read with
// fromLatin1, so keep it plain ASCII.
const char* const Style = R"(
body { font-family: "DejaVu Sans", Arial, sans-serif; color: #1a1a1a; margin: 24px; }
h1 { font-size: 22px; margin: 0 0 4px 0; }
h2 { font-size: 17px; margin: 28px 0 8px 0; page-break-after: avoid; }
p.summary { margin: 0 0 16px 0; color: #444; }
table { border-collapse: collapse; font-size: 13px; }
th, td { border: 1px solid #9aa7b4; padding: 3px 7px; }
th { background: #e3eaf2; }
td.n { text-align: right; font-variant-numeric: tabular-nums; }
td.f { white-space: nowrap; }
tr.flag td { background: #fde8c8; font-weight: bold; }
svg { display: block; max-width: 100%; height: auto; }
svg text { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 12px; fill: #1a1a1a; }
.legend { font-size: 12px; color: #444; margin: 4px 0 0 0; }
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
@page { size: A4 landscape; margin: 12mm; }
@media print { body { margin: 0; } table, svg { page-break-inside: avoid; } }
)";

constexpr const char* BarColour = "#3b6ea5";
constexpr const char* FullColour = "#2e7d32";

// One horizontal bar a student: the right answers out of the test's questions.
QString rightAnswersChart(const QList<const ResultsRow*>& complete) {
    // Room for the longest name: at most 8 pixels a character at this font size.
    qsizetype longest = 0;
    for (const ResultsRow* row : complete)
        longest = std::max(longest, studentLabel(*row).size());
    // Eight pixels a character plus 16, but at least 120: a label of 20 characters gives 176, and
    // 13 or fewer give 120. The bars start at this x.
    const int labelWidth = int(std::max<qsizetype>(120, longest * 8 + 16));
    const int barWidth = 400, rowHeight = 24, top = 24;
    const int width = labelWidth + barWidth + 50;
    const int height = top + rowHeight * int(complete.size()) + 8;
    // Pixels for one question, so a full score fills the 400 pixels exactly; the 50 added to the
    // width leave room for the number after the bar.
    const double scale = double(barWidth) / ResultsFile::TestQuestions;
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                 "height=\"%2\" viewBox=\"0 0 %1 %2\" role=\"img\" "
                                 "aria-label=\"%3\">\n")
                      .arg(width)
                      .arg(height)
                      .arg(esc(Reader::tr("Right answers of each student")));
    for (int tick = 0; tick <= ResultsFile::TestQuestions; tick += 5) {
        const double x = labelWidth + tick * scale;
        svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\" stroke=\"#c8d0d8\"/>"
                              "<text x=\"%1\" y=\"%4\" text-anchor=\"middle\">%5</text>\n")
                   .arg(x)
                   .arg(top - 6)
                   .arg(height - 8)
                   .arg(top - 10)
                   .arg(tick);
    }
    int y = top;
    for (const ResultsRow* row : complete) {
        const int right = row->results.record.testCorrect.value();
        const bool full = right == ResultsFile::TestQuestions;
        svg +=
            QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"end\"%3>%4</text>"
                           "<rect x=\"%5\" y=\"%6\" width=\"%7\" height=\"%8\" fill=\"%9\"/>")
                .arg(labelWidth - 8)
                .arg(y + rowHeight / 2 + 4)
                .arg(emptyRegistration(*row) ? QStringLiteral(" font-weight=\"bold\"") : QString())
                .arg(esc(studentLabel(*row)))
                .arg(labelWidth)
                .arg(y + 4)
                .arg(right * scale)
                .arg(rowHeight - 8)
                .arg(QLatin1String(full ? FullColour : BarColour));
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\">%3</text>\n")
                   .arg(labelWidth + right * scale + 6)
                   .arg(y + rowHeight / 2 + 4)
                   .arg(right);
        y += rowHeight;
    }
    return svg + QStringLiteral("</svg>\n");
}

// One vertical bar a sheet page: the mean number of checks a student needed.
QString checksChart(const QList<const ResultsRow*>& complete) {
    std::array<double, 6> mean{};
    for (const ResultsRow* row : complete) {
        // The counters point into this copy, so it has to live as long as the loop that reads
        // them. Their first six are the sheet pages, in the order of the columns.
        StudentRecord record = row->results.record;
        const auto counters = ResultsFile::counterLines(record);
        for (size_t i = 0; i < mean.size(); ++i)
            mean[i] += counters[i]->value();
    }
    // Up to here mean holds sums. The division needs at least one complete row, which
    // formatResultsHtml makes sure of by calling this only for a list that is not empty.
    for (double& m : mean)
        m /= double(complete.size());
    // The axis ends at a whole number, and at least at 1, so that means of zero do not make the
    // scale divide by zero. A highest mean of 2.4 gives a top of 3 and a scale of 200 / 3, about
    // 66.7 pixels a check.
    const double top = std::max(1.0, std::ceil(*std::max_element(mean.begin(), mean.end())));
    const int left = 50, barWidth = 56, gap = 28, chartHeight = 200, upper = 24, lower = 40;
    const int width = left + 6 * (barWidth + gap) + gap;
    const int height = upper + chartHeight + lower;
    const double scale = chartHeight / top;
    // The locale serves only the numbers people read. Coordinates go through arg without %L, which
    // writes a decimal point whatever the locale, as SVG needs.
    const QLocale locale;
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                 "height=\"%2\" viewBox=\"0 0 %1 %2\" role=\"img\" "
                                 "aria-label=\"%3\">\n")
                      .arg(width)
                      .arg(height)
                      .arg(esc(Reader::tr("Mean checks of each sheet page")));
    // At most five steps: a top of 3 gives lines at 0, 1, 2 and 3, while 12 gives five steps of
    // 2.4. As top is at least 1, steps is not zero in the division below.
    const int steps = int(std::min(top, 5.0));
    for (int s = 0; s <= steps; ++s) {
        const double value = top * s / steps;
        // SVG counts y downwards, so heights are taken off the base line at 224: value 0 lies
        // there and top lies at 24.
        const double y = upper + chartHeight - value * scale;
        svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke=\"#c8d0d8\"/>"
                              "<text x=\"%4\" y=\"%5\" text-anchor=\"end\">%6</text>\n")
                   .arg(left)
                   .arg(y)
                   .arg(width - gap / 2)
                   .arg(left - 6)
                   .arg(y + 4)
                   .arg(locale.toString(value, 'g', 3));
    }
    for (size_t i = 0; i < mean.size(); ++i) {
        const double x = left + gap + double(i) * (barWidth + gap);
        const double h = mean[i] * scale;
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>"
                              "<text x=\"%6\" y=\"%7\" text-anchor=\"middle\">%8</text>"
                              "<text x=\"%6\" y=\"%9\" text-anchor=\"middle\">%10</text>"
                              "<text x=\"%6\" y=\"%11\" text-anchor=\"middle\">%12</text>\n")
                   .arg(x)
                   .arg(upper + chartHeight - h)
                   .arg(barWidth)
                   .arg(h)
                   .arg(QLatin1String(BarColour))
                   .arg(x + barWidth / 2.0)
                   .arg(upper + chartHeight - h - 5)
                   .arg(locale.toString(mean[i], 'f', 1))
                   .arg(upper + chartHeight + 16)
                   .arg(Reader::tr("sheet %1").arg(i / 2 + 1))
                   .arg(upper + chartHeight + 31)
                   .arg(Reader::tr("page %1").arg(i % 2 + 1));
    }
    return svg + QStringLiteral("</svg>\n");
}

} // namespace

QByteArray formatResultsHtml(const QList<ResultsRow>& rows, const QList<SkippedFile>& skipped) {
    // Pointers into rows, not copies; they hold because rows is not changed here and outlives the
    // charts.
    QList<const ResultsRow*> complete;
    for (const ResultsRow& row : rows)
        if (row.results.complete)
            complete << &row;
    const QString title = Reader::tr("Results of the lesson");
    // The arg with three arguments fills the markers in one pass, so a percent sign in the style
    // sheet is not taken for a marker. %2 stands twice, for the title and the heading.
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta "
                                  "charset=\"utf-8\">\n<title>%2</title>\n<style>%3</style>\n"
                                  "</head>\n<body>\n<h1>%2</h1>\n")
                       .arg(Reader::tr("en", "the language of this translation"), esc(title),
                            QString::fromLatin1(Style));
    html += QStringLiteral("<p class=\"summary\">%1</p>\n")
                .arg(esc(Reader::tr("Files read: %1, with the final test confirmed: %2, not "
                                    "read: %3.")
                             .arg(rows.size())
                             .arg(complete.size())
                             .arg(skipped.size())));

    html += QStringLiteral("<table>\n<tr>");
    for (const QString& column : resultsColumns())
        html += QStringLiteral("<th>%1</th>").arg(esc(column));
    html += QStringLiteral("</tr>\n");
    for (const ResultsRow& row : rows) {
        const QStringList cells = resultsCells(row);
        html +=
            emptyRegistration(row) ? QStringLiteral("<tr class=\"flag\">") : QStringLiteral("<tr>");
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const bool number = i >= FirstNumber && i <= LastNumber;
            const bool noWrap = i > LastNumber;
            // A blank number gets a dash, while a blank note stays empty. Both markers are filled
            // in one pass, so a cell that itself holds "%2" is shown as it is.
            html += QStringLiteral("<td%1>%2</td>")
                        .arg(number   ? QStringLiteral(" class=\"n\"")
                             : noWrap ? QStringLiteral(" class=\"f\"")
                                      : QString(),
                             cells[i].isEmpty() && number ? QStringLiteral("–") : esc(cells[i]));
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");

    html += QStringLiteral("<h2>%1</h2>\n").arg(esc(Reader::tr("Right answers of each student")));
    if (complete.isEmpty()) {
        html += QStringLiteral("<p>%1</p>\n").arg(esc(Reader::tr("No final test confirmed yet.")));
    } else {
        html += rightAnswersChart(complete);
        html +=
            QStringLiteral("<p class=\"legend\">%1</p>\n")
                .arg(esc(
                    Reader::tr("Green: all %1 answers right.").arg(ResultsFile::TestQuestions)));
        html +=
            QStringLiteral("<h2>%1</h2>\n").arg(esc(Reader::tr("Mean checks of each sheet page")));
        html += checksChart(complete);
        html += QStringLiteral("<p class=\"legend\">%1</p>\n")
                    .arg(esc(Reader::tr("Presses of the check button per student, over the %n "
                                        "confirmed file(s); 1 is a page right at the first check.",
                                        nullptr, int(complete.size()))));
    }
    if (!skipped.isEmpty()) {
        html += QStringLiteral("<h2>%1</h2>\n<ul>\n").arg(esc(Reader::tr("Files not read")));
        for (const SkippedFile& file : skipped)
            html += QStringLiteral("<li>%1: %2</li>\n").arg(esc(file.file), esc(file.reason));
        html += QStringLiteral("</ul>\n");
    }
    html += QStringLiteral("</body>\n</html>\n");
    return html.toUtf8();
}
