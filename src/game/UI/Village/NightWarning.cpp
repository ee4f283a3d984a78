/*
 * Checks once a day, when the time left to dusk has shrunk to leadSeconds, whether to send a
 * reminder of the night and a warning about food. The time comes from ShowDayClock's reading, the
 * food need from the workers list, and both messages go through the queue of MessagesUI.
 */
#include "game/UI/Village/NightWarning.h"

#include <algorithm>

#include "game/Characters/AI.h"
#include "game/Characters/WorkerManager.h"
#include "game/UI/Village/MessagesUI.h"
#include "game/UI/Village/ShowDayClock.h"
#include "game/World/DayNightController.h"
#include "game/World/ResourceManager.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

int NightWarning::FoodNeededTonight() {
    const WorkerManager* workers = WorkerManager::GetInstance();
    if (workers == nullptr) return 0;
    int needed = 0;
    for (const AI* villager : workers->workersList) {
        if (villager == nullptr || !villager->IsAlive() || villager->myType == Job::Exploerer) continue;
        // Dusk makes each one a step hungrier before it eats.
        needed += std::min(static_cast<int>(villager->mHungerState) + 1, static_cast<int>(Hunger::Dead));
    }
    return needed;
}

void NightWarning::Update() {
    const DayNightController* clock = DayNightController::GetInstance();
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    MessagesUI* messages = MessagesUI::GetInstance();
    if (clock == nullptr || slot == nullptr || messages == nullptr) return;
    // The day number is the memory of what was done: once it is stored, further updates that day
    // stop here.
    if (clock->GetCurrentDayPhase() != DayPhase::Day || slot->gameDays == mWarnedDay) return;
    const ShowDayClock::Reading reading = ShowDayClock::Read(clock->GetCurrentDayPhase(), clock->currentCycleTime,
                                                             clock->quarterDay(), clock->dayCycleLength);
    if (reading.seconds > leadSeconds) return;
    // Stored even if neither message turns out to be due, so food that runs short later in the day
    // is not reported.
    mWarnedDay = slot->gameDays;
    if (slot->gameDays <= warnUntilDay) messages->ShowMessage(MessageNames::NightIsComing);
    const ResourceManager* stock = ResourceManager::GetInstance();
    const int food = stock != nullptr ? stock->GetResourceQuantity(Resource::Food) : 0;
    // Food equal to the need is enough; a missing stock counts as zero.
    if (food < FoodNeededTonight()) messages->ShowMessage(MessageNames::FoodWillNotLastTheNight);
}

}  // namespace game
