#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QObject>

class QDialog;
class QWidget;

namespace platform {

// The system's scroll-bar colour, which some windows show around their page.
inline const QColor ScrollBarColour(0xc8, 0xc8, 0xc8);

// Shows a top-level window, restored if it was minimised, in front and active.
void bringToFront(QWidget* window);

// Places a window, at its present size, in the middle of the desktop's free area.
void centreOnDesktop(QWidget* window);

// Shows a modeless window while a modal one may be up. A modal window blocks every window
// that is not its own; this one is made its own for as long as it is up, as a transient of
// the modal window rather than its child, so the window keeps its one owner (whoever made
// it) and goes when that owner says. With `modal` null it is shown as any other window.
// When the modal window hides, the window stays where it is, on its own again.
void showOver(QWidget* window, QWidget* modal);

// Runs `dialog` modally over the window that is active now, and returns when it has closed.
// The dialog is tied to that window for the window system, so it stays in front of it
// whatever else is raised, as a modal window opened from another one must.
void openModal(QDialog* dialog);

// Runs `dialog` modally over its owner and returns when it has closed, as openModal does; but
// it blocks only its owner and the windows the owner hangs from (the chain of windows opened
// modally one over the other), so that a window of the program that is no part of that chain,
// such as a page the student reads beside it, stays usable. The owner is the modal window on
// top when one is up, for the dialog is opened from there; else the window that is active.
// With no owner it blocks the whole program, as openModal.
void openModalToOwner(QDialog* dialog);

// The program ends when its main window says it closed, whatever other window is still
// open; after the closing handler has returned.
template <class Sender, class Signal> void endProgramWhen(Sender* mainWindow, Signal closed) {
    QObject::connect(
        mainWindow, closed, qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace platform
