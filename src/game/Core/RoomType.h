#pragma once
// What a dungeon room holds.
// The values are stored in saves: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class RoomType : std::int32_t {
    Pile = 0,
    EasyEnemy = 1,
    HardEnemy = 2,
    Boss = 3,
    Treasure = 4,
    StoneScript = 5,
};

template <>
struct EnumTraits<RoomType> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 6> kNames{
        "Pile", "EasyEnemy", "HardEnemy", "Boss", "Treasure", "StoneScript"};
};

}  // namespace game
