/*
 * Copies the target's position in every LateUpdate; a null target leaves the object where it is.
 */
#include "game/Input/SetToPosition.h"

#include "engine/Scene/Transform.h"

namespace game {

void SetToPosition::LateUpdate() {
    if (target != nullptr) transform().SetPosition(target->position());
}

}  // namespace game
