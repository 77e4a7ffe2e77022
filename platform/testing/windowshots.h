#pragma once

#include <QString>
#include <QWidget>

namespace platform::testing {

// The folder for the grabs: the first argument of the command line, else "screenshots"; made
// when missing.
QString shotsFolder(int argc, char* argv[]);

// Once the pending events are done, saves a grab of `window` as `name` in `folder` and prints
// the file's path; a file that cannot be written ends the program. A text of the window that
// is cut or half hidden is reported, and makes shotsExitCode() fail.
void saveGrab(QWidget* window, const QString& folder, const char* name);

// What the screenshot step returns: 1 once a grabbed window showed a cut text, else 0.
int shotsExitCode();

} // namespace platform::testing
