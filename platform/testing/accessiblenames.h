#pragma once

#include <QStringList>
#include <QWidgetList>

namespace platform::testing {

// Every control of the program's top-level windows that a student uses (buttons, boxes,
// lists, edit and spin boxes) and that a screen reader would read without a name: each as
// "Window / Control (class)". Windows are shown first, so that those that make their controls
// when first shown have made them.
QStringList unnamedControls();

// The program's named top-level windows on view and not blocked by a modal one.
QWidgetList windowsOnView();

// Tabs through every window of `windows` (all on view by default) as a student does and
// lists each control the focus landed on that the student cannot see (hidden, or covered by
// a panel in front of it), as "Window / Control (class)".
QStringList focusOnUnseenControls(QWidgetList windows = {});

// Every label, button, check box, radio button and group box on view in `windows` (all on
// view by default) whose text is wider than the place it has, or that lies partly beneath
// another control in front of it: "Window / Control: text".
QStringList cutTexts(QWidgetList windows = {});

} // namespace platform::testing
