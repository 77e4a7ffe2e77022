#pragma once

#include <exception>
#include <QByteArray>
#include <QString>

namespace platform {

// What went wrong, as the error box tells a student.
enum class ErrorKind {
    FileNotFound,
    FileAccessDenied,
    DiskFull,
    // A folder, a pipe, a device or a link stands where the file should be.
    NotRegularFile,
    // Any other failure of a file operation.
    FileFailed,
    PictureMissing,
    PictureBroken,
    NotANumber,
    NotAnInteger,
    // A fault of the program itself.
    Internal,
};

// What a failing file operation, picture load or number conversion raises. The handler
// guard (guard.h) logs the reason, shows the text in the error box and skips the rest of
// the handler.
class Error : public std::exception {
public:
    // `subject` is the file's path or the text that failed to convert; `reason` says in
    // English what the system reported, for the log.
    Error(ErrorKind kind, QString subject, QString reason);
    // A fault of the program itself; `reason` goes to the log.
    explicit Error(QString reason);

    ErrorKind kind() const { return m_kind; }
    const QString& subject() const { return m_subject; }
    const QString& reason() const { return m_reason; }
    // The error box's text, in Russian.
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    ErrorKind m_kind;
    QString m_subject;
    QString m_reason;
    QString m_message;
    QByteArray m_utf8;
};

// The error box's text for `kind`: names the file (its folder and name as the student finds
// them) or the text, says what failed, and tells the student to call the teacher where the
// student cannot mend it.
QString errorText(ErrorKind kind, const QString& subject);

// The kind of a system error code (errno values; the Windows layer maps its codes to these).
ErrorKind fileErrorKind(int errorCode);

// The system's own description of an error code, in English.
QString systemReason(int errorCode);

// Raises Error for the file operation on `path` that failed with `errorCode`.
[[noreturn]] void throwFileError(int errorCode, const QString& path);

// Raises Error of `kind` for `path`, with `reason` for the log.
[[noreturn]] void throwFileError(ErrorKind kind, const QString& path, const QString& reason);

// Raises Error for a picture file that cannot be loaded: missing, or not a picture.
[[noreturn]] void throwPictureError(const QString& path, const QString& reason = QString());

// Writes the error's reason to the log, in English, for the teacher.
void logError(const Error& error);

} // namespace platform
