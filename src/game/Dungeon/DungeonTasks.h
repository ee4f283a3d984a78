#pragma once
// The dungeon's task buttons, in the order they stand on screen. Each member
// names one button (its console path is DungeonTasks/<member>) and the
// choice it makes for the party.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class DungeonTasks : std::int32_t {
    Attack = 0,
    MoveToNextArea = 1,
    Finish = 2,
    Retreat = 3,
    OpenTreasure = 4,
    SearchPile = 5,
    IgnorePile = 6,
    Heal = 7,
    Examine = 8,
};

template <>
struct EnumTraits<DungeonTasks> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 9> kNames{
        "Attack", "MoveToNextArea", "Finish", "Retreat", "OpenTreasure", "SearchPile", "IgnorePile", "Heal", "Examine"};
};

}  // namespace game
