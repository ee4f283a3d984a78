/*
 * One list of sprites, gathered in Awake, feeds two routes to the same alpha tween. Enabling the
 * component tweens the sprites directly, while a phase change starts one coroutine per sprite that
 * waits before it tweens. The phase subscription is renewed in OnEnable and given up in OnDisable.
 */
#include "game/Effects/FadeChildrenAfterDelay.h"

#include <memory>

#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenManager.h"
#include "game/World/DayNightController.h"

namespace game {

void FadeChildrenAfterDelay::Awake() { stars = gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true); }

void FadeChildrenAfterDelay::OnEnable() {
    // FadeNow and FadeOne use each pointer without a null check, so null entries must go before
    // the list is walked.
    std::erase(stars, nullptr);
    mPhase = DayNightController::OnDayPhaseChange.Subscribe([this](DayPhase phase) { OnDayPhaseChange(phase); });
    // Every entry into the village is a dawn: the stars start out.
    for (engine::SpriteRenderer* star : stars) FadeNow(star, 0.0f, kHideSeconds);
}

void FadeChildrenAfterDelay::OnDisable() { mPhase.Reset(); }

void FadeChildrenAfterDelay::OnDayPhaseChange(DayPhase phase) {
    if (phase != DayPhase::Dusk && phase != DayPhase::Dawn) return;
    const float alpha = phase == DayPhase::Dusk ? 1.0f : 0.0f;
    for (engine::SpriteRenderer* star : stars) StartRoutine(FadeOne(star, alpha));
}

void FadeChildrenAfterDelay::FadeNow(engine::SpriteRenderer* star, float alpha, float seconds) {
    // The tween starts from the alpha of the moment, so a sprite caught at 0.4 goes on from 0.4
    // without a jump.
    engine::TweenManager::Get()
        .Float(star->color.a, alpha, seconds, [star](float a) { star->color.a = a; })
        .SetOwner(star->LifetimeToken());
}

engine::Routine FadeChildrenAfterDelay::FadeOne(engine::SpriteRenderer* star, float alpha) {
    // Taken before the wait, because afterwards the pointer itself can no longer tell whether the
    // sprite still exists.
    const std::weak_ptr<void> alive = star->LifetimeToken();
    co_await engine::WaitForSeconds{mRandom.Range(0.0f, kLongestWait)};
    if (!alive.expired()) FadeNow(star, alpha, kFadeSeconds);  // a star taken away meanwhile is left
}

}  // namespace game
