#pragma once

#include <QStringList>

namespace platform::testing {

// Every control of the program's top-level windows that a student uses (buttons, boxes,
// lists, edit and spin boxes) and that a screen reader would read without a name: each as
// "Window / Control (class)". Windows are shown first, so that those that make their controls
// when first shown have made them.
QStringList unnamedControls();

} // namespace platform::testing
