/*
 * Sets the object's local position from the time since it was last enabled. Enabling resets that
 * time and places the object at once, so no frame shows it where an earlier run ended.
 */
#include "game/Scenes/StageMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/Easing.h"

namespace game {

void StageMotion::OnEnable() {
    mElapsed = 0.0f;
    Apply();
}

void StageMotion::Update() {
    mElapsed += engine::Time::deltaTime();
    Apply();
}

void StageMotion::Apply() {
    // Stays 0 during the delay and 1 after the move: with delay 1 and seconds 4, an elapsed time
    // of 3 gives 0.5. A length of zero avoids the division and goes straight to the end, delay or
    // not.
    const float t = seconds > 0.0f ? std::clamp((mElapsed - delay) / seconds, 0.0f, 1.0f) : 1.0f;
    const float eased = engine::Evaluate(engine::Ease::InOutSine, t);
    engine::Vector3& position = gameObject().transform().localPosition;
    position.x = engine::Lerp(from.x, to.x, eased);
    position.y = engine::Lerp(from.y, to.y, eased);
    // A walker bobs only while it walks.
    if (bobHeight > 0.0f && t > 0.0f && t < 1.0f) {
        // The absolute sine has one hump per step, so the walker rises and never sinks below its
        // path.
        position.y += bobHeight * std::fabs(std::sin(mElapsed * stepsPerSecond * 3.14159265f));
    }
}

}  // namespace game
