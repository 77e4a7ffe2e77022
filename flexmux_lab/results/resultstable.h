#pragma once

#include "shell/collectedresults.h"

#include <QChar>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// The reader's own words, translated with Qt's tools (context "Reader").
class Reader {
    Q_DECLARE_TR_FUNCTIONS(Reader)
};

// The collected results of a lesson as one table: a row a file.
struct ResultsRow {
    CollectedResults results;
    QString file;
};

// A file that was not read, and why.
struct SkippedFile {
    QString file;
    QString reason;
};

// The table's columns, in order.
QStringList resultsColumns();

// One row's cells: counters blank for a file with the registration only; the right answers
// as a plain number; the note flags an empty registration.
QStringList resultsCells(const ResultsRow& row);

// A registration with all three texts blank: results nobody can be credited with.
bool emptyRegistration(const ResultsRow& row);

// Aligned text for a terminal, header first, every line ended by "\n".
QString formatResultsTable(const QList<ResultsRow>& rows);

// CSV bytes a spreadsheet opens with the Cyrillic intact: UTF-8 with a byte-order mark,
// lines ended by CR LF, a field quoted when it holds the separator, a quote or a line break.
QByteArray formatResultsCsv(const QList<ResultsRow>& rows, QChar separator);

// One self-contained web page (no scripts, nothing from elsewhere): the table, a bar chart of
// the right answers of each student and one of the checks of each sheet page, drawn as
// inline SVG, and the files that were not read.
QByteArray formatResultsHtml(const QList<ResultsRow>& rows, const QList<SkippedFile>& skipped);

// The separator a spreadsheet of this locale expects: ";" where the decimal separator is a
// comma, else ",".
QChar csvSeparatorFor(const QString& decimalPoint);
