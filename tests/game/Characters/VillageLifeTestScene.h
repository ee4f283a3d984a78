#pragma once
// The actors' small village with its people brought to life: a player
// character beside the fire under a real game controller, the worker
// population and the monster manager with their real templates, points and
// remains, and the receivers they report to (battle cues, trade, the games
// service, the game-over screen). The bodies' fighting numbers are the tests'
// own (see Tune), so balance changes do not move the numbers tested here.
//
//   x:  -20 left edge    -5 Shelter    0 Hearthglow    1 player
//        15 monster spawn    20 wanderer spawn, right edge

#include <string>
#include <vector>

#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "game/Audio/BattleAudio.h"
#include "game/Characters/ActorTestScene.h"
#include "game/Characters/Character.h"
#include "game/Characters/EnemyAI.h"
#include "game/Characters/EnemyManager.h"
#include "game/Characters/PlayerStateManager.h"
#include "game/Characters/WorkerManager.h"
#include "game/Scenes/MonsterTemplates.h"
#include "game/Scenes/PlayerTemplate.h"
#include "game/Scenes/RemainsTemplate.h"
#include "game/Scenes/ShipTemplate.h"
#include "game/Scenes/VillagerTemplate.h"
#include "game/UI/Village/GameUI.h"
#include "game/World/GameController.h"
#include "game/World/TradeManager.h"

namespace villagetest {

using game::CharacterState;
using game::EnemyType;

// A body's fighting numbers.
struct Body {
    int health = 100;
    int armor = 0;
    int minDamage = 10;
    int maxDamage = 11;  // never drawn: damage is always minDamage
    float attack = 0.3f;
    float recovery = 0.5f;
    float hitRecovery = 0.2f;
    float walk = 3.0f;
};

inline void Tune(game::Character& body, const Body& numbers) {
    body.mMaxHealth = numbers.health;
    body.armor = numbers.armor;
    body.minBaseDamage = numbers.minDamage;
    body.maxBaseDamage = numbers.maxDamage;
    body.attackDuration = numbers.attack;
    body.attackRecovery = numbers.recovery;
    body.damangeRecovery = numbers.hitRecovery;
    body.walkSpeed = numbers.walk;
    body.runSpeed = 2.0f * numbers.walk;
    body.ResetHealth();
}

class VillageLifeTest : public actortest::ActorTest {
protected:
    static constexpr float kLeftEdge = -20.0f;
    static constexpr float kMonsterSpawn = 15.0f;
    static constexpr float kWandererSpawn = 20.0f;

    VillageLifeTest() {
        engine::GameObject& left = Point("LeftEdge", kLeftEdge);
        engine::GameObject& right = Point("RightEdge", kWandererSpawn);
        controller = &Add<game::GameController>("GameController");
        player = &game::CreatePlayer(scene(), {1.0f, 0.0f, 0.0f});
        Tune(*player->playerCharacter, {.health = 150, .minDamage = 20, .maxDamage = 21, .walk = 2.0f});
        controller->mPlayer = player;
        controller->leftEdge = &left;
        controller->rightEdge = &right;
        manager.player = &player->gameObject();

        workers->villagerTemplate = [](engine::Scene& into, engine::Vector3 at) -> engine::GameObject& {
            return game::CreateVillager(into, at).gameObject();
        };
        workers->remainsTemplate = game::CreateVillagerRemains;
        workers->shipTemplate = game::CreateShip;
        workers->spawnPoint = &right;
        workers->leftEdge = &left;
        workers->shipSpawnPoint = &Point("ShipSpawnPoint", 0.0f);
        workers->shipDestinationPoint = &Point("ShipDestinationPoint", 30.0f);

        for (EnemyType kind : game::AllMembers<EnemyType>()) {
            game::SpawnTemplate monster = [this, kind](engine::Scene& into, engine::Vector3 at) -> engine::GameObject& {
                game::EnemyAI& brain = game::CreateMonster(into, kind, at);
                Tune(*brain.gameObject().GetComponent<game::Character>(), monsterBody);
                return brain.gameObject();
            };
            switch (kind) {
                case EnemyType::Wolf: enemies->wolf = monster; break;
                case EnemyType::Chupacabra: enemies->chupacabra = monster; break;
                case EnemyType::Spider: enemies->spider = monster; break;
                case EnemyType::Tribe: enemies->tribalWarrior = monster; break;
            }
        }
        enemies->remainsTemplate = game::CreateMonsterRemains;
        enemies->spawnPoint = &Point("MonsterSpawnPoint", kMonsterSpawn);
        enemies->leftEdge = &left;
        battle = &Add<game::BattleAudio>("BattleAudio");
        enemies->mBattleAudio = battle;
        trade = &Add<game::TradeManager>("TradeManager");
        gameUI = &Add<game::GameUI>("GameUI");
        Frames(1);  // the controller spawns the player character, the population starts
    }
    ~VillageLifeTest() override { engine::Time::SetTimeScale(1.0f); }

    engine::GameObject& Point(const char* name, float x) {
        engine::GameObject& point = scene().CreateObject(name);
        point.transform().localPosition = {x, 0.0f, 0.0f};
        return point;
    }

    // A monster of that kind spawned by the manager at x (its spawn point
    // unless given), walking to the fire.
    game::EnemyAI& Monster(EnemyType kind, float x = kMonsterSpawn) {
        const game::SpawnTemplate* from = &enemies->wolf;
        if (kind == EnemyType::Chupacabra) from = &enemies->chupacabra;
        if (kind == EnemyType::Spider) from = &enemies->spider;
        if (kind == EnemyType::Tribe) from = &enemies->tribalWarrior;
        engine::GameObject& object = (*from)(scene(), {x, 0.0f, 0.0f});
        game::EnemyAI& brain = *object.GetComponent<game::EnemyAI>();
        brain.OnSpawn(enemies, game::Hunger::WellFed, false, kLeftEdge, kMonsterSpawn);
        return brain;
    }

    void PhaseChange(game::DayPhase phase) {
        clock->currentPhase = phase;
        game::DayNightController::OnDayPhaseChange.Raise(phase);
    }

    // The messages taken for display or waiting for it, in order.
    std::vector<game::MessageNames> Told() const {
        std::vector<game::MessageNames> told = messages->shownMessages;
        told.insert(told.end(), messages->messageQueue.begin(), messages->messageQueue.end());
        return told;
    }

    Body monsterBody{.health = 40, .armor = 2, .minDamage = 8, .maxDamage = 9};
    game::GameController* controller = nullptr;
    game::PlayerStateManager* player = nullptr;
    game::BattleAudio* battle = nullptr;
    game::TradeManager* trade = nullptr;
    game::GameUI* gameUI = nullptr;
};

}  // namespace villagetest
