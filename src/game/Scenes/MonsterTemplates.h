#pragma once
// The monsters' spawn templates, one per kind (wolf, chupacabra, spider,
// tribal warrior), and the tuning of the night's waves, all from
// assets/scenes/monsters.json (read once). A monster is built like every
// actor (see ActorTemplateParts) with EnemyAI as its brain and one more child:
//
//   <Kind>        ... EnemyAI
//     Root/Eye    the glowing eye, shown while the monster lives
//
// The template names the object after its kind ("Wolf", "Spider", ...).

#include "engine/Core/Math.h"
#include "game/Characters/SpawnTemplate.h"
#include "game/Core/DayPhase.h"
#include "game/Core/EnemyType.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class EnemyAI;

// When the waves come and how fast one monster follows another.
struct WaveTuning {
    float minSpawnDelay = 1.0f;
    float maxSpawnDelay = 1.5f;
    DayPhase startSpawning = DayPhase::Night;
    DayPhase stopSpawning = DayPhase::Dawn;
};

EnemyAI& CreateMonster(engine::Scene& scene, EnemyType kind, engine::Vector3 position,
                       engine::GameObject* parent = nullptr);
// The template of one kind, as the monster manager holds it.
SpawnTemplate MonsterTemplate(EnemyType kind);
const WaveTuning& MonsterWaveTuning();

}  // namespace game
