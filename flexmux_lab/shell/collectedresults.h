#pragma once

#include "shell/studentrecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// A results file as the teacher collects it from a lab PC, read back into the record that
// wrote it. The course writes the file through ResultsFile; this reads that form, and the
// changes an editor or a copy tool makes to it without touching the data (LF line ends, no
// line end after the last line), so that a file from elsewhere is told apart, not misread.
struct CollectedResults {
    StudentRecord record;
    // Eleven lines: the student confirmed the final test's result. Three: registered only.
    bool complete = false;
    // What was unusual but left the data intact (LF line ends, no line end after the last
    // line), in words a teacher understands.
    QStringList notes;
};

// The file's bytes as a results file, or nothing, with `reason` saying why not in words a
// teacher understands.
std::optional<CollectedResults> readCollectedResults(const QByteArray& bytes, QString* reason);
