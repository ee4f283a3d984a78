#pragma once
// The paragraphs of the cutscene captions, as keys of the cutscene table.
// The values index the language tables: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class CutsceneTextParts : std::int32_t {
    StarFalls = 0,
    GodAwakens = 1,
    TitanCanDefeat = 2,
    SendBackToDepths = 3,
    LightHearthglow = 4,
    BeckonLostSouls = 5,
    SeekAncientWisdom = 6,
    GainStrengthOfTitan = 7,
    SunStonesBlaze = 8,
    SomethingStirs = 9,
    TitanRises = 10,
    StridesToAwakened = 11,
    VillageKeepsFire = 12,
};

template <>
struct EnumTraits<CutsceneTextParts> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 13> kNames{
        "StarFalls", "GodAwakens", "TitanCanDefeat", "SendBackToDepths", "LightHearthglow",
        "BeckonLostSouls", "SeekAncientWisdom", "GainStrengthOfTitan", "SunStonesBlaze", "SomethingStirs",
        "TitanRises", "StridesToAwakened", "VillageKeepsFire"};
};

}  // namespace game
