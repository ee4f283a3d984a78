// The village's people at headless speed: the cost of one frame of a village
// with 40 workers at work while a wave of 15 monsters fights among them; the
// wall time of one whole 120-s game day at 1/60-s frames; and how a frame's
// cost grows with the number of actors (10, 40, 400), in a fight and with
// workers alone.
//
// Two villages are measured. "World" is the real "world" scene of a new game,
// reached as the game reaches it (boot, main menu, new game), with the
// interface and the art views of every actor. "Lean" holds only what this
// part of the game runs on: the strip's areas, settlement boxes, buildings
// and trees, the world rules' managers, and the people (LeanVillage below),
// so that the cost of the people themselves shows apart from their drawing.
//
// For the frame measurements the clock is held at Day, the villagers cannot
// be hurt and the monsters are made tough, so that the same fight goes on for
// the whole measurement.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameRuntime.h"
#include "engine/Core/Log.h"
#include "engine/Physics/TriggerBox2D.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "game/Characters/AI.h"
#include "game/Characters/Character.h"
#include "game/Characters/EnemyAI.h"
#include "game/Characters/EnemyManager.h"
#include "game/Characters/FriendlyAIHealthHack.h"
#include "game/Characters/WorkerManager.h"
#include "game/Scenes/MonsterTemplates.h"
#include "game/Scenes/VillageLife.h"
#include "game/World/BuildingClick.h"
#include "game/UI/Village/MessagesUI.h"
#include "game/World/BuildingsManager.h"
#include "game/World/DataTables.h"
#include "game/World/DayNightController.h"
#include "game/World/GameAreas.h"
#include "game/World/ItemsManager.h"
#include "game/World/JobManager.h"
#include "game/World/ResourceManager.h"
#include "game/World/SaveLoadUtility.h"
#include "game/Characters/SettlementTrigger.h"
#include "game/World/WorldLayout.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The day workers' jobs, taken in turn.
constexpr game::Job kJobs[] = {game::Job::WoodGatherer, game::Job::Farmer,    game::Job::IronMiner,
                               game::Job::CoalMiner,    game::Job::Herdsman, game::Job::WoodGatherer};

engine::GameObject& Marker(engine::Scene& scene, const std::string& name, float x, float y) {
    engine::GameObject& marker = scene.CreateObject(name);
    marker.transform().localPosition = {x, y, 0.0f};
    return marker;
}

// The village strip without its interface and views: areas with their
// settlement boxes, the buildings and trees, the rules and the people.
void LeanVillage(engine::Scene& scene) {
    game::SaveLoadUtility::Spawn(scene);
    const game::WorldLayout layout = game::WorldLayout::Load();
    auto& areas = scene.CreateObject("Areas").AddComponent<game::GameAreas>();
    for (game::GameArea area : game::AllMembers<game::GameArea>()) {
        const game::AreaLayout& data = game::At(layout.areas, area);
        game::At(areas.positions, area) = &Marker(scene, "Area", data.position, layout.groundY);
        engine::GameObject& box = Marker(scene, "SettlementTrigger", data.position, layout.groundY);
        box.AddComponent<engine::TriggerBox2D>(engine::Vector2{data.triggerWidth, data.triggerHeight},
                                               engine::Vector2{0.0f, data.triggerHeight * 0.5f});
        box.AddComponent<game::SettlementTrigger>();
        game::At(areas.triggers, area) = &box;
        game::At(areas.spatialIndex, area) = data.spatialIndex;
    }
    game::BuildingClick* shelter = nullptr;
    for (game::Building building : game::AllMembers<game::Building>()) {
        auto& click = Marker(scene, std::string(game::EnumName(building)), game::At(layout.buildingX, building),
                             layout.groundY)
                          .AddComponent<game::BuildingClick>();
        click.assignedBuilding = building;
        if (building == game::Building::Shelter) shelter = &click;
    }
    for (float x : layout.trees) Marker(scene, "Tree", x, layout.groundY).SetTag("Tree");
    scene.CreateObject("Messages").AddComponent<game::MessagesUI>();
    engine::GameObject& rules = scene.CreateObject("WorldRules");
    rules.AddComponent<game::DayNightController>().dayCycleLength = layout.clock.dayCycleLength;
    rules.AddComponent<game::ResourceManager>().shelterPos = shelter;
    rules.AddComponent<game::BuildingsManager>().BuildingsData = game::DataTables::LoadBuildings();
    rules.AddComponent<game::ItemsManager>().ItemsData = game::DataTables::LoadItems();
    rules.AddComponent<game::JobManager>().mJobData = game::DataTables::LoadJobs();
    game::AttachVillageLife(scene, layout);
}

class Village {
public:
    explicit Village(const char* sceneName = "world") {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        directory = std::filesystem::temp_directory_path() / "hearthglow-village-life-bench";
        std::filesystem::remove_all(directory);
        app::RuntimeOptions options;
        options.headless = true;
        options.seedGiven = true;
        options.seed = 7;
        options.dataDir = directory;
        runtime = std::make_unique<app::GameRuntime>(options);
        runtime->engine().scenes().Register("LeanWorld", LeanVillage);
        while (SceneName() != "MainMenu") runtime->Step(kFrame);
        for (int i = 0; i < 3; ++i) runtime->Step(kFrame);  // the menu reads the slots
        game::SaveLoadUtility::GetInstance()->CreateNewSave(false, game::SaveSlots::SaveSlot1);
        runtime->engine().scenes().LoadScene(sceneName);
        for (int i = 0; i < 3; ++i) runtime->Step(kFrame);  // the first dawn
    }
    ~Village() {
        runtime.reset();
        std::filesystem::remove_all(directory);
    }

