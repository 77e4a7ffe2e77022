#pragma once

#include "shell/studentrecord.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A results file as the teacher collects it from a lab PC, read back into the record that
// wrote it. The course writes the file through ResultsFile; this reads exactly that form and
// nothing looser, so that a file from elsewhere is told apart, not misread.
struct CollectedResults {
    StudentRecord record;
    // Eleven lines: the student confirmed the final test's result. Three: registered only.
    bool complete = false;
};

// The file's bytes as a results file, or nothing, with `reason` saying why not in words a
// teacher understands.
std::optional<CollectedResults> readCollectedResults(const QByteArray& bytes, QString* reason);
