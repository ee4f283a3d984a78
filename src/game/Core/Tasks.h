#pragma once
// The player's tasks, one button each in the task panel (TasksUI::Tasks). The
// save slot's taskButtonAvailable is indexed by them: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class Tasks : std::int32_t {
    GatherWood = 0,
    WorkInFarm = 1,
    WorkInIronMine = 2,
    Attack = 3,
    ReleaseTheTitan = 4,
    SkinBeast = 5,
    ClearPath = 6,
    ExploreRuins = 7,
    OpenTempleGate = 8,
    TalkToStranger = 9,
    GiveFood = 10,
    ImproveTitanSword = 11,
    ImproveTitanArmor = 12,
};

template <>
struct EnumTraits<Tasks> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 13> kNames{
        "GatherWood", "WorkInFarm", "WorkInIronMine", "Attack", "ReleaseTheTitan", "SkinBeast",
        "ClearPath", "ExploreRuins", "OpenTempleGate", "TalkToStranger", "GiveFood",
        "ImproveTitanSword", "ImproveTitanArmor"};
};

}  // namespace game
