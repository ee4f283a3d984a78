#include "engine/Core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::mt19937_64& Random::Generator() {
    static std::mt19937_64 generator(0x4845415254484c57ULL);
    return generator;
}

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Drawn by hand rather than with std::uniform_int_distribution so that
    // the sequence is the same with every standard library.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = Generator()();
    while (draw >= limit) draw = Generator()();
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // std::lerp is exact at both ends and stays within them; min + span * v
    // can round past max (or fall short of it) when v is 1.
    return std::clamp(std::lerp(minInclusive, maxInclusive, Value()), minInclusive, maxInclusive);
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    const std::uint64_t bits = Generator()() >> 40;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

}  // namespace engine
