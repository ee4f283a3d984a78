#pragma once
// The buildings of the village. Which of them stand is kept in the save slot's
// isBuilt; their costs and requirements are in data/buildings.json.
// The values are stored in saves: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class Building : std::int32_t {
    Hearthglow = 0,
    Farm = 1,
    Pasture = 2,
    Tannery = 3,
    IronMine = 4,
    Forge = 5,
    CoalMine = 6,
    Steelworks = 7,
    Shipyard = 8,
    Workshop = 9,
    AlchemistsCauldron = 10,
    SolarForge = 11,
    HutByTheTemple = 12,
    WoodenBridge = 13,
    HutByTheWoods = 14,
    HutByTheRiver = 15,
    Shelter = 16,
    RestoreTemple = 17,
};

template <>
struct EnumTraits<Building> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 18> kNames{
        "Hearthglow", "Farm", "Pasture", "Tannery", "IronMine", "Forge", "CoalMine", "Steelworks",
        "Shipyard", "Workshop", "AlchemistsCauldron", "SolarForge", "HutByTheTemple",
        "WoodenBridge", "HutByTheWoods", "HutByTheRiver", "Shelter", "RestoreTemple"};
};

}  // namespace game
