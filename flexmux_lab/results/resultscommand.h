#pragma once

#include <QString>
#include <QStringList>

// The teacher's results reader: reads the collected files and folders named in `arguments`
// (the program's name first, as on a command line), prints the table to `out` and every file
// it skipped, with the reason, to `err`. Returns the exit status: 0 when every file was read,
// 1 when something was skipped or could not be written, 2 for a wrong command line.
int runResultsCommand(const QStringList& arguments, QString& out, QString& err);
