/*
 * Each frame this turns the picture by a sine wiggle whose reach shrinks linearly to nothing over
 * duration, and otherwise holds its rotation at zero.
 */
#include "game/Effects/SearchShake.h"

#include <cmath>

#include "engine/Animation/Animator.h"
#include "engine/Scene/GameObject.h"

namespace game {

void SearchShake::Update() {
    if (animator == nullptr || picture == nullptr) return;
    const bool searching = animator->currentClip() == "Search" && animator->clipTime() < duration;
    const float t = animator->clipTime();
    picture->transform().localRotation = searching ? degrees * (1.0f - t / duration) * std::sin(t * 40.0f) : 0.0f;
}

}  // namespace game
