#pragma once

#include "emulator/emulatorconfig.h"

#include <optional>

// The configuration that counts as correct, as three tests that can be applied alone
// (the subrack window asks only for the subrack) or in order (the configuration check).
namespace RequiredConfig {

enum class Test { Subrack = 1, Payload = 2, Tu12 = 3 };

// Slots 1 to 10 hold their required cards; slots 11 and 12 are not looked at.
bool subrackHolds(const EmulatorConfig& config);

// All 22 payload elements hold their initial texts.
bool payloadHolds(const EmulatorConfig& config);

// Both links use the same TU-12 text; ports and directions are not looked at.
bool tu12Holds(const EmulatorConfig& config);

bool holds(Test test, const EmulatorConfig& config);

// The first of tests 1, 2, 3 that fails, or nothing when all hold.
std::optional<Test> firstFailing(const EmulatorConfig& config);

} // namespace RequiredConfig
