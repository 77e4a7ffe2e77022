#pragma once

#include <exception>
#include <QByteArray>
#include <QString>

namespace platform {

// What a failing file operation, picture load or number conversion raises. The handler
// guard (guard.h) shows its text in the error box and skips the rest of the handler.
class Error : public std::exception {
public:
    explicit Error(QString message);

    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// The standard text for a system error code: "File not found", "File access denied",
// otherwise the system's own description of the code.
QString fileErrorText(int errorCode);

// Raises Error with fileErrorText(errorCode).
[[noreturn]] void throwFileError(int errorCode);

// Raises Error for a picture file that cannot be loaded; the text names the file.
[[noreturn]] void throwPictureError(const QString& path);

} // namespace platform
