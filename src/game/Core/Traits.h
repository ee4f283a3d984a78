#pragma once
// A worker's one trait, drawn when it arrives.
// The values are stored in saves: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class Traits : std::int32_t {
    Honest = 0,
    Wise = 1,
    Brave = 2,
    Strong = 3,
    QuickFooted = 4,
    Hardworking = 5,
};

template <>
struct EnumTraits<Traits> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 6> kNames{
        "Honest", "Wise", "Brave", "Strong", "QuickFooted", "Hardworking"};
};

}  // namespace game
