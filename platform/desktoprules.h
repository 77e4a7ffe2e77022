#pragma once

class QWidget;

namespace platform {

// The keyboard and mouse rules of the desktop the programs are made for, for every window
// of the application, installed once at start-up (the call may be repeated):
// - a control the student cannot see (hidden, or covered by a panel in front of it) never
//   takes the focus or a key: the focus goes on to the next control that can be seen;
// - Enter presses the focused push button or picture button;
// - the arrow keys in a radio group select the button they move to, as a click does;
// - Escape presses the window's "Cancel" button where it has one and does nothing
//   elsewhere (message boxes and popups keep their own Escape);
// - when a modal window opens, a control held down in a window it blocks is let go, so an
//   auto-repeating button or spin box does not go on repeating behind it.
void installDesktopRules();

// Whether the student can see `control`: it is shown, and no other widget of its window lies
// over its middle.
bool canBeSeen(const QWidget* control);

} // namespace platform
