#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Windows-1251 bytes, for the bytes that leave the program. A character with no
// Windows-1251 form becomes "?".
QByteArray toWindows1251(const QString& text);
QString fromWindows1251(const QByteArray& bytes);

// Whether every character of `text` has a Windows-1251 form.
bool fitsWindows1251(const QString& text);

// The first `count` characters of `text` as Windows-1251 counts them (one byte each).
QString cutWindows1251(const QString& text, int count);

} // namespace platform
