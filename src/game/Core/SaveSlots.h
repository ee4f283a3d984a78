#pragma once
// The three save slots. A slot's preference key is its member name.
// The values are stored in saves: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class SaveSlots : std::int32_t {
    SaveSlot1 = 0,
    SaveSlot2 = 1,
    SaveSlot3 = 2,
};

template <>
struct EnumTraits<SaveSlots> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 3> kNames{
        "SaveSlot1", "SaveSlot2", "SaveSlot3"};
};

}  // namespace game
