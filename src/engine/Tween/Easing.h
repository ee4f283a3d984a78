#pragma once
// Easing curves: each maps progress 0..1 to eased progress, 0 -> 0 and 1 -> 1.

#include <cstdint>

namespace engine {

enum class Ease : std::int32_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    OutBack,
};

// The ease a tween gets unless it asks for another.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

}  // namespace engine
