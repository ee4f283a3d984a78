/*
 * Turns day phase changes into waves of monsters and moves each body between lists. At the start
 * phase a routine draws the wave and spawns it with pauses between, taking a body from the stack
 * of its kind before building a new one. A death moves the body from the live list to the dead
 * list; RecycleActor, called for the leftover dead at dawn, puts it back on its stack. Listeners
 * learn of attackers through RaiseListUpdate, which the settlement, death and recycling paths
 * share. spawnTonight links the routine to Spawn, so it must be set before the first spawn.
 */
#include "game/Characters/EnemyManager.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Core/BattleCueNotice.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/EnemyAI.h"
#include "game/Core/MessageNotice.h"
#include "game/World/DayNightController.h"
#include "game/World/GameAreas.h"
#include "game/World/GameController.h"
#include "game/World/SaveLoadUtility.h"

namespace game {
namespace {

bool Contains(const std::vector<engine::GameObject*>& list, const engine::GameObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

// The result tells whether the object was in the list at all; callers use it to raise an update
// only on a real change.
bool Remove(std::vector<engine::GameObject*>& list, const engine::GameObject* object) {
    return std::erase(list, object) > 0;
}

// The running scene's areas decide when they exist; the save slot is only the fallback, and with
// neither the temple counts as not captured.
bool TempleCaptured() {
    if (const GameAreas* areas = GameAreas::GetInstance()) return areas->GetIsUnlocked(GameArea::Temple);
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    return slot != nullptr && slot->isAreaCaptured(GameArea::Temple);
}

}  // namespace

EnemyManager::Wave EnemyManager::ComposeWave(int day, bool templeCaptured) {
    // No night comes before the first day; a day counter below it counts as it.
    const int d = std::max(day, 1);
    // Tested before the draw, so days 6, 12, 18 and so on use no random number and get one spider,
    // or two with the temple captured.
    if (d % 6 == 0) return {EnemyType::Spider, templeCaptured ? 2 : 1};
    int lo = 3;
    int hi = 15;
    if (d < 10) {
        lo = 1;
        hi = std::min(d, 5);
    } else if (d < 20) {
        lo = 2;
        hi = std::min(d, 15);
    }
    // The + 1 lets hi itself be drawn, as the upper bound is exclusive. Day 4 draws 1 to 4, day 13
    // draws 2 to 13, and from day 20 on the range is 3 to 15.
    const int n = engine::Random::Range(lo, hi + 1);
    // Integer division turns a large draw into few strong monsters: 6 to 9 give one chupacabra, 10
    // to 14 two, 15 three. Before day 10 the draw is at most 5, so only wolves come then.
    if (n >= 6) return {EnemyType::Chupacabra, n / 5};
    return {EnemyType::Wolf, n};
}

void EnemyManager::Start() {
    if (shipObject != nullptr) shipObject->SetActive(false);
}

void EnemyManager::OnEnable() {
    mDayPhaseSubscription =
        DayNightController::OnDayPhaseChange.Subscribe([this](DayPhase phase) { OnDayPhaseChange(phase); });
}

void EnemyManager::OnDisable() { mDayPhaseSubscription.Reset(); }

// The check keeps a newer manager registered when an older one is destroyed after it.
void EnemyManager::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void EnemyManager::OnDayPhaseChange(DayPhase newPhase) {
    // Remains left by the dawn clearing thus lie through the day and are gone before the next
    // night.
    if (newPhase == DayPhase::Dusk) mRemains.Clear();
    if (newPhase == DayPhase::Dawn) {
        // From last to first: clearing takes each out of the list.
        while (!deadActorsList.empty()) RecycleActor(*deadActorsList.back());
    }
    if (newPhase == startSpawning) {
        StartSpawning();
    } else if (newPhase == stopSpawning) {
        StopSpawning();
    }
}

void EnemyManager::StartSpawning() { StartRoutine(generateMonsters()); }

// Cuts a wave short: monsters still waiting in the routine no longer come, while those already
// spawned stay in the live list.
void EnemyManager::StopSpawning() { StopAllRoutines(); }

engine::Routine EnemyManager::generateMonsters() {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    // Without a save slot the day counts as 1, where lo and hi are both 1, so a single wolf comes.
    // The wave is kept in the routine, so a day change during the waits does not alter its count.
    const Wave wave = ComposeWave(slot != nullptr ? slot->gameDays : 1, TempleCaptured());
    spawnTonight = wave.kind;
    engine::Log::Info("tonight ", wave.count, " of ", EnumName(wave.kind), " come");
    if (BattleCueNotice* audio = Audio()) {
        switch (wave.kind) {
            case EnemyType::Spider: audio->PlaySpiderAnnouncementSound(); break;
            case EnemyType::Chupacabra: audio->PlayChupacabraAnnouncement(); break;
            default: audio->PlayWolfAnnouncement(); break;
        }
    }
    for (int i = 0; i < wave.count; ++i) {
        // A fresh delay is drawn before each monster, the first included, so none appears at the
        // moment the phase begins.
        const float delay = engine::Random::Range(minSpawnDelay, maxSpawnDelay);
        co_await engine::WaitForSeconds{delay};
        Spawn();
    }
}

void EnemyManager::Spawn() {
    std::vector<engine::GameObject*>& stack = RecycledStack(spawnTonight);
    engine::GameObject* monster = nullptr;
    if (!stack.empty()) {
        // Taken from the back, so the monster cleared last returns first. It is placed before it
        // is activated, so it never becomes active at an old position.
        monster = stack.back();
        stack.pop_back();
        monster->transform().SetPosition(SpawnPosition());
        monster->SetActive(true);
    } else if (const SpawnTemplate& kind = TemplateOf(spawnTonight)) {
        monster = &kind(scene(), SpawnPosition());
    } else {
        engine::Log::Error("no template for the monster kind ", EnumName(spawnTonight));
        return;
    }
    liveActorsList.push_back(monster);
    AIInterface* brain = monster->GetComponent<AIInterface>();
    if (brain == nullptr) {
        engine::Log::Error("no ai interface found on isntantiated object");
        return;
    }
    // Reused and new monsters both pass through here. Handing over this manager is what brings
    // their deaths back to OnActorDeath.
    brain->OnSpawn(this, Hunger::WellFed, false, GetLeftMostXPoint(), GetRightMostXPoint());
}

// Nothing is random here: the front of the list is the body that died first. Once taken out, the
// dawn clearing no longer finds it, so passing it to RecycleActor is up to the caller.
engine::GameObject* EnemyManager::RemoveAndGetRandomBeastToSkin() {
    if (deadActorsList.empty()) return nullptr;
    engine::GameObject* oldest = deadActorsList.front();
    deadActorsList.erase(deadActorsList.begin());
    return oldest;
}

void EnemyManager::OnEnemyEnteredSettlement(engine::GameObject& enemy) {
    // While the scene is taken down, bodies leave without anyone to tell.
    if (!isActiveAndEnabled() || Contains(attackingEnemies, &enemy)) return;
    attackingEnemies.push_back(&enemy);
    RaiseListUpdate();
}

// The enabled test comes first, so a disabled manager leaves the list untouched. An enemy that was
// not listed raises no update.
void EnemyManager::OnEnemyExitSettlement(engine::GameObject& enemy) {
    if (!isActiveAndEnabled() || !Remove(attackingEnemies, &enemy)) return;
    RaiseListUpdate();
}

void EnemyManager::OnActorDeath(engine::GameObject* dead) {
    if (dead == nullptr) return;
    Remove(liveActorsList, dead);
    // A death reported twice must not list the body twice, or it could be handed out for skinning
    // twice.
    if (!Contains(deadActorsList, dead)) deadActorsList.push_back(dead);
    if (Remove(attackingEnemies, dead)) RaiseListUpdate();
    if (liveActorsList.empty()) {
        if (BattleCueNotice* audio = Audio()) audio->BattleVictory();
    }
}

void EnemyManager::RecycleActor(engine::GameObject& dead) {
    const EnemyAI* brain = dead.GetComponent<EnemyAI>();
    // Its own kind: a monster left over from another night goes back where it belongs.
    const EnemyType kind = brain != nullptr ? brain->myType : spawnTonight;
    std::vector<engine::GameObject*>& stack = RecycledStack(kind);
    // Both removals come before the early return below; the dawn loop ends only because each call
    // takes its body out of the dead list.
    Remove(liveActorsList, &dead);
    Remove(deadActorsList, &dead);
    // A second entry on the stack would let two spawns share one object.
    if (Contains(stack, &dead)) {
        engine::Log::Warning("monster '", dead.name(), "' is already cleared");
        return;
    }
    // Must run before the move below, because the remains take their place from where the body
    // still lies.
    if (kind != EnemyType::Tribe) mRemains.Leave(scene(), dead.transform().position(), remainsTemplate);
    dead.transform().SetPosition(SpawnPosition());
    dead.SetActive(false);
    stack.push_back(&dead);
    RaiseListUpdate();
}

// Passes the address of the member list itself, so listeners get an empty list, not null, when
// nobody attacks.
void EnemyManager::RaiseListUpdate() { OnEnemiesListUpdate.Raise(&attackingEnemies); }

engine::GameObject* EnemyManager::GetPlayerPosition() {
    GameController* controller = GameController::GetInstance();
    return controller != nullptr ? controller->GetPlayerPosition() : nullptr;
}

void EnemyManager::ShowMessage(MessageNames type) {
    if (MessageNotice* messages = MessageNotice::Find("EnemyManager")) messages->ShowMessage(type);
}

// The shared static list gives the returned reference something that outlives the call.
const std::vector<AI*>& EnemyManager::GetAllWorkers() const {
    static const std::vector<AI*> none;
    return none;
}

float EnemyManager::GetLeftMostXPoint() const { return leftEdge != nullptr ? leftEdge->transform().position().x : 0.0f; }

float EnemyManager::GetRightMostXPoint() const {
    return spawnPoint != nullptr ? spawnPoint->transform().position().x : 0.0f;
}

engine::Vector3 EnemyManager::SpawnPosition() const {
    return spawnPoint != nullptr ? spawnPoint->transform().position() : engine::Vector3{};
}

// GetRecycled and TemplateOf repeat this mapping and must stay in step with it. A kind without its
// own case falls to the wolf entry in all three.
std::vector<engine::GameObject*>& EnemyManager::RecycledStack(EnemyType kind) {
    switch (kind) {
        case EnemyType::Chupacabra: return recycledChupacabraStack;
        case EnemyType::Spider: return recycledSpiderStack;
        case EnemyType::Tribe: return recycledTribeStack;
        default: return recycledWolfStack;
    }
}

const std::vector<engine::GameObject*>& EnemyManager::GetRecycled(EnemyType kind) const {
    switch (kind) {
        case EnemyType::Chupacabra: return recycledChupacabraStack;
        case EnemyType::Spider: return recycledSpiderStack;
        case EnemyType::Tribe: return recycledTribeStack;
        default: return recycledWolfStack;
    }
}

const SpawnTemplate& EnemyManager::TemplateOf(EnemyType kind) const {
    switch (kind) {
        case EnemyType::Chupacabra: return chupacabra;
        case EnemyType::Spider: return spider;
        case EnemyType::Tribe: return tribalWarrior;
        default: return wolf;
    }
}

// Without a scene value the lookup runs again on each call and may find nothing, so callers test
// the result.
BattleCueNotice* EnemyManager::Audio() const { return mBattleAudio != nullptr ? mBattleAudio : BattleCueNotice::Find("EnemyManager"); }

}  // namespace game