    std::string SceneName() {
        engine::Scene* scene = runtime->engine().scenes().active();
        return scene != nullptr ? scene->name() : std::string{};
    }
    engine::Scene& scene() { return *runtime->engine().scenes().active(); }

    // Day workers spread over the settled land, as a save would bring them back.
    void AddWorkers(int count) {
        game::WorkerManager& workers = *game::WorkerManager::GetInstance();
        for (int i = 0; i < count; ++i) {
            game::WorkerData data;
            data.mName = "Worker" + std::to_string(i);
            data.mJob = kJobs[static_cast<std::size_t>(i) % std::size(kJobs)];
            data.mTrait = game::Traits::Honest;
            data.xPos = -25.0f + 50.0f * static_cast<float>(i % 50) / 50.0f;
            workers.SpawnLoadedWorker(data);
        }
    }
    // Monsters among the workers, each heading for the fire and fighting
    // whoever it touches on the way.
    void AddMonsters(int count, int health) {
        game::EnemyManager& monsters = *game::EnemyManager::GetInstance();
        for (int i = 0; i < count; ++i) {
            const auto kind = i % 5 == 4 ? game::EnemyType::Chupacabra : game::EnemyType::Wolf;
            const float x = -20.0f + 40.0f * static_cast<float>(i % 40) / 40.0f;
            game::EnemyAI& monster = game::CreateMonster(scene(), kind, {x, 0.0f, 0.0f});
            monster.gameObject().GetComponent<game::Character>()->mMaxHealth = health;
            monster.OnSpawn(&monsters, game::Hunger::WellFed, false, monsters.GetLeftMostXPoint(),
                            monsters.GetRightMostXPoint());
        }
    }
    // The same working day and the same fight for as long as the measurement runs.
    void HoldTheDay() {
        game::DayNightController* clock = game::DayNightController::GetInstance();
        clock->currentPhase = game::DayPhase::Day;
        clock->SetEnabled(false);
        game::DayNightController::OnDayPhaseChange.Raise(game::DayPhase::Day);
        game::FriendlyAIHealthHack::GetInstance()->healthHackActiavted = true;
    }
    void Step() { runtime->Step(kFrame); }

    std::filesystem::path directory;
    std::unique_ptr<app::GameRuntime> runtime;
};

const char* SceneOf(const benchmark::State& state) { return state.range(1) == 0 ? "LeanWorld" : "world"; }

// Actors in the village: four workers to every monster.
void BM_VillageFrame(benchmark::State& state) {
    const int actors = static_cast<int>(state.range(0));
    Village village(SceneOf(state));
    village.AddWorkers(actors - actors / 5);
    village.HoldTheDay();
    village.AddMonsters(actors / 5, 1'000'000);
    for (int i = 0; i < 120; ++i) village.Step();  // the fight is on
    for (auto _ : state) village.Step();
    state.SetComplexityN(actors);
    state.SetLabel(SceneOf(state));
}
BENCHMARK(BM_VillageFrame)
    ->ArgsProduct({{10, 40, 400}, {0}})
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_VillageFrame)
    ->ArgsProduct({{10, 40, 400}, {1}})
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// Workers alone, no fight: what each villager costs by itself, apart from
// the contacts of a crowd (a monster touches more villagers the denser the
// strip, so a fight's cost grows with both counts at once).
void BM_WorkersFrame(benchmark::State& state) {
    const int workers = static_cast<int>(state.range(0));
    Village village(SceneOf(state));
    village.AddWorkers(workers);
    village.HoldTheDay();
    for (int i = 0; i < 120; ++i) village.Step();
    for (auto _ : state) village.Step();
    state.SetComplexityN(workers);
    state.SetLabel(SceneOf(state));
}
BENCHMARK(BM_WorkersFrame)
    ->ArgsProduct({{10, 40, 400}, {1}})
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// The headline case: 40 workers at work and a wave of 15 monsters fighting.
void BM_FortyWorkersAndAWaveOfFifteen(benchmark::State& state) {
    Village village(SceneOf(state));
    village.AddWorkers(40);
    village.HoldTheDay();
    village.AddMonsters(15, 1'000'000);
    for (int i = 0; i < 120; ++i) village.Step();
    for (auto _ : state) village.Step();
    state.SetLabel(SceneOf(state));
}
BENCHMARK(BM_FortyWorkersAndAWaveOfFifteen)->Args({0, 0})->Args({0, 1})->Unit(benchmark::kMicrosecond);

// One whole game day (7,200 frames of 1/60 s) of a village of 40 workers, its
// clock running: work, dusk, the night's wave, sleep, dawn and its save.
void BM_OneGameDay(benchmark::State& state) {
    Village village(SceneOf(state));
    village.AddWorkers(40);
    for (auto _ : state) {
        for (int frame = 0; frame < 7200; ++frame) village.Step();
    }
    state.SetLabel(SceneOf(state));
}
BENCHMARK(BM_OneGameDay)->Args({0, 0})->Args({0, 1})->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
