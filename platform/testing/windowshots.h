#pragma once

#include <QString>
#include <QWidget>

#include <source_location>
#include <type_traits>

namespace platform::testing {

// Reports a control that is not there: in a running test, as that test's failure at `where`;
// outside a test (a screenshot step), by ending the program.
void missingControl(QWidget* window, const char* name, const std::source_location& where);

// The control of `window` named `name`, of type T. A missing one fails the running test and
// yields a stand-in (hidden, for a widget), a child of `window`, so that the test's remaining steps
// act on nothing and the program's other tests still run.
template <class T = QWidget>
T* control(QWidget* window, const char* name,
           const std::source_location& where = std::source_location::current()) {
    if (T* found = window->findChild<T*>(QLatin1String(name)))
        return found;
    missingControl(window, name, where);
    T* standIn = nullptr;
    if constexpr (std::is_constructible_v<T, QWidget*>)
        standIn = new T(window);
    else
        standIn = new T(QString(), window); // picture buttons take their words first
    if constexpr (std::is_base_of_v<QWidget, T>)
        standIn->hide();
    return standIn;
}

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
