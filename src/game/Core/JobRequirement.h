#pragma once
// What a job needs before a worker can take it: nothing, one of the job's item
// from the item stock, or a resource that has been discovered.
// The values are stored in saves: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class JobRequirement : std::int32_t {
    None = 0,
    Item = 1,
    Resource = 2,
};

template <>
struct EnumTraits<JobRequirement> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 3> kNames{
        "None", "Item", "Resource"};
};

}  // namespace game
