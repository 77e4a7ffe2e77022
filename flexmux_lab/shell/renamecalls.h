#pragma once

#include <QString>

#include <functional>

// The system calls of a rename that never replaces its target, each returning 0 or an error
// code (errno values). Tests put in file systems this machine lacks: one without hard links,
// one that keeps a name.
struct RenameCalls {
    // Fails with EEXIST when the target is there; with EINVAL or ENOSYS where the system or
    // the file system has no such rename.
    std::function<int(const QString& from, const QString& to)> renameNoReplace;
    std::function<int(const QString& from, const QString& to)> link;
    std::function<int(const QString& name)> unlink;
    // May replace `to`.
    std::function<int(const QString& from, const QString& to)> rename;

    static RenameCalls system();
};

struct RenameResult {
    int error = 0;
    // The new name was made, but the old one could not be removed: both name the file.
    bool fromLeft = false;
};

// Renames `from` to `to` in the same folder without ever replacing `to` or following a link
// at either name: the no-replace rename where there is one, else a hard link and the removal
// of the old name, else a look and a plain rename.
RenameResult renameKeepingTarget(const RenameCalls& calls, const QString& from, const QString& to);
