#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <array>
#include <optional>

struct StudentRecord;

// Watches the results files of one working folder over any number of runs of the course:
// a written "Test.exe" is never changed or lost, a complete "Test.txt" goes only to
// "Test.exe" or to a kept "Test-N.exe", which is never changed or lost either, "Test.txt" only ever
// holds the record's lines (the three texts of the registration that wrote it, then its eight
// counters), the counters stay in their range and never go down within a run.
class ResultsWatch {
public:
    explicit ResultsWatch(QString folder);

    // A new run of the course with its record; nullptr once it has ended.
    void beginRun(const StudentRecord* record);

    // What is broken since the last look, in words; empty when every rule holds.
    QString check();

    // Confirmations seen: "Test.txt" completed, renamed or not.
    int confirmations() const { return m_confirmations; }

    // The files as last seen.
    std::optional<QByteArray> working() const { return m_working; }
    std::optional<QByteArray> final() const { return m_final; }

private:
    std::optional<QByteArray> read(const char* name) const;
    QString checkCounters();
    QString checkKept(const std::optional<QByteArray>& wasWorking,
                      const std::optional<QByteArray>& working, bool renamed);

    QString m_folder;
    const StudentRecord* m_record = nullptr;
    std::optional<QByteArray> m_working;
    std::optional<QByteArray> m_final;
    // "Test-N.exe" by name, as first seen.
    QMap<QString, QByteArray> m_kept;
    std::array<int, 7> m_counters{};
    int m_confirmations = 0;
};

// The lines of a results file, each without its CR LF; nullopt for a file that is not a list
// of CR LF lines of 3 or 11 lines, the last 8 decimal counters of 0 to 255, the last at most 15.
std::optional<QList<QByteArray>> resultsLines(const QByteArray& bytes);
