/*
 * Small file helpers for tests: whole-file reads and writes go through QFile and links through
 * std::filesystem, and a failure comes back as a return value, except from the write, which fails
 * the running test.
 */
#include "platform/testing/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <filesystem>

namespace platform::testing {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A failed check here returns from this function only, so the calling test is marked as failed but
// goes on with its next statement.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly),
             qPrintable(path + QStringLiteral(": ") + file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

bool makeSymlink(const QString& target, const QString& name) {
    std::error_code error;
    std::filesystem::create_symlink(target.toStdU16String(), name.toStdU16String(), error);
    return !error;
}

bool makeHardLink(const QString& target, const QString& name) {
    std::error_code error;
    std::filesystem::create_hard_link(target.toStdU16String(), name.toStdU16String(), error);
    return !error;
}

} // namespace platform::testing
