/*
 * Compares a configuration with the required one without changing it; firstFailing runs the tests
 * through holds and stops at the first that fails.
 */
#include "emulator/requiredconfig.h"

namespace RequiredConfig {

bool subrackHolds(const EmulatorConfig& config) {
    for (const EmulatorConfig::SlotSpec& row : EmulatorConfig::SlotTable) {
        // A row with a null requirement accepts whatever its slot holds.
        if (!row.required.isNull() && config.slotCard[row.slot] != row.required)
            return false;
    }
    return true;
}

bool payloadHolds(const EmulatorConfig& config) {
    for (const EmulatorConfig::PayloadSpec& row : EmulatorConfig::PayloadTable) {
        if (config.payload[row.code] != row.initial)
            return false;
    }
    return true;
}

bool tu12Holds(const EmulatorConfig& config) {
    // Only equality counts, so two empty texts pass.
    return config.link1.tu12 == config.link2.tu12;
}

bool holds(Test test, const EmulatorConfig& config) {
    switch (test) {
    case Test::Subrack:
        return subrackHolds(config);
    case Test::Payload:
        return payloadHolds(config);
    case Test::Tu12:
        return tu12Holds(config);
    }
    // Reached only by a value outside the enumeration, which counts as failing.
    return false;
}

std::optional<Test> firstFailing(const EmulatorConfig& config) {
    // With payload and TU-12 both wrong, the answer is Payload.
    for (Test test : {Test::Subrack, Test::Payload, Test::Tu12}) {
        if (!holds(test, config))
            return test;
    }
    return std::nullopt;
}

} // namespace RequiredConfig
