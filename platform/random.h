#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// The program's one pseudo-random generator.
class Random {
public:
    // Seeds from the clock, or with the fixed seed while one is set.
    static void seedFromClock();
    static void seed(std::uint32_t value);
    // A uniform draw from lo to hi, both included.
    static int between(int lo, int hi);

    // Tests set a fixed seed so that clock seeding becomes repeatable; nullopt restores the clock.
    static void useFixedSeed(std::optional<std::uint32_t> value);
};

} // namespace platform
