/*
 * A chain of tweens moves currentValue to one random target after another, and Update hands it to
 * the animator. Rain events change only the range: the pulse under way still runs to its old
 * target, and the next one draws from the new range.
 */
#include "game/Effects/TreeShake.h"

#include "engine/Animation/Animator.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenManager.h"
#include "game/Core/RainAnnouncements.h"

namespace game {

void TreeShake::Awake() {
    if (mAnimator == nullptr) mAnimator = gameObject().GetComponent<engine::Animator>();
}

void TreeShake::OnEnable() {
    if (!FollowsWeather()) return;
    mStart = RainAnnouncements::OnRainStart.Subscribe([this] { SetRange(true); });
    mStop = RainAnnouncements::OnRainStop.Subscribe([this] { SetRange(false); });
}

void TreeShake::OnDisable() {
    mStart.Reset();
    mStop.Reset();
}

void TreeShake::Start() {
    // Rain that began before the tree subscribed sent no event to it, so the present state is read
    // here, before the first pulse picks a target.
    SetRange(FollowsWeather() ? RainAnnouncements::GetIsRaining() : true);
    Pulse();
}

void TreeShake::SetRange(bool raining) {
    minShake = raining ? shakeWithoutRain : noShake;
    maxShake = raining ? shakeWithRain : shakeWithoutRain;
}

void TreeShake::Update() {
    if (mAnimator != nullptr) mAnimator->SetFloat("Shake", currentValue);
}

// Each finished tween calls this again and the next starts from the value reached, so the sway
// does not jump.
void TreeShake::Pulse() {
    shakeValue = mRandom.Range(minShake, maxShake);
    engine::TweenManager::Get()
        .Float(currentValue, shakeValue, mRandom.Range(0.5f, 1.5f), [this](float value) { currentValue = value; })
        .SetOwner(LifetimeToken())
        .OnComplete([this] { Pulse(); });
}

}  // namespace game
