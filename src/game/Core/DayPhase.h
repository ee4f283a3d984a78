#pragma once
// The four quarters of a game day. The clock runs Dawn, Day, Dusk, Night; a
// village scene starts at Night and enters Dawn on its second frame.
// The values are stored in saves: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class DayPhase : std::int32_t {
    Night = 0,
    Dawn = 1,
    Day = 2,
    Dusk = 3,
};

template <>
struct EnumTraits<DayPhase> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 4> kNames{
        "Night", "Dawn", "Day", "Dusk"};
};

}  // namespace game
