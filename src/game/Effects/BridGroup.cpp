/*
 * Turns each dawn into one flight: the phase handler draws a random wait, and the Flight routine
 * then chooses birds, puts the flock at startPos, tweens this transform to one of the end markers
 * and sounds the call. The subscription lasts from OnEnable to OnDisable, while mWaiting and
 * mFlying tell which stage a flight is in.
 */
#include "game/Effects/BridGroup.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TweenManager.h"
#include "game/Effects/Flock.h"
#include "game/World/DayNightController.h"

namespace game {

void BridGroup::OnEnable() {
    mPhase = DayNightController::OnDayPhaseChange.Subscribe([this](DayPhase phase) { OnDayPhaseChange(phase); });
}

void BridGroup::OnDisable() { mPhase.Reset(); }

void BridGroup::Start() {
    // The scene's scale replaces the default and is the base for mirroring.
    startScale = transform().localScale;
    MoveTo(startPos);
    for (engine::GameObject* bird : birds) {
        if (bird != nullptr) bird->SetActive(false);
    }
}

void BridGroup::OnDayPhaseChange(DayPhase phase) {
    if (phase != DayPhase::Dawn) return;
    const DayNightController* clock = DayNightController::GetInstance();
    // A day cycle of 240 seconds gives a wait between 1 and 120; without a clock the upper bound
    // is 60.
    const float halfDay = clock != nullptr ? clock->dayCycleLength * 0.5f : 60.0f;
    TakeOffAfter(mRandom.Range(1.0f, halfDay));
}

void BridGroup::TakeOffAfter(float seconds) { StartRoutine(Flight(seconds)); }

void BridGroup::MoveTo(const engine::GameObject* marker) {
    if (marker != nullptr) transform().SetPosition(marker->transform().position());
}

engine::Routine BridGroup::Flight(float wait) {
    mWaiting = true;
    co_await engine::WaitForSeconds{wait};
    mWaiting = false;
    mChosen = Flock::Choose(birds, mRandom);
    MoveTo(startPos);
    const bool right = mRandom.Range(0, 2) == 0;
    // Set from startScale, not from the current scale, so a flight to the left does not flip the
    // next one.
    transform().localScale = right ? startScale : engine::Vector2{-startScale.x, startScale.y};
    const engine::GameObject* end = right ? endPosRight : endPosLeft;
    if (end != nullptr) {
        mFlying = true;
        engine::Transform* flock = &transform();
        const engine::Vector3 from = flock->position();
        // The callbacks hold this component and its transform, hence the tween is tied to the
        // component's lifetime token.
        engine::TweenManager::Get()
            .Position(from, end->transform().position(), flightSeconds,
                      [flock](const engine::Vector3& at) { flock->SetPosition(at); })
            .SetEase(engine::Ease::InOutSine)
            .SetOwner(LifetimeToken())
            .OnComplete([this] {
                MoveTo(startPos);
                mFlying = false;
            });
    }
    co_await engine::WaitForSeconds{flightSeconds * 0.5f};
    Flock::Call(birdSounds, transform().position(), static_cast<int>(mChosen.size()));
}

}  // namespace game
