#pragma once

#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace platform::testing {

// Runs the code in its scope with another working directory, as if the program were started
// there: a new temporary folder, removed afterwards, or a given one. The previous working
// directory comes back at the end. A folder that cannot be made or entered ends the program:
// whatever the test saw afterwards would be another folder's.
class WorkingFolder {
public:
    WorkingFolder();
    explicit WorkingFolder(const QString& folder);
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    QString path() const { return m_path; }
    QString path(const QString& name) const;

    // Copies every file under `from` into `name` inside this folder.
    void copyIn(const QString& from, const QString& name) const;

private:
    void enter();

    std::optional<QTemporaryDir> m_temporary;
    QString m_path;
    QString m_previous;
};

} // namespace platform::testing
