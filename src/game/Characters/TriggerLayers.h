#pragma once
// The village's trigger layers. Of everything that overlaps on the strip,
// only two kinds of box listen: a monster's body (it attacks the villagers
// and the player character it touches) and a settlement area (it counts who
// enters and leaves). Villagers' bodies listen to nothing, so a crowd of
// villagers is never tested against itself, only against monsters and areas.

#include <cstdint>

namespace engine {
class GameObject;
}

namespace game {

inline constexpr std::uint32_t kBodyLayer = 1u << 0;      // villagers, the player character, visitors
inline constexpr std::uint32_t kMonsterLayer = 1u << 1;   // monsters' bodies
inline constexpr std::uint32_t kAreaLayer = 1u << 2;      // settlement areas
// Buildings' touch areas: found by a tap's point query, never tested
// against the boxes that walk through them.
inline constexpr std::uint32_t kTouchLayer = 1u << 3;

// Sets the layer and what it meets on the object's trigger box, if it has one.
void SetTriggerLayer(engine::GameObject& object, std::uint32_t layer, std::uint32_t meets);

}  // namespace game
