/*
 * Two routines hand over to each other for as long as the sheep runs: Idle waits and starts Walk,
 * and Walk moves a step each frame and starts Idle. OnEnable begins the cycle and must measure the
 * scale first, because Walk multiplies it by the direction.
 */
#include "game/Characters/SheepAI.h"

#include <cmath>

#include "engine/Animation/Animator.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"

namespace game {

void SheepAI::OnEnable() {
    // The drawing faces right: the scale it faces right with, however it was
    // turned when last disabled.
    StartXScale = std::abs(transform().localScale.x);
    StartRoutine(Idle());
}

void SheepAI::Fire(const char* trigger) {
    if (mAnimator != nullptr) mAnimator->SetTrigger(trigger);
}

engine::Routine SheepAI::Idle() {
    isWalking = false;
    const float wait = engine::Random::Range(kMinIdleSeconds, kMaxIdleSeconds);
    if (gameObject().activeInHierarchy()) {
        Fire("Idle");
        // About one rest in four bleats, and none without a sound.
        if (engine::Random::Value() > kBleatAbove && !bleet.empty()) {
            engine::AudioSystem::Get().PlayOneShot(bleet, transform().position());
        }
    }
    co_await engine::WaitForSeconds{wait};
    StartRoutine(Walk());
}

engine::Routine SheepAI::Walk() {
    // A missing end is replaced by the sheep's own position.
    const float left = leftEnd != nullptr ? leftEnd->transform().position().x : transform().position().x;
    const float right = rightEnd != nullptr ? rightEnd->transform().position().x : transform().position().x;
    mTarget = engine::Random::Range(left, right);
    const float x = transform().position().x;
    direction = mTarget > x ? 1.0f : -1.0f;
    transform().localScale.x = direction * StartXScale;
    isWalking = std::abs(mTarget - x) > kReach;
    if (isWalking) Fire("Walk");
    for (;;) {
        engine::Vector3 at = transform().position();
        if (std::abs(mTarget - at.x) <= kReach) break;
        const float step = kSpeed * engine::Time::deltaTime();
        // The step is cut to the distance left, so a long frame cannot overshoot. A walk of 5
        // units stops at 4.7, within kReach, after about 9.4 seconds.
        at.x += mTarget > at.x ? std::min(step, mTarget - at.x) : -std::min(step, at.x - mTarget);
        transform().SetPosition(at);
        co_await engine::NextFrame{};
    }
    Fire("Idle");
    StartRoutine(Idle());
}

}  // namespace game
