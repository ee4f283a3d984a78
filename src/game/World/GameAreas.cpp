/*
 * The unlocked areas live in the current save slot, and the scene's triggers follow them:
 * UnlockArea sets the slot's flag, switches to that area's trigger and raises OnAreaUnlock. Start
 * runs the same path for areas captured earlier, so a loaded game and an unlock in play end alike.
 * The queries read the slot on each call and fall back to Shelter without one, while the extents
 * are measured from scene objects of the last unlocked area.
 */
#include "game/World/GameAreas.h"

#include "engine/Core/Log.h"
#include "engine/Physics/TriggerBox2D.h"
#include "engine/Scene/GameObject.h"
#include "engine/Services/Analytics.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

void GameAreas::OnDestroy() {
    // Awake overwrites mInstance, so an older object destroyed later must not clear a newer one.
    if (mInstance == this) mInstance = nullptr;
}

// Restores the unlocked areas of the slot; the last of them keeps its trigger.
void GameAreas::Start() {
    DeactivateTriggers();
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    if (slot == nullptr) return;
    // Value order decides which trigger survives: with Shelter and Cave captured, Shelter's goes
    // on, then off again as Cave's goes on. Listeners to OnAreaUnlock hear each restored area as
    // well.
    for (GameArea area : AllMembers<GameArea>()) {
        if (slot->isAreaCaptured(area)) UnlockArea(area);
    }
}

void GameAreas::DeactivateTriggers() {
    for (engine::GameObject* trigger : triggers) {
        if (trigger != nullptr) trigger->SetActive(false);
    }
}

void GameAreas::UnlockArea(GameArea area) {
    SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    if (slot == nullptr) {
        engine::Log::Warning("no game is being played; area ", EnumName(area), " stays locked");
        return;
    }
    // The boxes overlap, so the previous one goes off before the new one comes on.
    DeactivateTriggers();
    At(slot->capturedAreas, area) = true;
    if (engine::GameObject* trigger = At(triggers, area)) trigger->SetActive(true);
    engine::Analytics::CustomEvent("areaUnlocked", {{"areaName", std::string(EnumName(area))}, {"dayNumber", slot->gameDays}});
    OnAreaUnlock.Raise();
}

bool GameAreas::GetIsUnlocked(GameArea area) const {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    return slot != nullptr && slot->isAreaCaptured(area);
}

// The highest value wins, not the most recent unlock: Cave and Temple without River gives Temple.
GameArea GameAreas::LastUnlocked() const {
    if (GetIsUnlocked(GameArea::Temple)) return GameArea::Temple;
    if (GetIsUnlocked(GameArea::River)) return GameArea::River;
    if (GetIsUnlocked(GameArea::Cave)) return GameArea::Cave;
    return GameArea::Shelter;
}

GameArea GameAreas::GetLeftMostArea() const {
    return GetIsUnlocked(GameArea::River) ? GameArea::River : GameArea::Shelter;
}

GameArea GameAreas::GetRightMostArea() const {
    if (GetIsUnlocked(GameArea::Temple)) return GameArea::Temple;
    if (GetIsUnlocked(GameArea::Cave)) return GameArea::Cave;
    return GameArea::Shelter;
}

// On false, centre and halfWidth keep the values the caller gave them.
bool GameAreas::LastAreaSpan(float& centre, float& halfWidth) const {
    const GameArea last = LastUnlocked();
    const engine::GameObject* position = At(positions, last);
    const engine::GameObject* trigger = At(triggers, last);
    const engine::TriggerBox2D* box = trigger ? trigger->GetComponent<engine::TriggerBox2D>() : nullptr;
    if (position == nullptr || box == nullptr) {
        engine::Log::Warning("area ", EnumName(last), " has no position or no trigger box");
        return false;
    }
    const engine::Rect bounds = box->WorldBounds();
    // The centre comes from the position object and only the width from the box. With a centre at
    // 30 and a box from 10 to 50, halfWidth is 20 and the extents are 10 and 50.
    centre = position->transform().position().x;
    halfWidth = (bounds.maxX - bounds.minX) * 0.5f;
    return true;
}

float GameAreas::GetAreaRightExtent() const {
    float centre = 0.0f;
    float halfWidth = 0.0f;
    return LastAreaSpan(centre, halfWidth) ? centre + halfWidth : 0.0f;
}

float GameAreas::GetAreaLeftExtent() const {
    float centre = 0.0f;
    float halfWidth = 0.0f;
    return LastAreaSpan(centre, halfWidth) ? centre - halfWidth : 0.0f;
}

bool GameAreas::HasAreaWithSpatialIndex(SpatialIndices index) const {
    for (SpatialIndices own : spatialIndex) {
        if (own == index) return true;
    }
    return false;
}

GameArea GameAreas::GetAreaWithSpatialIndex(SpatialIndices index) const {
    // If two areas share an index, the one with the lower value is found.
    for (GameArea area : AllMembers<GameArea>()) {
        if (At(spatialIndex, area) == index) return area;
    }
    engine::Log::Error(
        "trying to get area which does not exist. make call to HasAreaWithSpatialIndex to check first.");
    return static_cast<GameArea>(static_cast<std::int32_t>(index));
}

}  // namespace game
