#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString programFolder() {
    QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder;
}

QString programPath(const QString& windowsPath) {
    return resolvePath(QCoreApplication::applicationDirPath(), windowsPath);
}

QString workingPath(const QString& windowsPath) {
    return resolvePath(QDir::currentPath(), windowsPath);
}

QString resolvePath(const QString& base, const QString& windowsPath) {
    QString path = QDir::fromNativeSeparators(base);
    // A drive's root keeps its slash: "C:" alone is the drive's current folder.
    auto isDriveRoot = [&] { return path.size() == 3 && path.at(1) == QLatin1Char(':'); };
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')) && !isDriveRoot())
        path.chop(1);
    const QStringList parts =
        QString(windowsPath).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
#ifdef _WIN32
    // Windows' file systems find a name in any case themselves, and looking along a share's
    // folders would reach out over the network for every component.
    bool walking = false;
#else
    bool walking = true; // once a component matches nothing, the rest is kept as written
#endif
    for (const QString& part : parts) {
        if (part.isEmpty())
            continue;
        const QString folder = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
        QString next = folder + part;
        if (walking && !QFileInfo::exists(next)) {
            walking = false;
            const QStringList entries =
                QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QString& entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    next = folder + entry;
                    walking = true;
                    break;
                }
            }
        }
        path = next;
    }
    return QDir::toNativeSeparators(path);
}

QString resolveAbsolutePath(const QString& path) {
    const QString slashed = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    qsizetype rootLength = 0;
    if (slashed.startsWith(QLatin1String("//"))) {
        // A share's root is "//host/share".
        const qsizetype host = slashed.indexOf(QLatin1Char('/'), 2);
        const qsizetype share = host < 0 ? -1 : slashed.indexOf(QLatin1Char('/'), host + 1);
        rootLength = share < 0 ? slashed.size() : share;
    } else if (slashed.size() >= 2 && slashed.at(1) == QLatin1Char(':') &&
               slashed.at(0).isLetter()) {
        rootLength = 2;
    } else if (slashed.startsWith(QLatin1Char('/'))) {
        rootLength = 1;
    } else {
        return resolvePath(QDir::currentPath(), path);
    }
    const QString root = slashed.left(rootLength);
    return resolvePath(rootLength == 2 ? root + QLatin1Char('/') : root, slashed.mid(rootLength));
}

} // namespace platform
