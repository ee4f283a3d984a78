#pragma once
// A random source of an effect's own (the weather's timing, a flock's size,
// a tree's sway), so that the looks never draw from the game's one random
// source: the same seed and input play the same game with or without rain,
// and a replay stays a replay. Seeded explicitly; the same seed gives the
// same sequence with every standard library.

#include <cstdint>

namespace game {

class EffectRandom {
public:
    explicit EffectRandom(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed) { mState = seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull; }

    // A float in [minInclusive, maxInclusive]; the lower bound when empty.
    float Range(float minInclusive, float maxInclusive) {
        if (!(maxInclusive > minInclusive)) return minInclusive;
        const float value = minInclusive + (maxInclusive - minInclusive) * Unit();
        return value > maxInclusive ? maxInclusive : value;
    }
    // An integer in [minInclusive, maxExclusive); the lower bound when empty.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(minInclusive + static_cast<std::int64_t>(Next() % span));
    }
    // A float in [0, 1].
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1u); }

private:
    // splitmix64: tiny, and good enough for looks.
    std::uint64_t Next() {
        std::uint64_t z = (mState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint64_t mState = 0;
};

}  // namespace game
