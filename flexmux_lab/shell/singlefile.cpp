/*
 * Handles one file through raw system calls, so that a link, a folder, a device or a file with
 * several names is recognized instead of being read or written as an ordinary file. The Win32 and
 * POSIX halves offer the same functions and both report errno values, with 0 for success. An
 * object owns at most one open file: openExisting or create obtains it, read or write uses it, and
 * close ends it with a report of late errors. The destructor and move assignment also close it,
 * but silently. nameTaken and removeName work on a name alone and need no open file.
 */
#include "shell/singlefile.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef _WIN32

namespace {

// The pointer leads into the string's own buffer, so it must not outlive the string or a change to
// it.
const wchar_t* wide(const QString& name) {
    return reinterpret_cast<const wchar_t*>(name.utf16());
}

// ENOENT matters most here: openExisting and nameTaken take it to mean that the name is free.
// Codes not listed become EIO.
int mapped(DWORD error) {
    switch (error) {
    case ERROR_SUCCESS:
        return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return ENOENT;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
        return ENOSYS;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    default:
        return EIO;
    }
}

int lastError() {
    return mapped(GetLastError());
}

// Any reparse point counts, so a junction is treated like a symbolic link.
bool isLink(DWORD attributes) {
    return attributes & FILE_ATTRIBUTE_REPARSE_POINT;
}

} // namespace

SingleFile::~SingleFile() {
    release();
}

// The source is left empty, so the handle is closed by one object only.
SingleFile::SingleFile(SingleFile&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)) {}

// The file held so far is closed first, so assigning an empty SingleFile closes it. Without the
// self check, a move onto itself would close the handle it is meant to keep.
SingleFile& SingleFile::operator=(SingleFile&& other) noexcept {
    if (this != &other) {
        release();
        m_handle = std::exchange(other.m_handle, nullptr);
    }
    return *this;
}

// Null alone means closed: the openers test for INVALID_HANDLE_VALUE before they store a handle.
bool SingleFile::isOpen() const {
    return m_handle != nullptr;
}

// Drops the file without flushing or reporting; after writing, use close to learn of errors.
void SingleFile::release() {
    if (m_handle)
        CloseHandle(m_handle);
    m_handle = nullptr;
}

// The file stays open only when this returns 0 with Found::File. Nothing with 0 means the name is
// absent, and Nothing with an error means the look itself failed. File with an error means
// something that looked like a regular file could not be opened or examined.
int SingleFile::openExisting(const QString& name, bool forAppend, Found& found) {
    release();
    found = Found::Nothing;
    const DWORD attributes = GetFileAttributesW(wide(name));
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const int error = lastError();
        return error == ENOENT ? 0 : error;
    }
    if (isLink(attributes)) {
        found = Found::Link;
        return 0;
    }
    // Stands for the folder and for a handle that is not a disk file, both of which return without
    // setting it again.
    found = Found::NotRegular;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return 0;
    // The reparse point itself is opened, should one appear since the look.
    HANDLE handle =
        CreateFileW(wide(name), forAppend ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    // The look found neither link nor folder, so a file locked by another program gives
    // Found::File with EACCES, not an absent name.
    if (handle == INVALID_HANDLE_VALUE) {
        found = Found::File;
        return lastError();
    }
    m_handle = handle;
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        release();
        return 0;
    }
    if (!GetFileInformationByHandle(handle, &info)) {
        const int error = lastError();
        release();
        found = Found::File;
        return error;
    }
    // Judges the opened handle, not the name, which may have come to mean something else since the
    // first look.
    if (isLink(info.dwFileAttributes) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        found = isLink(info.dwFileAttributes) ? Found::Link : Found::NotRegular;
        release();
        return 0;
    }
    // Writing here would also change the file seen under its other name.
    if (info.nNumberOfLinks > 1) {
        found = Found::ManyNames;
        release();
        return 0;
    }
    found = Found::File;
    // The handle starts at offset 0, so without this move appended lines would overwrite the
    // beginning of the file.
    if (forAppend) {
        LARGE_INTEGER zero{};
        if (!SetFilePointerEx(handle, zero, nullptr, FILE_END)) {
            const int error = lastError();
            release();
            return error;
        }
    }
    return 0;
}

