#include "game/World/SaveLoadUtility.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/PreferenceStore.h"
#include "game/Core/WorkerRoster.h"
#include "game/World/JobManager.h"
#include "game/World/SaveDocument.h"

namespace game {
namespace {

// The static inside the function is built on first use, so a source can be set before anything
// else here has run. An empty function means the system clock, and setting one brings that clock
// back.
std::function<std::string()>& LocalTimeSource() {
    static std::function<std::string()> source;
    return source;
}

// The pattern gives 19 characters for a four-digit year, which with the terminator fits well
// within the 32 bytes. localtime_r fills the caller's own struct rather than a shared one.
std::string FormatLocalTime(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return text;
}

}  // namespace

SaveLoadUtility& SaveLoadUtility::Spawn(engine::Scene& scene) {
    if (mInstance != nullptr) return *mInstance;
    return scene.CreateObject("SaveLoadUtility").AddComponent<SaveLoadUtility>();
}

void SaveLoadUtility::Awake() {
    // Leaving early keeps mInstance on the first manager, whose slots may hold progress that is
    // not stored yet.
    if (mInstance != nullptr && mInstance != this) {
        // A later scene brought its own copy: the first one lives on.
        gameObject().Destroy();
        return;
    }
    mInstance = this;
    engine::Engine::Get().scenes().DontDestroyOnLoad(gameObject());
    // The slots are known from the start; the slot screen reads them again when it opens.
    LoadAllSlots();
}

void SaveLoadUtility::OnDestroy() {
    // A surplus copy that removes itself in Awake also passes through here; the comparison stops
    // it from clearing the pointer to the manager that lives on.
    if (mInstance == this) mInstance = nullptr;
}

std::string SaveLoadUtility::StoreKey(SaveSlots slot) { return std::string(EnumName(slot)); }

std::string SaveLoadUtility::LocalTimeNow() {
    if (LocalTimeSource()) return LocalTimeSource()();
    return FormatLocalTime(std::time(nullptr));
}

void SaveLoadUtility::SetLocalTimeSource(std::function<std::string()> source) { LocalTimeSource() = std::move(source); }

// The pointer leads into mSaveData itself, so changes through it are changes to the slot. It must
// not be kept across DeleteSave or LoadAllSlots, which destroy the record it points to.
SaveData* SaveLoadUtility::GetCurrentSaveSlot() {
    std::optional<SaveData>& slot = At(mSaveData, currentSlot);
    return slot ? &*slot : nullptr;
}

const SaveData* SaveLoadUtility::GetSaveSlot(SaveSlots slot) const {
    const std::optional<SaveData>& data = At(mSaveData, slot);
    return data ? &*data : nullptr;
}

void SaveLoadUtility::LoadAllSlots() {
    mNewGame.reset();
    for (SaveSlots slot : AllMembers<SaveSlots>()) LoadSlot(slot);
}

void SaveLoadUtility::LoadSlot(SaveSlots slot) {
    engine::PreferenceStore& store = engine::PreferenceStore::Get();
    const std::string key = StoreKey(slot);
    At(mDamaged, slot) = false;
    At(mSaveData, slot).reset();
    if (!store.HasKey(key)) return;
    const std::string stored = store.GetString(key);
    At(mSaveData, slot) = SaveDocument::Parse(stored, key);
    // Once recovered, the slot says so for the rest of the run, however often it is read again.
    At(mRecovered, slot) = At(mRecovered, slot) || (At(mSaveData, slot).has_value() && store.recoveredFrom().has_value());
    if (At(mSaveData, slot)) return;
    // The store's last good copy (the save before) may still hold the game.
    // The damaged text is kept beside it, so that the next dawn writes over nothing.
    if (std::optional<std::string> earlier = store.LastGoodString(key); earlier && *earlier != stored) {
        At(mSaveData, slot) = SaveDocument::Parse(*earlier, key);
        if (At(mSaveData, slot)) {
            At(mRecovered, slot) = true;
            store.SetString(key + ".damaged", stored);
            store.SetString(key, *earlier);
            engine::Log::Warning("save slot ", key, " is damaged; the earlier save of ",
                                 At(mSaveData, slot)->lastPlayed, " is offered instead (the damaged text is kept as ",
                                 key, ".damaged)");
            return;
        }
    }
    At(mDamaged, slot) = true;
    engine::Log::Error("save slot ", key, " is damaged (its stored text is not a save document); it is not loaded",
                       " and is kept as it is until the player deletes it");
}

bool SaveLoadUtility::CreateNewSave(bool ArgIsHardCore, SaveSlots newSlot) {
    if (IsSlotDamaged(newSlot)) {
        engine::Log::Warning("save slot ", StoreKey(newSlot), " is damaged: delete it before starting a new game there");
        return false;
    }
    currentSlot = newSlot;
    At(mSaveData, newSlot) = SaveData::NewSlot(ArgIsHardCore, LocalTimeNow());
    At(mRecovered, newSlot) = false;
    mNewGame = newSlot;
    return true;
}

void SaveLoadUtility::SaveCurrentSlot() {
    SaveData* slot = GetCurrentSaveSlot();
    if (slot == nullptr) {
        engine::Log::Warning("no game in save slot ", StoreKey(currentSlot), "; nothing to save");
        return;
    }
    // The time is set before serializing, so the stored text carries it too.
    slot->lastPlayed = LocalTimeNow();
    engine::PreferenceStore& store = engine::PreferenceStore::Get();
    store.SetString(StoreKey(currentSlot), SaveDocument::Serialize(*slot));
    store.Save();
}

void SaveLoadUtility::DeleteSave(SaveSlots slot) {
    At(mSaveData, slot).reset();
    At(mDamaged, slot) = false;
    At(mRecovered, slot) = false;
    engine::PreferenceStore& store = engine::PreferenceStore::Get();
    store.DeleteKey(StoreKey(slot));
    store.Save();
}

void SaveLoadUtility::ResetSaveIfHardcore() {
    const SaveData* slot = GetCurrentSaveSlot();
    if (slot != nullptr && slot->isHardCore) DeleteSave(currentSlot);
}

void SaveLoadUtility::Reload() {
    SaveData* slot = GetCurrentSaveSlot();
    if (slot == nullptr || slot->isHardCore) return;
    const std::string key = StoreKey(currentSlot);
    engine::PreferenceStore& store = engine::PreferenceStore::Get();
    if (!store.HasKey(key)) {
        engine::Log::Warning("save slot ", key, " has never been stored; nothing to reload");
        return;
    }
    // Parsed into a separate value first, so that a failure leaves the running game untouched. On
    // success the record is assigned in place, and pointers from GetCurrentSaveSlot stay valid.
    std::optional<SaveData> stored = SaveDocument::Parse(store.GetString(key), key);
    if (!stored) {
        engine::Log::Error("save slot ", key, " no longer holds a save document; the game goes on as it is");
        return;
    }
    *slot = std::move(*stored);
}

std::vector<WorkerData> SaveLoadUtility::SnapshotLivingWorkers() const {
    std::vector<WorkerData> workers;
    const WorkerRoster* roster = WorkerRoster::Listener();
    return roster != nullptr ? roster->SnapshotLivingWorkers() : workers;
}

void SaveLoadUtility::UpdateWorkerData() {
    SaveData* slot = GetCurrentSaveSlot();
    if (slot == nullptr) return;
    if (WorkerRoster::Listener() == nullptr) {
        // Without a population in the scene there is nobody to count: the
        // saved workers stay as they are rather than being lost.
        engine::Log::Warning("no worker population in the scene; the saved workers are kept");
        return;
    }
    slot->workerSaveData = SnapshotLivingWorkers();
}

void SaveLoadUtility::UpdateWorkerDataForDungeon(const std::function<void()>& callback) {
    SaveData* slot = GetCurrentSaveSlot();
    if (slot != nullptr) {
        slot->workerSaveData = SnapshotLivingWorkers();
        // Cleared so that members of an earlier party do not stay listed. The party lists receive
        // copies: those workers remain in workerSaveData, and later changes to one list do not
        // reach the other.
        slot->dungeonWarriorData.clear();
        slot->dungeonAlchemistData.clear();
        for (const WorkerData& worker : slot->workerSaveData) {
            if (worker.mJob == Job::Warrior) slot->dungeonWarriorData.push_back(worker);
            if (worker.mJob == Job::Alchemist) slot->dungeonAlchemistData.push_back(worker);
        }
    }
    // Runs after the lists are filled, and also when the slot is empty, so whatever waits for it
    // still goes on.
    if (callback) callback();
}

void SaveLoadUtility::RemoveWorkersWithIndex(std::vector<int> deadWorkerIndices) {
    SaveData* slot = GetCurrentSaveSlot();
    if (slot == nullptr) return;
    std::sort(deadWorkerIndices.begin(), deadWorkerIndices.end());
    // A position given twice must count once, or the second erase would remove the worker who had
    // moved into the gap. With five workers, {3, 1, 3} becomes {1, 3}; 3 is erased first, then 1.
    // The other way round, erasing 1 would move the worker at 3 to 2.
    deadWorkerIndices.erase(std::unique(deadWorkerIndices.begin(), deadWorkerIndices.end()), deadWorkerIndices.end());
    std::vector<WorkerData>& workers = slot->workerSaveData;
    // From the last position to the first, so that earlier positions stay put.
    for (auto index = deadWorkerIndices.rbegin(); index != deadWorkerIndices.rend(); ++index) {
        if (*index < 0 || *index >= static_cast<int>(workers.size())) {
            engine::Log::Warning("no saved worker at position ", *index);
            continue;
        }
        workers.erase(workers.begin() + *index);
    }
}

void SaveLoadUtility::AddDiscoveredCity(CityData data) {
    if (SaveData* slot = GetCurrentSaveSlot()) slot->discoveredCities.push_back(std::move(data));
}

void SaveLoadUtility::UpgradeTitanSword() {
    if (SaveData* slot = GetCurrentSaveSlot()) ++slot->titanSwordUpgradeLevel;
}

void SaveLoadUtility::UpgradeTitanArmor() {
    if (SaveData* slot = GetCurrentSaveSlot()) ++slot->titanArmorUpgradeLevel;
}

// Changes the saved records only, not villagers in the scene, so a later UpdateWorkerData replaces
// the result with their live energy.
void SaveLoadUtility::UpdateNightEnergy() {
    SaveData* slot = GetCurrentSaveSlot();
    const JobManager* jobs = JobManager::GetInstance();
    if (slot == nullptr) return;
    if (jobs == nullptr) {
        engine::Log::Warning("no job table in the scene; night workers keep their energy");
        return;
    }
    for (WorkerData& worker : slot->workerSaveData) {
        // Workers at WellRested are skipped before the subtraction, which would otherwise take
        // them past the best level. Stepping by one relies on Energy values being consecutive and
        // rising as workers tire.
        if (!jobs->CanWorkNow(worker.mJob, DayPhase::Night) || worker.mEnergy == Energy::WellRested) continue;
        worker.mEnergy = static_cast<Energy>(static_cast<std::int32_t>(worker.mEnergy) - 1);
    }
}

}  // namespace game
