#pragma once

#include "platform/messagerecorder.h"
#include "platform/testing/monkey.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace platform::testing {

// Events and seed of a test's main run; LAB_MONKEY_EVENTS and LAB_MONKEY_SEED change them for
// longer runs.
int monkeyEventsWanted(int fallback);
std::uint64_t monkeySeedWanted(std::uint64_t fallback);

// What a monkey test program holds around its run of a program: the programs' random choices
// fixed to the run's seed, and every error box the program shows that `expected` does not
// allow, each text once, over all the program's starts.
class MonkeySession {
public:
    explicit MonkeySession(std::uint64_t seed, int events,
                           std::function<bool(const QString&)> expected = {});

    // The run, with its seed and events; the test gives it the rest.
    MonkeyRun run;

    const QStringList& errors() const { return m_errors; }

    // Runs `run` (each program start's messages forgotten at its stop), sets the random
    // choices free again and prints the run's figures, and its failure in words if it failed.
    // `program` names what started in the figures ("course", "lab").
    MonkeyRun::Result play(const char* program);

private:
    platform::MessageRecorder m_messages;
    QStringList m_errors;
};

} // namespace platform::testing
