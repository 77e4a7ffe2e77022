/*
 * Wraps a monkey run for a test program: fixes the random choices, collects unexpected error
 * messages and prints the figures. The constructor prepares the run and the message callback, the
 * test fills in the rest of `run`, and play() then carries it out.
 */
#include "platform/testing/monkeysession.h"

#include "platform/random.h"

#include <cstdio>
#include <optional>
#include <utility>

namespace platform::testing {

int monkeyEventsWanted(int fallback) {
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("LAB_MONKEY_EVENTS", &ok);
    // Unset, unreadable, zero and negative values all give the fallback.
    return ok && events > 0 ? events : fallback;
}

std::uint64_t monkeySeedWanted(std::uint64_t fallback) {
    bool ok = false;
    const qulonglong seed = qEnvironmentVariable("LAB_MONKEY_SEED").toULongLong(&ok);
    // Zero is accepted here, unlike in the event count.
    return ok ? seed : fallback;
}

MonkeySession::MonkeySession(std::uint64_t seed, int events,
                             std::function<bool(const QString&)> expected) {
    // Only the low 32 bits reach Random, so seeds 1 and 4294967297 fix it alike, while the run
    // keeps all 64.
    platform::Random::useFixedSeed(std::uint32_t(seed));
    run.seed = seed;
    run.events = events;
    m_messages.onMessage =
        [this, expected = std::move(expected)](const platform::MessageRecorder::Message& m) {
            if (m.kind == platform::MessageRecorder::Kind::Error &&
                !(expected && expected(m.text)) && !m_errors.contains(m.text))
                m_errors << m.text;
        };
}

MonkeyRun::Result MonkeySession::play(const char* program) {
    // A copy, because the new handler replaces run.stop and must still reach the old one.
    const std::function<void()> stop = run.stop;
    run.stop = [this, stop] {
        if (stop)
            stop();
        m_messages.clear();
    };
    const MonkeyRun::Result result = run.run();
    platform::Random::useFixedSeed(std::nullopt);
    qInfo("%d events in %d runs of the %s, %.1f s, %.0f events per second", result.events,
          result.runs, program, result.seconds, result.eventsPerSecond());
    QStringList seen;
    for (auto it = result.windowsSeen.begin(); it != result.windowsSeen.end(); ++it)
        seen << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    qInfo("events by window: %s", qPrintable(seen.join(QStringLiteral(", "))));
    if (!result.failure.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(describe(run, result)));
    return result;
}

} // namespace platform::testing
