#include "error.h"

#include <cerrno>
#include <cstring>
#include <QDir>
#include <utility>

namespace platform {

Error::Error(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toUtf8()) {}

QString fileErrorText(int errorCode) {
    switch (errorCode) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("File not found");
    case EACCES:
    case EPERM:
    case EISDIR: // a folder standing where the file should be: what the platform calls denied
    case EROFS:
        return QStringLiteral("File access denied");
    default:
        return QString::fromLocal8Bit(std::strerror(errorCode));
    }
}

void throwFileError(int errorCode) {
    throw Error(fileErrorText(errorCode));
}

void throwPictureError(const QString& path) {
    throw Error(QStringLiteral("Cannot load picture \"%1\"").arg(QDir::toNativeSeparators(path)));
}

} // namespace platform
