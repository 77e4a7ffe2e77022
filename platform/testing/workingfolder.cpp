/*
 * Moves the whole process into a folder for the life of an object and back again in its
 * destructor. Both constructors settle m_path before enter() notes the old directory and switches.
 * Nested objects have to end in reverse order.
 */
#include "platform/testing/workingfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace platform::testing {

WorkingFolder::WorkingFolder()
    : m_temporary(std::in_place) {
    if (!m_temporary->isValid())
        qFatal("cannot make a temporary folder: %s", qPrintable(m_temporary->errorString()));
    m_path = m_temporary->path();
    enter();
}

WorkingFolder::WorkingFolder(const QString& folder)
    : m_path(folder) {
    enter();
}

WorkingFolder::~WorkingFolder() {
    // This runs before m_temporary is destroyed, so the folder is no longer the current one when
    // it is removed.
    QDir::setCurrent(m_previous);
}

void WorkingFolder::enter() {
    m_previous = QDir::currentPath();
    if (!QDir::setCurrent(m_path))
        qFatal("cannot make %s the working directory", qPrintable(m_path));
}

QString WorkingFolder::path(const QString& name) const {
    return QDir(m_path).filePath(name);
}

void WorkingFolder::copyIn(const QString& from, const QString& name) const {
    const QString to = path(name);
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // `from` comes without a trailing slash: "/d/html" cut off "/d/html/a/b.htm" leaves
        // "/a/b.htm".
        const QString target = to + file.mid(from.size());
        // QFile::copy() does not overwrite, so an existing target also ends the program.
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(file, target))
            qFatal("cannot copy %s to %s", qPrintable(file), qPrintable(target));
    }
}

} // namespace platform::testing
