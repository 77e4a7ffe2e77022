#include "shell/renamecalls.h"

#include "shell/singlefile.h"

#include <cerrno>
#include <cstdio>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <QFile>
#include <unistd.h>
#endif

namespace {

// Whether a failed link means the file system makes no hard links at all.
bool noHardLinks(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

#ifdef _WIN32
const wchar_t* wide(const QString& name) {
    return reinterpret_cast<const wchar_t*>(name.utf16());
}

int lastError() {
    switch (GetLastError()) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
        return ENOSPC;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
        return ENOSYS;
    default:
        return EIO;
    }
}

int moved(const QString& from, const QString& to, DWORD flags) {
    return MoveFileExW(wide(from), wide(to), flags) ? 0 : lastError();
}
#else
int result(int returned) {
    return returned == 0 ? 0 : (errno ? errno : EIO);
}
#endif

} // namespace

RenameCalls RenameCalls::system() {
    RenameCalls calls;
#ifdef _WIN32
    // Without MOVEFILE_REPLACE_EXISTING the move refuses an existing target; a reparse point
    // is moved as itself.
    calls.renameNoReplace = [](const QString& from, const QString& to) {
        return moved(from, to, 0);
    };
    calls.link = [](const QString& from, const QString& to) {
        return CreateHardLinkW(wide(to), wide(from), nullptr) ? 0 : lastError();
    };
    calls.rename = [](const QString& from, const QString& to) {
        return moved(from, to, MOVEFILE_REPLACE_EXISTING);
    };
#else
    calls.renameNoReplace = [](const QString& from, const QString& to) {
#ifdef RENAME_NOREPLACE
        errno = 0;
        return result(renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                                QFile::encodeName(to).constData(), RENAME_NOREPLACE));
#else
        (void)from;
        (void)to;
        return ENOSYS;
#endif
    };
    calls.link = [](const QString& from, const QString& to) {
        errno = 0;
        // A link at `from` is linked as itself, not followed.
        return result(::linkat(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                               QFile::encodeName(to).constData(), 0));
    };
    calls.rename = [](const QString& from, const QString& to) {
        errno = 0;
        return result(
            std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()));
    };
#endif
    calls.unlink = [](const QString& name) { return removeName(name); };
    return calls;
}

RenameResult renameKeepingTarget(const RenameCalls& calls, const QString& from, const QString& to) {
    const int error = calls.renameNoReplace(from, to);
    if (error != EINVAL && error != ENOSYS)
        return {error};
    // A hard link refuses an existing name as well; the old name then goes.
    const int linked = calls.link(from, to);
    if (linked == 0) {
        const int removed = calls.unlink(from);
        return {removed, removed != 0};
    }
    if (!noHardLinks(linked))
        return {linked};
    // A FAT stick or a plain share renames only by replacing, so look first, at the name
    // itself: a dangling link is a name too. A lab PC has one user: nobody makes the name
    // between the look and the rename.
    if (nameTaken(to))
        return {EEXIST};
    return {calls.rename(from, to)};
}
