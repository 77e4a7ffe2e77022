#pragma once

#include "shell/collectedresults.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// The collected results of a lesson as one table: a row a file.
struct ResultsRow {
    CollectedResults results;
    QString file;
};

// The table's columns, in order.
QStringList resultsColumns();

// One row's cells: counters blank for a file with the registration only.
QStringList resultsCells(const ResultsRow& row);

// Aligned text for a terminal, header first, every line ended by "\n".
QString formatResultsTable(const QList<ResultsRow>& rows);

// CSV bytes a spreadsheet opens with the Cyrillic intact: UTF-8 with a byte-order mark,
// lines ended by CR LF, a field quoted when it holds the separator, a quote or a line break.
QByteArray formatResultsCsv(const QList<ResultsRow>& rows, QChar separator);

// The separator a spreadsheet of this locale expects: ";" where the decimal separator is a
// comma, else ",".
QChar csvSeparatorFor(const QString& decimalPoint);
