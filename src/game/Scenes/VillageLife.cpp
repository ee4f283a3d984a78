/*
 * Peoples a world scene with the player, the flock and the managers that run workers, strangers
 * and monsters. AttachVillageLife settles the markers first, because the managers receive raw
 * pointers to them, then creates the player, reads the population tuning and copies it out
 * together with the template functions. Managers and markers already in the scene are reused,
 * while the player and the flock are created on each call, so a second call on one scene would add
 * another of both. The markers have to outlive the managers that point to them.
 */
#include "game/Scenes/VillageLife.h"

#include <optional>
#include <string>

#include "engine/Core/Assets.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Audio/BattleAudio.h"
#include "game/Characters/AI.h"
#include "game/Characters/EnemyManager.h"
#include "game/Characters/FriendlyAIHealthHack.h"
#include "game/Characters/NPCManager.h"
#include "game/Characters/PlayerStateManager.h"
#include "game/Characters/SheepAI.h"
#include "game/Effects/ShowWhenBuilt.h"
#include "game/Characters/WorkerManager.h"
#include "game/Scenes/MonsterTemplates.h"
#include "game/Scenes/PlayerTemplate.h"
#include "game/Scenes/RemainsTemplate.h"
#include "game/Scenes/SheepTemplate.h"
#include "game/Scenes/ShipTemplate.h"
#include "game/Scenes/VillagerTemplate.h"
#include "game/World/GameController.h"
#include "game/Core/JsonReader.h"
#include "game/World/WorldLayout.h"

