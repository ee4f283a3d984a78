/*
 * Draws the speed once, in Start, and overwrites whatever speed the animator had; an object
 * without an animator gets a warning and is left alone.
 */
#include "game/Effects/RandomAnimationSpeed.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"

namespace game {

void RandomAnimationSpeed::Start() {
    if (mAnimator == nullptr) mAnimator = gameObject().GetComponentInChildren<engine::Animator>(true);
    if (mAnimator == nullptr) {
        engine::Log::Warning(gameObject().name(), ": no animation to give a speed of its own");
        return;
    }
    mAnimator->speed = mRandom.Range(kSlowest, kFastest);
}

}  // namespace game
