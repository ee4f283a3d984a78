#pragma once
// The phase of the first touch as the drag camera records it.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class InputState : std::int32_t {
    UpThisFrame = 0,
    DownThisFrom = 1,
    IsHeldDown = 2,
};

template <>
struct EnumTraits<InputState> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 3> kNames{"UpThisFrame", "DownThisFrom", "IsHeldDown"};
};

}  // namespace game
