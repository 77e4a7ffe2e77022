#pragma once

#include <QString>
#include <QTemporaryDir>

// A disk of a few hundred kilobytes, mounted in a mount namespace of this process's main
// thread alone (so nothing outlives the test), to be filled up: writes to it then fail as on
// a full disk. Needs the right to mount (root on Linux); where it is missing, reason() says
// why and tests skip.
class SmallDisk {
public:
    explicit SmallDisk(int kibibytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    QString reason() const { return m_reason; }
    QString path() const { return m_dir.path(); }

    // Writes a filler file until no byte more fits.
    bool fill();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_reason;
};
