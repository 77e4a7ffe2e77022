/*
 * Turns a failure into an Error that carries two texts: a Russian one for the student, built by
 * errorText from the kind and subject, and an English reason for the log. The throw functions
 * choose the kind, from a system error code or from a look at the picture file, make the path
 * absolute and raise the Error. logError later writes the reason with the subject in front, and
 * leaves the student's text out.
 */
#include "error.h"

#include <cerrno>
#include <cstring>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <utility>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(errorLog, "lab.error")

const QString CallTeacher = QStringLiteral(" Сообщите преподавателю.");

// The path as the student finds it: whole, with the system's separators.
QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path.isEmpty() ? path : QFileInfo(path).absoluteFilePath());
}

// «Test.txt» в папке «C:\Lab»
QString fileInFolder(const QString& path) {
    if (path.isEmpty())
        return QStringLiteral("«?»");
    const QFileInfo info(path);
    // Both values go in with one call, so a "%2" inside a file name is not taken for the second
    // placeholder.
    return QStringLiteral("«%1» в папке «%2»")
        .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
}

} // namespace

// The members are set in the order of their declaration: the text is built from m_subject, since
// the parameter has been moved from by then. m_utf8 is kept as a member because what() returns a
// pointer into it, good only while this object lives.
Error::Error(ErrorKind kind, QString subject, QString reason)
    : m_kind(kind)
    , m_subject(std::move(subject))
    , m_reason(std::move(reason))
    , m_message(errorText(m_kind, m_subject))
    , m_utf8(m_reason.toUtf8()) {}

// The subject stays empty; errorText and logError do not use it for this kind.
Error::Error(QString reason)
    : Error(ErrorKind::Internal, QString(), std::move(reason)) {}

QString errorText(ErrorKind kind, const QString& subject) {
    // No default here, so a compiler that checks enum switches can point out a kind without a
    // text; Internal goes on to the general text at the end.
    switch (kind) {
    case ErrorKind::FileNotFound:
        return QStringLiteral("Не найден файл %1.").arg(fileInFolder(subject)) + CallTeacher;
    case ErrorKind::FileAccessDenied:
        return QStringLiteral("Нет доступа к файлу %1: запись запрещена.")
                   .arg(fileInFolder(subject)) +
               CallTeacher;
    case ErrorKind::DiskFull:
        return QStringLiteral("Недостаточно места на диске для файла %1.")
                   .arg(fileInFolder(subject)) +
               CallTeacher;
    case ErrorKind::NotRegularFile:
        return QStringLiteral("Вместо файла %1 стоит папка, ссылка или особый файл: записать в "
                              "него нельзя.")
                   .arg(fileInFolder(subject)) +
               CallTeacher;
    case ErrorKind::FileFailed:
        return QStringLiteral("Не удалось записать файл %1.").arg(fileInFolder(subject)) +
               CallTeacher;
    case ErrorKind::PictureMissing:
        return QStringLiteral("Не найден рисунок «%1».").arg(shownPath(subject)) + CallTeacher;
    case ErrorKind::PictureBroken:
        return QStringLiteral("Не удалось открыть рисунок «%1»: файл повреждён или это не рисунок.")
                   .arg(shownPath(subject)) +
               CallTeacher;
    case ErrorKind::NotANumber:
        // Blank input, spaces included, gets a request to fill the field, not a pair of empty
        // quotes.
        if (subject.trimmed().isEmpty())
            return QStringLiteral("Поле не заполнено: введите число.");
        return QStringLiteral("\"%1\" — не число.").arg(subject);
    case ErrorKind::NotAnInteger:
        if (subject.trimmed().isEmpty())
            return QStringLiteral("Поле не заполнено: введите целое число.");
        return QStringLiteral("\"%1\" — не целое число.").arg(subject);
    case ErrorKind::Internal:
        break;
    }
    return QStringLiteral("Внутренняя ошибка программы.") + CallTeacher;
}

ErrorKind fileErrorKind(int errorCode) {
    switch (errorCode) {
    case ENOENT:
    // Some folder in the path is not a folder, so the file cannot be there either.
    case ENOTDIR:
        return ErrorKind::FileNotFound;
    case EACCES:
    case EPERM:
    // A file system mounted read-only counts as refused access.
    case EROFS:
        return ErrorKind::FileAccessDenied;
    case ENOSPC:
#ifdef EDQUOT
    // Not every system defines a code for an exceeded disk quota.
    case EDQUOT:
#endif
        return ErrorKind::DiskFull;
    case EISDIR:
    // open gives this for a symbolic link when told not to follow links, as well as for a chain of
    // too many links.
    case ELOOP:
    case ENXIO:
        return ErrorKind::NotRegularFile;
    default:
        return ErrorKind::FileFailed;
    }
}

QString systemReason(int errorCode) {
    // For ENOENT on Linux this reads "No such file or directory (error 2)".
    return QStringLiteral("%1 (error %2)")
        .arg(QString::fromLocal8Bit(std::strerror(errorCode)))
        .arg(errorCode);
}

void throwFileError(int errorCode, const QString& path) {
    throwFileError(fileErrorKind(errorCode), path, systemReason(errorCode));
}

void throwFileError(ErrorKind kind, const QString& path, const QString& reason) {
    // Absolute now: the working folder may change before the box is shown.
    throw Error(kind, QFileInfo(path).absoluteFilePath(), reason);
}

void throwPictureError(const QString& path, const QString& reason) {
    const QFileInfo info(path);
    // A folder under the picture's name counts as missing; whatever else exists is reported as
    // broken, even if the cause was a refused read.
    const bool missing = !info.exists() || info.isDir();
    // A given reason changes the log entry only; the kind still comes from the check above.
    QString why = reason;
    if (why.isEmpty())
        why =
            missing ? QStringLiteral("no such file") : QStringLiteral("not a picture it can read");
    throw Error(missing ? ErrorKind::PictureMissing : ErrorKind::PictureBroken,
                info.absoluteFilePath(), QStringLiteral("cannot load picture: ") + why);
}

void logError(const Error& error) {
    QString subject;
    // A failed conversion is logged with its text in quotes, as in "12a": followed by the reason;
    // the file and picture kinds show the full path.
    switch (error.kind()) {
    case ErrorKind::NotANumber:
    case ErrorKind::NotAnInteger:
        subject = QLatin1Char('"') + error.subject() + QStringLiteral("\": ");
        break;
    case ErrorKind::Internal:
        break;
    default:
        subject = shownPath(error.subject()) + QStringLiteral(": ");
    }
    // noquote stops the stream from adding quotes of its own and escaping those in the text, or
    // the backslashes of a Windows path.
    qCWarning(errorLog).noquote() << subject + error.reason();
}

} // namespace platform
