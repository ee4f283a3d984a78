#pragma once
// The visiting strangers. On six fixed days a hungry stranger comes to the
// village at dawn, carrying an item; once it has greeted the fire it waits
// for the player to talk to it and give it food. A fed stranger leaves the
// item behind and goes; one still waiting at dusk goes back hungry with the
// item. The manager holds the visit schedule, spawns the stranger (a
// villager with the AI brain, never one of the workers and never saved) and
// is the stranger's ICharacterManager.
//
// The manager tells the screens through the notices: the message line shows
// the stranger's words, and the task panel offers the talk once it has
// greeted and withdraws the talk and the food when it goes back hungry.

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Core/VisitorNotice.h"
#include "game/Core/ICharacterManager.h"
#include "game/Characters/SpawnTemplate.h"
#include "game/Core/DayPhase.h"
#include "game/Core/Item.h"
#include "game/World/NPCData.h"

namespace engine {
class GameObject;
}

namespace game {

class AI;

class NPCManager : public engine::Component, public ICharacterManager, public VisitorNotice {
public:
    static constexpr int kFoodForStranger = 5;

    static NPCManager* GetInstance() { return mInstance; }

    // Scene values.
    SpawnTemplate villagerTemplate;
    engine::GameObject* spawnPoint = nullptr;  // the right edge, where strangers appear
    engine::GameObject* leftEdge = nullptr;
    std::string arrivalSound;
    std::string takeFood;          // played at the stranger
    std::string leaveWithoutFood;  // played at the stranger

    // The visit schedule, in order.
    std::vector<NPCData> NPCDataList;
    NPCData spawnedNPCData;
    bool isNPCWaiting = false;

    NPCManager();
    void Awake() override {
        mInstance = this;
        Listen();
    }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void AddNPC(int day, Item reward, MessageNames arrival, MessageNames dialogue, MessageNames rewardM);
    // The stranger's object, the target of the player's talk; none while
    // nobody visits.
    engine::GameObject* GetNPC() const override;
    // The stranger spawned last, while it is in the village.
    AI* GetStranger() const;
    void ShowDialogue() override;
    void GiveFood() override;
    void OnDayPhaseChange(DayPhase newPhase);

    // The manager contract.
    void OnActorDeath(engine::GameObject* dead) override;
    engine::GameObject* GetPlayerPosition() override;
    void ShowMessage(MessageNames type) override;
    void TaskFinished(CharacterState action, AI* ai) override;
    const std::vector<AI*>& GetAllWorkers() const override { return mNoWorkers; }

    float GetLeftMostXPoint() const;
    float GetRightMostXPoint() const;

private:
    void Spawn(const NPCData& entry);
    // Orders the stranger out of the village, and keeps it on its way.
    void SendAway();
    void PlayAtStranger(const std::string& event) const;

    static inline NPCManager* mInstance = nullptr;
    AI* characterInstance = nullptr;
    std::weak_ptr<void> mStrangerAlive;
    bool mLeaving = false;
    std::vector<AI*> mNoWorkers;
    engine::Subscription mDayPhaseSubscription;
};

}  // namespace game
