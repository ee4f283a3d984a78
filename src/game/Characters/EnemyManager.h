#pragma once
// The night's monsters. When the wave phase comes, the day number decides how
// many come and of which kind (spiders every sixth day, chupacabras from the
// larger draws, wolves otherwise); they appear one by one at the village's
// edge. The manager keeps the list of monsters inside the settlement (which
// villagers and the player character react to), holds the dead beasts until
// they are skinned or cleared at dawn, leaves remains where monsters are
// cleared, and keeps cleared monsters on one stack per kind for later waves.
//
// It is the ICharacterManager of every monster it spawns.

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "game/Core/ICharacterManager.h"
#include "game/Characters/RemainsPool.h"
#include "game/Characters/SpawnTemplate.h"
#include "game/Core/DayPhase.h"
#include "game/Core/EnemyType.h"

namespace engine {
class GameObject;
}

namespace game {

class BattleCueNotice;

class EnemyManager : public engine::Component, public ICharacterManager {
public:
    static EnemyManager* GetInstance() { return mInstance; }

    // Scene values.
    BattleCueNotice* mBattleAudio = nullptr;  // the scene's BattleAudio when not set
    SpawnTemplate wolf, chupacabra, spider, tribalWarrior;
    SpawnTemplate remainsTemplate;
    float minSpawnDelay = 1.0f;  // seconds between two spawns
    float maxSpawnDelay = 1.5f;
    DayPhase startSpawning = DayPhase::Night;
    DayPhase stopSpawning = DayPhase::Dawn;
    engine::GameObject* spawnPoint = nullptr;  // the right edge, where monsters appear
    engine::GameObject* leftEdge = nullptr;
    engine::GameObject* shipObject = nullptr;  // hidden when the scene starts

    // The monsters inside the settlement; null when there is no list at all.
    static inline engine::Event<const std::vector<engine::GameObject*>*> OnEnemiesListUpdate;

    // One night's wave: its kind and how many come.
    struct Wave {
        EnemyType kind = EnemyType::Wolf;
        int count = 0;
        friend bool operator==(const Wave&, const Wave&) = default;
    };
    // Draws the wave of that day from the game's random source.
    static Wave ComposeWave(int day, bool templeCaptured);

    void Awake() override { mInstance = this; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartSpawning();
    void StopSpawning();
    bool CanSkinBeast() const { return !deadActorsList.empty(); }
    // The oldest dead monster, taken out of the dead list; none when empty.
    engine::GameObject* RemoveAndGetRandomBeastToSkin();
    void OnEnemyEnteredSettlement(engine::GameObject& enemy);
    void OnEnemyExitSettlement(engine::GameObject& enemy);
    // Clears a monster: remains where it lies (not for tribesmen), then back
    // to the spawn point, inactive, onto the stack of its kind.
    void RecycleActor(engine::GameObject& dead);
    void OnDayPhaseChange(DayPhase newPhase);

    // The manager contract.
    void OnActorDeath(engine::GameObject* dead) override;
    engine::GameObject* GetPlayerPosition() override;
    void ShowMessage(MessageNames type) override;
    const std::vector<AI*>& GetAllWorkers() const override;

    float GetLeftMostXPoint() const;
    float GetRightMostXPoint() const;

    EnemyType GetSpawnTonight() const { return spawnTonight; }
    const std::vector<engine::GameObject*>& GetAttackingEnemies() const { return attackingEnemies; }
    const std::vector<engine::GameObject*>& GetLiveActors() const { return liveActorsList; }
    const std::vector<engine::GameObject*>& GetDeadActors() const { return deadActorsList; }
    const std::vector<engine::GameObject*>& GetBones() const { return mRemains.shown(); }
    const std::vector<engine::GameObject*>& GetRecycled(EnemyType kind) const;

private:
    engine::Routine generateMonsters();
    void Spawn();
    void RaiseListUpdate();
    std::vector<engine::GameObject*>& RecycledStack(EnemyType kind);
    const SpawnTemplate& TemplateOf(EnemyType kind) const;
    BattleCueNotice* Audio() const;
    engine::Vector3 SpawnPosition() const;

    static inline EnemyManager* mInstance = nullptr;
    std::vector<engine::GameObject*> attackingEnemies;
    std::vector<engine::GameObject*> liveActorsList;
    std::vector<engine::GameObject*> deadActorsList;
    std::vector<engine::GameObject*> recycledWolfStack;
    std::vector<engine::GameObject*> recycledChupacabraStack;
    std::vector<engine::GameObject*> recycledSpiderStack;
    std::vector<engine::GameObject*> recycledTribeStack;
    RemainsPool mRemains;
    EnemyType spawnTonight = EnemyType::Wolf;
    engine::Subscription mDayPhaseSubscription;
};

}  // namespace game
