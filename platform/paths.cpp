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
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QStringList parts =
        QString(windowsPath).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    bool walking = true; // once a component matches nothing, the rest is kept as written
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

} // namespace platform
