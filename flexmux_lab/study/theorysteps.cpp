/*
 * Holds the theory's course as constant tables and looks rows up by step, sheet or tab number. The
 * window keeps the current step number and draws the display of the row it gets back. Rows with a
 * nonzero sheet are the ones that open a sheet first; the return table then says at which step,
 * and with which buttons, the theory resumes.
 */
#include "study/theorysteps.h"

#include <array>
#include <stdexcept>

namespace {

using B = TheoryButton;
using P = TheoryPanel;

// The general-parameters page is read from beside the program once, at creation.
// clang-format off
const std::array<TheoryStep, theory::LastStep> Steps{{
    {1, 0, {P::General, nullptr, nullptr, B::Next, B::Back}},
    {2, 0, {P::Structure, u"\\Рисунки\\r1.jpg", u"\\HTML\\Tst.htm", B::Tab2 | B::Back | B::Next, {}}},
    // Later arrivals: the scheme again, its strip as it was.
    {3, 1, {P::Structure, u"\\Рисунки\\r1.jpg", nullptr, B::Tab2 | B::Back | B::Next, {}}},
    {4, 0, {P::Connections, u"\\Рисунки\\r2.jpg", u"\\HTML\\Tsdh.htm", B::Tab3 | B::Back | B::Next, {}}},
    {5, 0, {P::Connections, u"\\Рисунки\\r3.jpg", u"\\HTML\\Tpod.htm", {}, {}}},
    {6, 0, {P::Connections, u"\\Рисунки\\r4.jpg", u"\\HTML\\Tvin.htm", {}, {}}},
    {7, 0, {P::Connections, u"\\Рисунки\\r5.jpg", u"\\HTML\\Tchb.htm", {}, {}}},
    {8, 0, {P::Connections, u"\\Рисунки\\r6.jpg", u"\\HTML\\Tmb.htm", {}, {}}},
    {9, 0, {P::Connections, u"\\Рисунки\\r7.jpg", u"\\HTML\\Tats.htm", {}, {}}},
    {10, 0, {P::Connections, u"\\Рисунки\\r8.jpg", u"\\HTML\\Ttranz.htm", B::Back | B::Next, {}}},
    {11, 2, {P::Blocks, nullptr, u"\\HTML\\24.htm", B::Tab2 | B::Back | B::Next, {}}},
    {12, 0, {P::Blocks, nullptr, u"\\HTML\\24.htm", B::Tab4 | B::Back | B::Next, {}}},
    {13, 3, {P::Blocks, nullptr, u"\\HTML\\24.htm", B::Tab2 | B::Back | B::Menu, B::Next}},
}};
// clang-format on

const std::array<SheetReturn, 3> Returns{{
    {4,
     {P::Connections,
      u"\\Рисунки\\r2.jpg",
      u"\\HTML\\Tsdh.htm",
      B::Tab2 | B::Tab3 | B::Back | B::Next,
      {}}},
    {12,
     {P::Blocks, nullptr, u"\\HTML\\24.htm", B::Tab2 | B::Tab3 | B::Tab4 | B::Back | B::Next, {}}},
    {12,
     {P::Blocks, nullptr, u"\\HTML\\24.htm", B::Tab2 | B::Tab3 | B::Tab4 | B::Back | B::Menu,
      B::Next}},
}};

// Tab 4 leads to step 12, not 11, since step 11 is the one that opens sheet 2.
constexpr std::array<int, 4> TabSteps{1, 2, 4, 12};

} // namespace

namespace theory {

// The row is found by position, so the table must stay in step order without gaps: step 13 is
// Steps[12].
const TheoryStep* step(int number) {
    if (number < FirstStep || number > LastStep)
        return nullptr;
    return &Steps[size_t(number - 1)];
}

// Searches by sheet number: sheet 2 gives step 11, while sheet 4 matches no row and throws.
const TheoryStep& stepOfSheet(int sheet) {
    for (const TheoryStep& row : Steps)
        if (row.sheet == sheet)
            return row;
    throw std::out_of_range("no such sheet");
}

// Sheets 2 and 3 both resume at step 12, but after sheet 3 Menu is shown and Next hidden.
const SheetReturn& returnFrom(int sheet) {
    return Returns.at(size_t(sheet - 1));
}

// Tab 0 wraps to a huge index, so at() throws for it just as for tab 5.
int firstStepOfTab(int tab) {
    return TabSteps.at(size_t(tab - 1));
}

} // namespace theory