// CREATE_NEW fails with EEXIST when the name is there, so a caller has to clear the name first.
int SingleFile::create(const QString& name) {
    release();
    HANDLE handle = CreateFileW(wide(name), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return lastError();
    m_handle = handle;
    return 0;
}

// Reads from the start whatever the current position. After an error, bytes keeps what was read so
// far.
int SingleFile::read(QByteArray& bytes, qint64 limit) {
    bytes.clear();
    LARGE_INTEGER zero{};
    if (!SetFilePointerEx(m_handle, zero, nullptr, FILE_BEGIN))
        return lastError();
    char buffer[4096];
    while (bytes.size() < limit) {
        DWORD got = 0;
        // Never asks past the limit: with a limit of 65537, sixteen full blocks give 65536 bytes
        // and the last request is for 1.
        const DWORD want = DWORD(std::min<qint64>(sizeof buffer, limit - bytes.size()));
        if (!ReadFile(m_handle, buffer, want, &got, nullptr))
            return lastError();
        if (got == 0)
            break;
        bytes.append(buffer, qsizetype(got));
    }
    return 0;
}

int SingleFile::write(const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        DWORD wrote = 0;
        if (!WriteFile(m_handle, bytes.constData() + done, DWORD(bytes.size() - done), &wrote,
                       nullptr))
            return lastError();
        // No progress without an error would otherwise loop forever.
        if (wrote == 0)
            return EIO;
        done += qsizetype(wrote);
    }
    return 0;
}

// Needs an open file with write access, since FlushFileBuffers fails on a handle opened for
// reading. The first error is the one returned, and the handle is forgotten even on failure, so
// the destructor does not close it again.
int SingleFile::close() {
    int error = FlushFileBuffers(m_handle) ? 0 : lastError();
    if (!CloseHandle(m_handle) && error == 0)
        error = lastError();
    m_handle = nullptr;
    return error;
}

// Only a clear "not found" counts as free. Any other failure, such as denied access, counts as
// taken, so a caller does not replace a file it could not see.
bool nameTaken(const QString& name) {
    if (GetFileAttributesW(wide(name)) != INVALID_FILE_ATTRIBUTES)
        return true;
    return lastError() != ENOENT;
}

// A missing name is an error here, ENOENT, not a success.
int removeName(const QString& name) {
    const DWORD attributes = GetFileAttributesW(wide(name));
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return lastError();
    // A link to a folder is removed as a folder; the folder it points to is left alone.
    const bool folder = attributes & FILE_ATTRIBUTE_DIRECTORY;
    if (!(folder ? RemoveDirectoryW(wide(name)) : DeleteFileW(wide(name))))
        return lastError();
    return 0;
}

#else

namespace {

// A failed call must not come back as 0, which means success, hence the EIO. Callers clear errno
// beforehand so that no older code is reported.
int lastError() {
    return errno ? errno : EIO;
}

// What the name holds, without following a link.
SingleFile::Found look(const struct stat& st) {
    if (S_ISLNK(st.st_mode))
        return SingleFile::Found::Link;
    if (!S_ISREG(st.st_mode))
        return SingleFile::Found::NotRegular;
    // A link count of 1 is a plain file; 2 or more means that another name shares its contents.
    return st.st_nlink > 1 ? SingleFile::Found::ManyNames : SingleFile::Found::File;
}

} // namespace

SingleFile::~SingleFile() {
    release();
}

// The empty value is -1, because 0 is a valid descriptor.
SingleFile::SingleFile(SingleFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)) {}

