#pragma once
// The five tabs of the village's bottom menu. The save slot's isUIOptionUnlocked
// is indexed by them: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class BottomUIState : std::int32_t {
    Tasks = 0,
    Build = 1,
    Crafting = 2,
    Workers = 3,
    Trade = 4,
};

template <>
struct EnumTraits<BottomUIState> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 5> kNames{
        "Tasks", "Build", "Crafting", "Workers", "Trade"};
};

}  // namespace game
