/*
 * Keeps one Mersenne Twister for the whole process; a fixed seed, while set, replaces the clock in
 * seedFromClock().
 */
#include "random.h"

#include <chrono>
#include <random>

namespace platform {

namespace {

std::mt19937& engine() {
    static std::mt19937 generator(5489u);
    return generator;
}

std::optional<std::uint32_t>& fixedSeed() {
    static std::optional<std::uint32_t> value;
    return value;
}

} // namespace

void Random::seedFromClock() {
    if (fixedSeed()) {
        seed(*fixedSeed());
        return;
    }
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

void Random::seed(std::uint32_t value) {
    engine().seed(value);
}

int Random::between(int lo, int hi) {
    // lo must not exceed hi: the distribution requires it.
    return std::uniform_int_distribution<int>(lo, hi)(engine());
}

void Random::useFixedSeed(std::optional<std::uint32_t> value) {
    // Takes effect at the next seedFromClock(); the running sequence goes on unchanged.
    fixedSeed() = value;
}

} // namespace platform
