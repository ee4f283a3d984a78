#pragma once
// The arithmetic the camera controllers share. Following a target T with a
// factor f over a frame of dt seconds puts the camera at T + (x - T) * dt*f;
// "approximately" is the engine's float comparison: within a millionth of
// the larger value, or within a few of the smallest floats.

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

inline float Follow(float x, float target, float factor, float dt) { return target + (x - target) * (dt * factor); }

inline bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::abs(b - a) < tolerance;
}

}  // namespace game
