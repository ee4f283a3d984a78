#pragma once
// The jobs of the villagers. Wanderer is a newcomer without a job; Thief and
// Insane are fates rather than jobs one is given.
// The values are stored in saves: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class Job : std::int32_t {
    Wanderer = 0,
    WoodGatherer = 1,
    Farmer = 2,
    Herdsman = 3,
    Tanner = 4,
    Guard = 5,
    SteelWorker = 6,
    Warrior = 7,
    Scout = 8,
    TowerGuard = 9,
    CoalMiner = 10,
    IronMiner = 11,
    Exploerer = 12,
    Trader = 13,
    Alchemist = 14,
    Thief = 15,
    StudyingTexts = 16,
    Insane = 17,
};

template <>
struct EnumTraits<Job> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 18> kNames{
        "Wanderer", "WoodGatherer", "Farmer", "Herdsman", "Tanner", "Guard", "SteelWorker",
        "Warrior", "Scout", "TowerGuard", "CoalMiner", "IronMiner", "Exploerer", "Trader",
        "Alchemist", "Thief", "StudyingTexts", "Insane"};
};

}  // namespace game
