#pragma once

#include <QString>
#include <QWidget>

namespace platform::testing {

// Reports a control that is not there and ends the program: every step after it would act on
// nothing.
[[noreturn]] void missingControl(const char* name);

// The control of `window` named `name`, of type T.
template <class T = QWidget> T* control(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found)
        missingControl(name);
    return found;
}

// The folder for the grabs: the first argument of the command line, else "screenshots"; made
// when missing.
QString shotsFolder(int argc, char* argv[]);

// Once the pending events are done, saves a grab of `window` as `name` in `folder` and prints
// the file's path; a file that cannot be written ends the program.
void saveGrab(QWidget* window, const QString& folder, const char* name);

} // namespace platform::testing
