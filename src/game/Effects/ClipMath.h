#pragma once
// Small curves the clips are made of: a looping phase, a sine wave, eased
// steps between keys. Times are seconds, phases 0..1.

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::clip {

inline constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// 0..1, repeating every period seconds.
inline float Phase(float time, float period) {
    const float p = std::fmod(time / period, 1.0f);
    return p < 0.0f ? p + 1.0f : p;
}

inline float Wave(float time, float period, float offset = 0.0f) { return std::sin(kTau * (time / period + offset)); }

// 0 before start, 1 after end, smooth in between.
inline float Step(float time, float start, float end) {
    if (end <= start) return time >= end ? 1.0f : 0.0f;
    const float t = std::clamp((time - start) / (end - start), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Quick to leave, slow to arrive (a strike).
inline float Snap(float time, float start, float end) {
    const float t = std::clamp((time - start) / std::max(end - start, 1e-4f), 0.0f, 1.0f);
    return 1.0f - (1.0f - t) * (1.0f - t);
}

inline float Mix(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace game::clip
