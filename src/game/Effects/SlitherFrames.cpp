/*
 * Counts the whole intervals in the accumulated game time and shows first on even counts, second
 * on odd; an interval of zero or less changes nothing.
 */
#include "game/Effects/SlitherFrames.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Render/SpriteRenderer.h"

namespace game {

void SlitherFrames::Update() {
    if (sprite == nullptr || interval <= 0.0f) return;
    mTime += engine::Time::deltaTime();
    const bool odd = static_cast<long>(std::floor(mTime / interval)) % 2 != 0;
    sprite->sprite = odd ? second : first;
}

}  // namespace game
