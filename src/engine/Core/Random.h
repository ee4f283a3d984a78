#pragma once
// The game's one random source, seedable so that the same seed and the same
// input replay the same game. Integer ranges include the lower bound and
// exclude the upper; float ranges include both bounds.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(std::uint64_t seed);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();

private:
    static std::mt19937_64& Generator();
};

}  // namespace engine
