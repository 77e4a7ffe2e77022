#pragma once

#include <QString>

namespace platform {

// The folder of the executable, with a trailing separator.
QString programFolder();

// programFolder() followed by a path written the Windows way, such as "html\lit.htm".
QString programPath(const QString& windowsPath);

// The current working directory followed by a path written the Windows way that begins
// with a backslash, such as "\Рисунки\Button\vv3.bmp".
QString workingPath(const QString& windowsPath);

// `base` (an existing folder) joined with `windowsPath`: backslashes become native
// separators, and a component that does not exist as written is matched against the
// folder's entries regardless of case, so "\HTML\Tst.htm" finds "html/Tst.htm" on a
// case-sensitive file system. Components that match nothing are kept as written.
QString resolvePath(const QString& base, const QString& windowsPath);

// An absolute path of either form, "/html/a.htm" or "C:\html\a.htm" ("C:/...", or a share
// "//host/share/..."), resolved below its root as resolvePath does; the root is kept as
// written. A relative path is taken from the working directory.
QString resolveAbsolutePath(const QString& path);

} // namespace platform
