/*
 * Overwrites both masks of the object's box, so a later call replaces the earlier layers instead
 * of adding to them.
 */
#include "game/Characters/TriggerLayers.h"

#include "engine/Physics/TriggerBox2D.h"
#include "engine/Scene/GameObject.h"

namespace game {

void SetTriggerLayer(engine::GameObject& object, std::uint32_t layer, std::uint32_t meets) {
    if (auto* box = object.GetComponent<engine::TriggerBox2D>()) {
        box->layer = layer;
        box->meets = meets;
    }
}

}  // namespace game
