#pragma once

#include <functional>

class QWidget;

namespace platform {

// A window's activation, as the windows mean it: the window became the program's active
// window while the window active before it (remembered across visits to other applications)
// was another window of the program. Coming back from another application to the same
// window is no activation, and neither is the return to a window when one of the program's
// own message or error boxes over it closes, which some window systems report as one, nor
// the return from a popup of the window (context menu, drop-down list, completer, tooltip).
// The previous window is taken from the application's record of focus-window changes, not
// from the order of the activate and deactivate events, which Qt may deliver either way.
//
// `handler` runs, guarded, on each such activation of `window` (a top-level widget), for as
// long as the window lives.
void onActivation(QWidget* window, std::function<void()> handler);

// Marks a window as one of the program's message or error boxes: coming back from it is no
// activation. The platform's message functions mark their boxes themselves.
void markAsMessageBox(QWidget* box);

} // namespace platform
