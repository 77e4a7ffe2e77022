#pragma once

#include <QByteArray>
#include <QString>

namespace platform::testing {

// The file's bytes; empty when it is missing or cannot be read.
QByteArray readFile(const QString& path);

// The file's bytes, or "<missing>" when it cannot be read, so that a comparison tells a
// missing file from an empty one.
QByteArray fileBytes(const QString& path);

// Writes `bytes` to `path`, making its folder first; a file that cannot be written fails the
// running test.
void writeFile(const QString& path, const QByteArray& bytes);

// Links made through the standard library (Qt's QFile::link makes a shortcut on Windows);
// false where this system cannot make one, so the caller can skip, saying so.
bool makeSymlink(const QString& target, const QString& name);
bool makeHardLink(const QString& target, const QString& name);

} // namespace platform::testing
