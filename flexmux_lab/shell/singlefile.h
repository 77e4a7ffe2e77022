#pragma once

#include <QByteArray>
#include <QString>

// A regular file of one name in a folder, opened so that nothing is ever written through a
// link or to a second name of another file, and so that a pipe or a device standing under the
// name never blocks the program. Bytes go to the file exactly as given, with no line-end
// translation. Every call returns 0 or an error code (errno values; on Windows the system's
// codes are mapped to them).
class SingleFile {
public:
    // What stood under the name when it was opened.
    enum class Found {
        File,      // a regular file of one name: now open
        Nothing,   // no entry of that name
        Link,      // a symbolic link, a junction or another reparse point, not followed
        ManyNames, // a regular file that has another name as well
        NotRegular // a folder, a pipe, a device
    };

    SingleFile() = default;
    ~SingleFile();
    SingleFile(SingleFile&& other) noexcept;
    SingleFile& operator=(SingleFile&& other) noexcept;
    SingleFile(const SingleFile&) = delete;
    SingleFile& operator=(const SingleFile&) = delete;

    // Opens an existing file for reading, or for writing at its end. `found` says what stood
    // under the name; the file is open only when it is Found::File (and the result is 0).
    int openExisting(const QString& name, bool forAppend, Found& found);
    // Makes a new, empty file; fails with EEXIST when anything, a link included, has the name.
    int create(const QString& name);

    // Reads up to `limit` bytes from the start.
    int read(QByteArray& bytes, qint64 limit);
    int write(const QByteArray& bytes);
    // Flushes the bytes to the disk and closes: a full disk is told here at the latest.
    int close();

    bool isOpen() const;

private:
    void release();

#ifdef _WIN32
    void* m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};

// Whether anything, a dangling link included, has the name.
bool nameTaken(const QString& name);

// Removes the name itself, never what a link points to.
int removeName(const QString& name);
