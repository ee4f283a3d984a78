/*
 * Listens for day phases while enabled and, on chosen dawns, starts a routine that shows an object
 * for a while. The dawn handler and outside callers share ShowAfter, which starts a new routine at
 * each call.
 */
#include "game/Effects/Meteor.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "game/World/DayNightController.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

void Meteor::OnEnable() {
    mPhase = DayNightController::OnDayPhaseChange.Subscribe([this](DayPhase phase) { OnDayPhaseChange(phase); });
}

void Meteor::OnDisable() { mPhase.Reset(); }

void Meteor::Start() {
    if (meteor != nullptr) meteor->SetActive(false);
}

bool Meteor::shown() const { return meteor != nullptr && meteor->activeSelf(); }

void Meteor::OnDayPhaseChange(DayPhase phase) {
    if (phase != DayPhase::Dawn) return;
    const SaveData* save = SaveLoadUtility::CurrentSaveSlot();
    // The day counter has already moved on to the new day.
    if (save == nullptr || save->gameDays <= 0 || save->gameDays % 6 != 0) return;
    ShowAfter(mRandom.Range(60.0f, 180.0f));
}

void Meteor::ShowAfter(float seconds) { StartRoutine(Show(seconds)); }

engine::Routine Meteor::Show(float wait) {
    mWaiting = true;
    co_await engine::WaitForSeconds{wait};
    mWaiting = false;
    engine::Log::Debug("A meteor crosses the sky");
    if (meteor != nullptr) meteor->SetActive(true);
    co_await engine::WaitForSeconds{showSeconds};
    if (meteor != nullptr) meteor->SetActive(false);
}

}  // namespace game
