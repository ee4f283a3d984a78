#pragma once
// The state of a camera controller (DragCamera, MoveCamera,
// SwipeToMoveCamera): at rest, being moved by a finger or an axis, or
// moving on its own (paging to another area, gliding, springing back).

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class PageState : std::int32_t {
    Stable = 0,             // at rest: the limits and indicators are refreshed
    Dragging = 1,           // a finger or the axis moves the camera
    MovingToNewPos = 2,     // paging to another area
    JumpingToNewPos = 3,    // gliding after a release (drag), springing back (axis)
    ResettingToOldPos = 4,  // springing back to a limit (drag) or to the current area (paging)
};

template <>
struct EnumTraits<PageState> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 5> kNames{"Stable", "Dragging", "MovingToNewPos", "JumpingToNewPos",
                                                            "ResettingToOldPos"};
};

}  // namespace game