namespace game {
namespace {

constexpr const char* kPopulationAsset = "scenes/population.json";

// The initial values here are what the managers receive when the document is missing or is not a
// JSON object. LoadPopulation reads over them in place.
struct PopulationTuning {
    DayPhase startSpawning = DayPhase::Dawn;
    DayPhase stopSpawning = DayPhase::Dusk;
    std::string explorerLeavingOnShipSound;
    bool healthHackActiavted = false;
    std::string strangerArrivalSound;
    std::string strangerTakeFood;
    std::string strangerLeaveWithoutFood;
    // The pasture's flock: how many, how far each side of the Pasture they
    // roam, and their bleat.
    int sheep = 3;
    float sheepRoam = 2.3f;
    std::string bleet;
};

PopulationTuning LoadPopulation() {
    PopulationTuning tuning;
    const std::optional<nlohmann::json> document = engine::Assets::LoadJson(kPopulationAsset);
    if (!document || !document->is_object()) return tuning;  // reported by the loader; defaults serve
    JsonReader reader(*document, kPopulationAsset, JsonReader::Rules::Content);
    reader.Enum("startSpawning", tuning.startSpawning);
    reader.Enum("stopSpawning", tuning.stopSpawning);
    reader.String("explorerLeavingOnShipSound", tuning.explorerLeavingOnShipSound);
    // The key, this field and the field on FriendlyAIHealthHack share one spelling, so the data
    // file has to be changed along with any rename of the key.
    reader.Bool("healthHackActiavted", tuning.healthHackActiavted);
    reader.String("strangerArrivalSound", tuning.strangerArrivalSound);
    reader.String("strangerTakeFood", tuning.strangerTakeFood);
    reader.String("strangerLeaveWithoutFood", tuning.strangerLeaveWithoutFood);
    reader.Object("sheep", [&](JsonReader& sheep) {
        sheep.Int("count", tuning.sheep, 0);
        sheep.Float("roam", tuning.sheepRoam);
        sheep.String("bleet", tuning.bleet);
    });
    return tuning;
}

// The scene's one component of that kind, or a new one on its own object.
template <typename T>
T& FindOrAdd(engine::Scene& scene, const char* objectName) {
    // Returns in the first pass, so with several matches the first one found is used. When a type
    // is missing, a new object is created even if another already bears that name: two missing
    // managers asked for under "Population" end up on two objects.
    for (T* found : scene.FindObjectsOfType<T>(true)) return *found;
    return scene.CreateObject(objectName).AddComponent<T>();
}

// Looks a marker up by its path under "Points" and creates it only when absent. A marker that
// exists keeps its own position, and x and groundY are then ignored, so a hand-placed marker wins
// over the layout.
engine::GameObject& Point(engine::Scene& scene, const char* name, float x, float groundY) {
    if (engine::GameObject* marker = scene.Find(std::string("Points/") + name)) return *marker;
    engine::GameObject* points = scene.Find("Points");
    // The first missing marker creates the parent, and later calls find it.
    if (points == nullptr) points = &scene.CreateObject("Points");
    engine::GameObject& marker = scene.CreateObject(name, points);
    // This is relative to "Points", so x and groundY are world coordinates only while that parent
    // sits unmoved and unscaled at the origin.
    marker.transform().localPosition = {x, groundY, 0.0f};
    return marker;
}

// The sheep stand spread over the pasture and show while it stands.
void BuildFlock(engine::Scene& scene, const WorldLayout& layout, const PopulationTuning& tuning) {
    const float pasture = At(layout.buildingX, Building::Pasture);
    // The two ends bound the roaming and are handed to every sheep. Through Point, ends that
    // already exist stay where they are, while the starting places below still follow sheepRoam.
    engine::GameObject& left = Point(scene, "FlockLeftEnd", pasture - tuning.sheepRoam, layout.groundY);
    engine::GameObject& right = Point(scene, "FlockRightEnd", pasture + tuning.sheepRoam, layout.groundY);
    engine::GameObject& flock = scene.CreateObject("Flock");
    // The component sits on the flock's parent but is given the sheep one by one, so each new
    // sheep must also be pushed into its list.
    auto& show = flock.AddComponent<ShowWhenBuilt>();
    show.building = Building::Pasture;
    for (int i = 0; i < tuning.sheep; ++i) {
        // Runs from 0 to 1 across the flock. Three sheep with a roam of 2.3 get 0, 0.5 and 1,
        // which puts them at the pasture's x minus 2.3, at its middle and at plus 2.3. A lone
        // sheep takes 0.5, the middle, which also avoids dividing by zero. A count of zero leaves
        // the flock empty.
        const float spread = tuning.sheep > 1 ? static_cast<float>(i) / static_cast<float>(tuning.sheep - 1) : 0.5f;
        const float x = pasture - tuning.sheepRoam + 2.0f * tuning.sheepRoam * spread;
        SheepAI& sheep = CreateSheep(scene, {x, layout.groundY, 0.0f}, left, right, tuning.bleet, &flock);
        if (i % 2 == 1) sheep.transform().localScale.x = -1.0f;  // some graze facing the other way
        show.shown.push_back(&sheep.gameObject());
    }
}

}  // namespace

void AttachVillageLife(engine::Scene& scene, const WorldLayout& layout) {
    const float ground = layout.groundY;
    engine::GameObject& leftEdge = Point(scene, "LeftEdge", layout.leftEdge, ground);
    engine::GameObject& rightEdge = Point(scene, "RightEdge", layout.rightEdge, ground);
    engine::GameObject& wandererSpawn = Point(scene, "WandererSpawnPoint", layout.wandererSpawn, ground);
    engine::GameObject& monsterSpawn = Point(scene, "MonsterSpawnPoint", layout.monsterSpawn, ground);
    engine::GameObject& strangerSpawn = Point(scene, "StrangerSpawnPoint", layout.strangerSpawn, ground);
    engine::GameObject& shipSpawn = Point(scene, "ShipSpawnPoint", layout.shipSpawn, ground);
    engine::GameObject& shipDestination = Point(scene, "ShipDestinationPoint", layout.shipDestination, ground);

    // Measured from the Hearthglow, so the player's start moves along when the layout moves that
    // building.
    const float playerX = At(layout.buildingX, Building::Hearthglow) + PlayerStartOffset();
    GameController& controller = FindOrAdd<GameController>(scene, "GameController");
    controller.mPlayer = &CreatePlayer(scene, {playerX, ground, 0.0f});
    controller.leftEdge = &leftEdge;
    controller.rightEdge = &rightEdge;
    // Find gives null when the scene has no such object, and that null is passed on. The glow
    // therefore has to be in the scene before this call if the controller is to have it.
    controller.titanEyeGlow = scene.Find("TitanEyeGlow");

    const PopulationTuning population = LoadPopulation();
    WorkerManager& workers = FindOrAdd<WorkerManager>(scene, "Population");
    // The wrapper is needed because CreateVillager returns the AI rather than its object, and
    // because its default parent argument does not carry over when a function is stored.
    workers.villagerTemplate = [](engine::Scene& into, engine::Vector3 at) -> engine::GameObject& {
        return CreateVillager(into, at).gameObject();
    };
    workers.remainsTemplate = CreateVillagerRemains;
    workers.shipTemplate = CreateShip;
    workers.startSpawning = population.startSpawning;
    workers.stopSpawning = population.stopSpawning;
    workers.spawnPoint = &wandererSpawn;
    // Wanderers walk in from the Shelter's east end, as strangers do: from
    // the right edge (58) a newcomer who set out by day greeted the fire only
    // at dusk or night, past the Cave mouth where the waves come out.
    workers.arrivalPoint = &strangerSpawn;
    workers.leftEdge = &leftEdge;
    workers.shipSpawnPoint = &shipSpawn;
    workers.shipDestinationPoint = &shipDestination;
    workers.explorerLeavingOnShipSound = population.explorerLeavingOnShipSound;
    FindOrAdd<FriendlyAIHealthHack>(scene, "Population").healthHackActiavted = population.healthHackActiavted;

    NPCManager& visitors = FindOrAdd<NPCManager>(scene, "Population");
    // Strangers are built by the very same function as workers. The line has to come after the
    // workers' template is set, or it would copy whatever was there before.
    visitors.villagerTemplate = workers.villagerTemplate;
    visitors.spawnPoint = &strangerSpawn;
    visitors.leftEdge = &leftEdge;
    visitors.arrivalSound = population.strangerArrivalSound;
    visitors.takeFood = population.strangerTakeFood;
    visitors.leaveWithoutFood = population.strangerLeaveWithoutFood;
    BuildFlock(scene, layout, population);

    // The monsters' spawning phases come from the wave tuning, not from the population file,
    // although the workers' fields have the same names.
    const WaveTuning& waves = MonsterWaveTuning();
    EnemyManager& monsters = FindOrAdd<EnemyManager>(scene, "Population");
    monsters.wolf = MonsterTemplate(EnemyType::Wolf);
    monsters.chupacabra = MonsterTemplate(EnemyType::Chupacabra);
    monsters.spider = MonsterTemplate(EnemyType::Spider);
    monsters.tribalWarrior = MonsterTemplate(EnemyType::Tribe);
    monsters.remainsTemplate = CreateMonsterRemains;
    monsters.minSpawnDelay = waves.minSpawnDelay;
    monsters.maxSpawnDelay = waves.maxSpawnDelay;
    monsters.startSpawning = waves.startSpawning;
    monsters.stopSpawning = waves.stopSpawning;
    monsters.spawnPoint = &monsterSpawn;
    monsters.leftEdge = &leftEdge;
    monsters.mBattleAudio = &FindOrAdd<BattleAudio>(scene, "Population");
}

}  // namespace game