SingleFile& SingleFile::operator=(SingleFile&& other) noexcept {
    if (this != &other) {
        release();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

bool SingleFile::isOpen() const {
    return m_fd >= 0;
}

void SingleFile::release() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

// Gives the same pairs of result and found as the Win32 half. Appending needs no seek, since
// O_APPEND puts each write at the end.
int SingleFile::openExisting(const QString& name, bool forAppend, Found& found) {
    release();
    found = Found::Nothing;
    const QByteArray path = QFile::encodeName(name);
    struct stat st {};
    // Looked at first, so that a pipe or a device is never opened at all.
    if (::lstat(path.constData(), &st) != 0)
        return errno == ENOENT ? 0 : lastError();
    found = look(st);
    if (found != Found::File)
        return 0;
    // Should the name change since the look, these flags still never follow a link or wait.
    const int flags = (forAppend ? O_WRONLY | O_APPEND : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK |
                      O_CLOEXEC | O_NOCTTY;
    errno = 0;
    const int fd = ::open(path.constData(), flags);
    // Looks again to explain the failure. If a link took the name after the first look, O_NOFOLLOW
    // makes the open fail, and this returns 0 with Found::Link. If the name vanished, it returns 0
    // with Nothing. The error itself is returned only if a regular file is still there, for
    // example one without permission.
    if (fd < 0) {
        const int error = lastError();
        if (::lstat(path.constData(), &st) != 0)
            found = Found::Nothing;
        else if (look(st) != Found::File)
            found = look(st);
        return found == Found::File ? error : 0;
    }
    m_fd = fd;
    if (::fstat(fd, &st) != 0) {
        const int error = lastError();
        release();
        return error;
    }
    // fstat describes the file actually opened, so a swap or a second name added since the look is
    // still noticed, and the file is let go.
    found = look(st);
    if (found != Found::File)
        release();
    return 0;
}

// O_EXCL refuses any existing name, even a dangling link. The process's umask takes its bits away
// from mode 0666.
int SingleFile::create(const QString& name) {
    release();
    errno = 0;
    const int fd = ::open(QFile::encodeName(name).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0)
        return lastError();
    m_fd = fd;
    return 0;
}

int SingleFile::read(QByteArray& bytes, qint64 limit) {
    bytes.clear();
    char buffer[4096];
    while (bytes.size() < limit) {
        const size_t want = size_t(std::min<qint64>(sizeof buffer, limit - bytes.size()));
        errno = 0;
        // The offset is the count of bytes already held, so a short or interrupted read goes on at
        // the right place without moving the file position.
        const ssize_t got = ::pread(m_fd, buffer, want, off_t(bytes.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return lastError();
        if (got == 0)
            break;
        bytes.append(buffer, qsizetype(got));
    }
    return 0;
}

// A write may take only part: if 10 of 24 bytes are accepted, the next call offers the remaining
// 14. An interrupted call is repeated from the same place, and an empty array succeeds without any
// call.
int SingleFile::write(const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const ssize_t wrote = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return lastError();
        if (wrote == 0)
            return EIO;
        done += qsizetype(wrote);
    }
    return 0;
}

int SingleFile::close() {
    errno = 0;
    int error = 0;
    // Some file systems cannot sync; that is no failure of the file.
    if (::fsync(m_fd) != 0 && errno != EINVAL && errno != ENOTSUP && errno != EROFS)
        error = lastError();
    errno = 0;
    // An interrupted close is not counted as a failure or tried again: Linux has already freed the
    // descriptor, and its number may belong to another file. An earlier sync error takes
    // precedence.
    if (::close(m_fd) != 0 && error == 0 && errno != EINTR)
        error = lastError();
    m_fd = -1;
    return error;
}

// lstat sees the name itself, so a dangling link counts as taken, and so does a name that cannot
// be examined.
bool nameTaken(const QString& name) {
    struct stat st {};
    return ::lstat(QFile::encodeName(name).constData(), &st) == 0 || errno != ENOENT;
}

// unlink removes a link and not its target, and it refuses a folder.
int removeName(const QString& name) {
    errno = 0;
    return ::unlink(QFile::encodeName(name).constData()) == 0 ? 0 : lastError();
}

#endif
