#pragma once
// The anti-aliasing choices of the video screen, stepped through in order.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class AntiAliasingOptions : std::int32_t { NONE = 0, x2 = 1, x4 = 2, x8 = 3 };

template <>
struct EnumTraits<AntiAliasingOptions> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 4> kNames{"NONE", "x2", "x4", "x8"};
};

}  // namespace game
