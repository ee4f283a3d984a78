/*
 * Places the camera at the focus plus a shake offset that fades over time, with focus.z serving as
 * the orthographic size.
 */
#include "game/FinalBattle/BattleCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"

namespace game {

// Overlapping shakes do not add up; the stronger one wins.
void BattleCamera::Shake(float strength) { mShake = std::max(mShake, strength); }

void BattleCamera::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    mTime += dt;
    // Above 0.1 the shake fades in proportion to its strength; below that it drops by a steady 0.4
    // per second, so it really reaches zero.
    mShake = std::max(0.0f, mShake - dt * 2.0f * std::max(mShake, 0.1f) * 2.0f);
    Apply();
}

void BattleCamera::Apply() {
    if (camera == nullptr) return;
    const float dx = mShake * std::sin(mTime * 71.0f);
    const float dy = mShake * 0.6f * std::sin(mTime * 53.0f + 1.3f);
    camera->transform().SetPosition({focus.x + dx, focus.y + dy, -10.0f});
    camera->orthographicSize = focus.z;
}

}  // namespace game
