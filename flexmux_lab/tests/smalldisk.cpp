/*
 * Mounts a size-limited tmpfs over a temporary directory, so that tests can meet a real
 * out-of-space error. The constructor gives the calling thread its own mount namespace once, then
 * mounts the disk there; fill() uses up the space and the destructor unmounts. When a step fails,
 * the reason is kept and m_mounted stays false.
 */
#include "smalldisk.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>

#ifndef _WIN32
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

SmallDisk::SmallDisk(int kibibytes) {
#ifdef _WIN32
    (void)kibibytes;
    m_reason = QStringLiteral("no disk can be mounted from a test on Windows");
#else
    static bool ownNamespace = false;
    if (!ownNamespace) {
        // Private to this thread and never shared back: the machine's mounts stay untouched.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            m_reason = QStringLiteral("cannot make a mount namespace: %1")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        // Set after both calls succeed, so a later disk retries a failed set-up and otherwise
        // reuses the namespace.
        ownNamespace = true;
    }
    const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k";
    if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                options.constData()) != 0) {
        m_reason = QStringLiteral("cannot mount a small disk: %1")
                       .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
#endif
}

SmallDisk::~SmallDisk() {
#ifndef _WIN32
    // Must come before m_dir removes its directory, which cannot go while a disk is mounted on it.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
#endif
}

bool SmallDisk::fill() {
#ifdef _WIN32
    return false;
#else
    const int fd = ::open(QFile::encodeName(m_dir.path() + QStringLiteral("/filler")).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const QByteArray block(512, 'f');
    bool full = false;
    for (;;) {
        if (::write(fd, block.constData(), size_t(block.size())) < 0) {
            // An error other than a full disk, such as EIO, makes fill() return false.
            full = errno == ENOSPC;
            break;
        }
    }
    // A byte at a time for the rest of the last block.
    while (full && ::write(fd, "f", 1) == 1) {
    }
    ::close(fd);
    return full;
#endif
}
