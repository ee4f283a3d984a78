/*
 * Runs an endless routine that waits, picks birds, and tweens this object's own transform from the
 * start marker to the end marker. The routine and the tween run side by side and are kept in step
 * only by both using flyDuration.
 */
#include "game/Effects/MainMenuBirds.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TweenManager.h"
#include "game/Effects/Flock.h"

namespace game {

void MainMenuBirds::Start() {
    startScale = transform().localScale;
    MoveTo(startPos);
    for (engine::GameObject* bird : birds) {
        if (bird != nullptr) bird->SetActive(false);
    }
    StartRoutine(Loop());
}

void MainMenuBirds::MoveTo(const engine::GameObject* marker) {
    if (marker != nullptr) transform().SetPosition(marker->transform().position());
}

engine::Routine MainMenuBirds::Loop() {
    for (;;) {
        co_await engine::WaitForSeconds{mRandom.Range(waitTime - 2.0f, waitTime + 2.0f)};
        mChosen = Flock::Choose(birds, mRandom);
        MoveTo(startPos);
        transform().localScale = startScale;
        if (endPosRight != nullptr) {
            mFlying = true;
            engine::Transform* flock = &transform();
            engine::TweenManager::Get()
                .Position(flock->position(), endPosRight->transform().position(), flyDuration,
                          [flock](const engine::Vector3& at) { flock->SetPosition(at); })
                .SetEase(engine::Ease::InOutSine)
                .SetOwner(LifetimeToken())
                .OnComplete([this] {
                    MoveTo(startPos);
                    mFlying = false;
                });
        }
        // Without an end marker there is no flight, but the waits and the call still take place.
        co_await engine::WaitForSeconds{flyDuration * 0.5f};
        Flock::Call(birdSounds, transform().position(), static_cast<int>(mChosen.size()));
        co_await engine::WaitForSeconds{flyDuration * 0.5f};
        // Emptied only after the second half, because the call at halfway takes its count from
        // this list.
        mChosen.clear();
    }
}

}  // namespace game
