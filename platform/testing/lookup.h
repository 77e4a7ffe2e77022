#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>

#include <source_location>
#include <type_traits>

namespace platform::testing {

// Reports a control that is not there: in a running test, as that test's failure at `where`;
// outside a test (a screenshot step), by ending the program.
void missingControl(QWidget* window, const QString& name, const std::source_location& where);

// The control of `window` named `name`, of type T. A missing one fails the running test and
// yields a stand-in (hidden, for a widget), a child of `window`, so that the test's remaining steps
// act on nothing and the program's other tests still run.
template <class T = QWidget>
T* control(QWidget& window, const QString& name,
           const std::source_location& where = std::source_location::current()) {
    if (T* found = window.findChild<T*>(name))
        return found;
    missingControl(&window, name, where);
    T* standIn = nullptr;
    if constexpr (std::is_abstract_v<T>)
        standIn = new QPushButton(&window); // a kind of button asked for: any button stands in
    else if constexpr (std::is_constructible_v<T, QWidget*>)
        standIn = new T(&window);
    else
        standIn = new T(QString(), &window); // picture buttons take their words first
    if constexpr (std::is_base_of_v<QWidget, T>)
        standIn->hide();
    return standIn;
}

template <class T = QWidget>
T* control(QWidget* window, const QString& name,
           const std::source_location& where = std::source_location::current()) {
    return control<T>(*window, name, where);
}

// A click of the left button in the middle of `widget`, sent straight to it as QTest sends
// it: it gets through a modal window that would block a student's click.
void click(QWidget* widget);

// The same click on the control of `window` named `name`.
void click(QWidget* window, const char* name,
           const std::source_location& where = std::source_location::current());

} // namespace platform::testing
