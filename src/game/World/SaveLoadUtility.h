#pragma once
// The three save slots: kept in memory as SaveData, read from and written to
// the preference store as JSON text under the keys "SaveSlot1".."SaveSlot3".
// One slot is current: the live state of the world, which the managers read
// and change directly. It is written at every dawn and when an expedition
// returns; workers are copied into it just before each save.
//
// The manager lives once, across scene loads: Spawn() makes its object (or
// finds the one that exists), and a second copy created by a later scene
// removes itself. It reads the stored slots when it is created.
//
// A stored slot whose text is not a JSON object is *damaged*: it is not
// loaded, and it is never overwritten or deleted except by DeleteSave (the
// player's choice); the other slots load as usual. Values of the wrong type,
// length or range inside a document fall back to the new-slot value of their
// key (see SaveDocument). Both are reported as diagnostics naming the slot.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scene/Component.h"
#include "game/World/SaveData.h"
#include "game/Core/SaveSlots.h"

namespace engine {
class Scene;
}

namespace game {

class SaveLoadUtility : public engine::Component {
public:
    static SaveLoadUtility* GetInstance() { return mInstance; }
    // The manager's object template: the running instance, or a new object in scene.
    static SaveLoadUtility& Spawn(engine::Scene& scene);

    SaveSlots currentSlot = SaveSlots::SaveSlot1;  // the slot being played

    void Awake() override;
    void OnDestroy() override;

    // The slot being played; null while that slot is empty.
    SaveData* GetCurrentSaveSlot();
    // The same through the running manager; null without one.
    static SaveData* CurrentSaveSlot() { return mInstance ? mInstance->GetCurrentSaveSlot() : nullptr; }
    // A slot, null when it is empty (or damaged).
    const SaveData* GetSaveSlot(SaveSlots slot) const;
    bool IsSlotDamaged(SaveSlots slot) const { return At(mDamaged, slot); }
    // The slot's game came from an earlier copy: its own text, or the whole
    // store, was found damaged (the player is told in the slot's line).
    bool IsSlotRecovered(SaveSlots slot) const { return At(mRecovered, slot); }

    void LoadAllSlots();
    // Makes newSlot current with a new game; nothing is stored until the first
    // dawn. Refused (false) for a damaged slot, which only DeleteSave clears.
    bool CreateNewSave(bool ArgIsHardCore, SaveSlots newSlot);
    // The current game was started new in this run (CreateNewSave) and not
    // read back from the store since (LoadAllSlots, as the menu and a
    // continue do): its retries are still the new game, a continued one not.
    bool IsNewGame() const { return mNewGame == currentSlot; }
    void SaveCurrentSlot();
    void DeleteSave(SaveSlots slot);
    void ResetSaveIfHardcore();
    // Goes back to the stored text of the current slot (not in hardcore).
    void Reload();

    // Copies every living villager of the worker population into the slot.
    void UpdateWorkerData();
    // The same, also listing the warriors and alchemists for the dungeon party.
    void UpdateWorkerDataForDungeon(const std::function<void()>& callback);
    void RemoveWorkersWithIndex(std::vector<int> deadWorkerIndices);
    void AddDiscoveredCity(CityData data);
    void UpgradeTitanSword();
    void UpgradeTitanArmor();
    // After an expedition: night workers have rested one level.
    void UpdateNightEnergy();

    static std::string StoreKey(SaveSlots slot);
    // "yyyy/MM/dd HH:mm:ss" of the local clock; replaceable so that tests and
    // replays can fix the time written into lastPlayed.
    static std::string LocalTimeNow();
    static void SetLocalTimeSource(std::function<std::string()> source);

private:
    // Reads one stored slot; marks it damaged when its text is not a document.
    void LoadSlot(SaveSlots slot);
    std::vector<WorkerData> SnapshotLivingWorkers() const;

    static inline SaveLoadUtility* mInstance = nullptr;
    PerMember<SaveSlots, std::optional<SaveData>> mSaveData;
    PerMember<SaveSlots, bool> mDamaged{};
    PerMember<SaveSlots, bool> mRecovered{};
    std::optional<SaveSlots> mNewGame;
};

}  // namespace game
