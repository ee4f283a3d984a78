#pragma once
// The village's population. Wanderers come at the arrival phase, one or two
// at a time while there is housing (the first two as soon as the Hearthglow
// stands), greet the fire and join the workers. The manager keeps the lists
// of workers, thieves, the insane and hunters away, rebuilds the saved
// workers when the village opens, sends explorers off by ship and reports
// their voyages two days later (a ship sails home with the news of a city), decides at dusk which hunters come home, and
// retires the dead at dawn, leaving remains at the spawn point. It announces
// every change of its lists through the events below.
//
// It is the ICharacterManager of every villager it spawns.

#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "game/Core/BuildingBuiltNotice.h"
#include "game/Core/WorkerRoster.h"
#include "game/Core/ICharacterManager.h"
#include "game/Characters/RemainsPool.h"
#include "game/Characters/SpawnTemplate.h"
#include "game/Core/Building.h"
#include "game/Core/DayPhase.h"
#include "game/Core/Hunger.h"
#include "game/Core/Job.h"
#include "game/Core/WorkerData.h"
#include "game/Core/MessageNames.h"

namespace engine {
class GameObject;
}

namespace game {

class AI;

class WorkerManager : public engine::Component, public ICharacterManager, public BuildingBuiltNotice,
                      public WorkerRoster {
public:
    static WorkerManager* GetInstance() { return mInstance; }

    // Scene values.
    SpawnTemplate villagerTemplate;
    SpawnTemplate remainsTemplate;
    SpawnTemplate shipTemplate;
    DayPhase startSpawning = DayPhase::Dawn;  // arrivals and voyage reports begin
    DayPhase stopSpawning = DayPhase::Dusk;   // what has not come by then is dropped
    engine::GameObject* spawnPoint = nullptr;  // the right edge of the villagers' walking area
    // Where wanderers walk in from; the spawn point when absent.
    engine::GameObject* arrivalPoint = nullptr;
    engine::GameObject* leftEdge = nullptr;
    engine::GameObject* shipSpawnPoint = nullptr;
    engine::GameObject* shipDestinationPoint = nullptr;
    std::string explorerLeavingOnShipSound;
    static constexpr float kVoyageSeconds = 50.0f;

    // Delay bounds of arrivals and voyage reports: 1 s and a third of a day,
    // set on the first frame.
    float minSpawnDelay = 1.0f;
    float maxSpawnDelay = 40.0f;

    // The settlement's villagers (wanderers and workers); thieves still
    // around; the insane; hunters away on a hunt.
    std::vector<AI*> workersList;
    std::vector<AI*> thievesList;
    std::vector<AI*> insaneList;
    std::vector<AI*> huntersOnHuntList;
    bool didFindDungeonYesterday = false;

    static inline engine::Event<> OnWorkerListUpdate;
    // The thieves and the insane still around; null when there is no list.
    static inline engine::Event<const std::vector<AI*>*> OnThievesListUpdate;
    static inline engine::Event<const std::vector<AI*>*> OnInsaneListUpdate;

    void Awake() override {
        mInstance = this;
        BuildingBuiltNotice::Listen();
        WorkerRoster::Listen();
    }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Housing: 10, and 10 more for each hut that stands.
    int GetMaxWorkers() const;
    // Workers and hunters away.
    int GetTotalWorkers() const;
    int GetNumberOfWorkersOfJobType(Job type) const;
    int GetNumberOfHuntersOnHunt() const { return static_cast<int>(huntersOnHuntList.size()); }
    const std::vector<AI*>& GetScoutsOnHuntList() const { return huntersOnHuntList; }
    void OnChangeJob(AI& worker, Job type);
    void OnBuildingBuit(Building building) override;
    // The living workers as the save slot keeps them.
    std::vector<WorkerData> SnapshotLivingWorkers() const override;
    void OnWorkerEnterSettlement(AI& otherAI);
    void OnWorkerExitSettlement(AI& otherAI);
    void SpawnLoadedWorker(const WorkerData& data);
    // Retires a villager for good: off to the spawn point, inactive, remains there.
    void RecycleActor(engine::GameObject& dead);
    void OnDayPhaseChange(DayPhase newPhase);

    // A hunter's chance in 100 of coming home at dusk, by its armour.
    static float SurvivalChance(const AI& hunter);

    // The manager contract.
    void OnActorDeath(engine::GameObject* dead) override;
    engine::GameObject* GetPlayerPosition() override;
    void ShowMessage(MessageNames type) override;
    void TaskStarted(CharacterState action, float time, AI* ai) override;
    void TaskFinished(CharacterState action, AI* ai) override;
    const std::vector<AI*>& GetAllWorkers() const override { return workersList; }

    float GetLeftMostXPoint() const;
    float GetRightMostXPoint() const;

    const std::vector<engine::GameObject*>& GetLiveActors() const { return liveActorsList; }
    const std::vector<engine::GameObject*>& GetDeadActors() const { return deadActorsList; }
    const std::vector<engine::GameObject*>& GetBones() const { return mRemains.shown(); }

private:
    engine::Routine generateWorkers(int maxAllowed);
    engine::Routine ExplorationResult();
    void Spawn(Hunger status);
    void DecideHuntersFate();
    void SetSail(AI& explorer);
    // A ship from one point to the other along the water, gone on arrival.
    void Voyage(engine::Vector3 from, float toX);
    engine::Vector3 SpawnPosition() const;

    static inline WorkerManager* mInstance = nullptr;
    std::vector<engine::GameObject*> liveActorsList;
    std::vector<engine::GameObject*> deadActorsList;
    RemainsPool mRemains;
    bool showMessageOnScoutEnter = false;
    MessageNames mNextScheduledMessage = MessageNames::SomeHuntersReturned;
    bool showMessageOnWandererEnter = false;
    MessageNames mWandererMessage = MessageNames::WandererArrived;
    engine::Subscription mDayPhaseSubscription;
};

}  // namespace game
