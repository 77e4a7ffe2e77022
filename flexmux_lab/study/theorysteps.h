#pragma once

#include <QFlags>

// The theory's four content panels; exactly one is on view at a time.
enum class TheoryPanel {
    General,     // general parameters: a page filling the panel
    Structure,   // structure scheme: picture over a page strip
    Connections, // connection types: picture over a page strip
    Blocks,      // block description: a page filling the panel
};

// The theory's buttons that its steps show and hide.
enum class TheoryButton {
    Tab2 = 0x01,
    Tab3 = 0x02,
    Tab4 = 0x04,
    Back = 0x08,
    Next = 0x10,
    Menu = 0x20,
};
Q_DECLARE_FLAGS(TheoryButtons, TheoryButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(TheoryButtons)

// What one display of the theory puts on view. Pictures and pages are paths under the working
// directory, written the Windows way; a null page leaves the panel's page as it is.
struct TheoryDisplay {
    TheoryPanel panel;
    const char16_t* picture; // nullptr: the panel has none
    const char16_t* page;
    TheoryButtons shown;
    TheoryButtons hidden; // buttons named in neither keep their visibility
};

// A step of the theory. A sheet step (sheet 1 to 3) opens its sheet on the first arrival and
// shows `display` on every later one.
struct TheoryStep {
    int number;
    int sheet; // 0: an ordinary step
    TheoryDisplay display;
};

// Where the theory goes on when a sheet has been passed.
struct SheetReturn {
    int step;
    TheoryDisplay display;
};

namespace theory {

constexpr int FirstStep = 1;
constexpr int LastStep = 13;

// Step `number`, 1 to 13; nullptr for any other number.
const TheoryStep* step(int number);

// The step that opens sheet 1, 2 or 3.
const TheoryStep& stepOfSheet(int sheet);

// After sheet 1, 2 or 3.
const SheetReturn& returnFrom(int sheet);

// The first step of the topic of tab 1 to 4.
int firstStepOfTab(int tab);

} // namespace theory
