/*
 * Keeps the touch state and the user count of one building in step with its animator, collider and
 * indicator. Start takes the standing state from the save, while StartBuilding leads to it through
 * a timed routine; both end in SetTouchable, which changes the flag and the collider together.
 */
#include "game/World/BuildingClick.h"

#include "engine/Animation/Animator.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Physics/TriggerBox2D.h"
#include "engine/Scene/GameObject.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

void BuildingClick::Awake() {
    if (mAnimator == nullptr) mAnimator = gameObject().GetComponent<engine::Animator>();
    if (mAudio != nullptr) mAudio->SetActive(false);
}

void BuildingClick::Start() {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    // With no save slot the building counts as not built, and the short circuit keeps the null
    // slot from being read.
    SetBuiltStatus(slot != nullptr && At(slot->isBuilt, assignedBuilding));
}

void BuildingClick::SetTouchable(bool touchable) {
    mTouchable = touchable;
    if (mCollider != nullptr) mCollider->SetEnabled(touchable);
}

void BuildingClick::SetBuiltStatus(bool isBuilt) {
    SetTouchable(isBuilt);
    if (isBuilt) {
        if (mAnimator != nullptr) mAnimator->SetTrigger("Built");
        // The count is left as it is here, so the indicator resumes if actors are already inside.
        if (indicator != nullptr) (numberOfWorkersUsingThisBuilding > 0 ? indicator->Play() : indicator->Stop());
    } else if (indicator != nullptr) {
        indicator->Stop();
    }
}

void BuildingClick::StartBuilding(float duration) {
    AppendRecent(buildTimers, duration);
    if (mAnimator != nullptr) mAnimator->SetTrigger("Build");
    // The call returns while the routine waits; touch comes on only after the duration has passed.
    StartRoutine(EnableTouchAfter(duration));
}

engine::Routine BuildingClick::EnableTouchAfter(float duration) {
    co_await engine::WaitForSeconds{duration};
    SetTouchable(true);
}

void BuildingClick::OnClick() {
    ++mTouches;
    engine::Log::Info("'", gameObject().name(), "' was touched");
}

void BuildingClick::PlayConstructionSound() {
    // An empty event name means a silent construction.
    if (construction.empty()) return;
    engine::AudioSystem::Get().PlayOneShot(construction, transform().position());
}

void BuildingClick::StartUsingBuilding() {
    ++numberOfWorkersUsingThisBuilding;
    if (indicator != nullptr) indicator->Play();
}

void BuildingClick::StopUsingBuilding() {
    // Every stop answers one start. A stray one must not drive the count
    // below zero: the indicator would then keep playing after the next user
    // has left.
    if (numberOfWorkersUsingThisBuilding <= 0) {
        engine::Log::Warning("'", gameObject().name(), "' is left by an actor that never went in");
        return;
    }
    // With two actors inside, the first to leave takes the count from 2 to 1 and the indicator
    // plays on; the second takes it to 0 and stops it.
    --numberOfWorkersUsingThisBuilding;
    if (numberOfWorkersUsingThisBuilding == 0 && indicator != nullptr) indicator->Stop();
}

}  // namespace game
