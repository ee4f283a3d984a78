/*
 * Maps progress from 0 to 1 onto an eased value for a chosen curve. Evaluate clamps the input and
 * then picks a formula, with the power curves sharing three helpers. Apart from rounding, the
 * curves start at 0 and end at 1.
 */
#include "engine/Tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InPower(float t, float power) { return std::pow(t, power); }
float OutPower(float t, float power) { return 1.0f - std::pow(1.0f - t, power); }
float InOutPower(float t, float power) {
    // Two half-size curves meet at 0.5: with power 2, t = 0.25 gives 0.125 and t = 0.75 gives
    // 0.875.
    return t < 0.5f ? 0.5f * std::pow(2.0f * t, power) : 1.0f - 0.5f * std::pow(2.0f * (1.0f - t), power);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return 0.5f * (1.0f - std::cos(kPi * t));
        case Ease::InQuad: return InPower(t, 2.0f);
        case Ease::OutQuad: return OutPower(t, 2.0f);
        case Ease::InOutQuad: return InOutPower(t, 2.0f);
        case Ease::InCubic: return InPower(t, 3.0f);
        case Ease::OutCubic: return OutPower(t, 3.0f);
        case Ease::InOutCubic: return InOutPower(t, 3.0f);
        case Ease::InQuart: return InPower(t, 4.0f);
        case Ease::OutQuart: return OutPower(t, 4.0f);
        case Ease::InOutQuart: return InOutPower(t, 4.0f);
        // The power alone would give 2^-10, about 0.001, at t = 0, so the start is set to 0
        // outright; OutExpo does the same at its end.
        case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f) : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f;
            constexpr float c3 = c1 + 1.0f;
            const float u = t - 1.0f;
            // Overshoots before settling: t = 0.5 gives about 1.09, so callers must accept values
            // above 1.
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
    }
    // Reached only for a value that matches no case; it then acts as Linear.
    return t;
}

}  // namespace engine
