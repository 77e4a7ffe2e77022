#pragma once

#include <QtGlobal>

#include <array>

// The questions of one final-test run: bank numbers in the order they are asked.
constexpr int RunLength = 15;
using DrawnQuestions = std::array<quint8, RunLength>;

// Draws 15 different bank numbers from the program's generator: each one uniform over the
// whole bank, drawn again while it repeats an earlier one. The caller seeds the generator.
DrawnQuestions drawQuestions();
