// What an expedition costs: one frame of the "dungeon" scene (a party of six,
// the leader and five from the village, in a room of chupacabras, with the
// interface) in the off-screen software renderer at 1280x720 and 2400x1080,
// after the party has walked in; and entering the dungeon: the slot stored,
// the scene built and set up, then its first frame, which rasterizes every
// picture in view. Compare with village_render_bench's busiest frame.
//
//   dungeon_render_bench --benchmark_repetitions=5

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "RenderBenchLoops.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Engine.h"
#include "engine/Render/Renderer.h"
#include "engine/Storage/PreferenceStore.h"
#include "game/Dungeon/DungeonManager.h"
#include "game/Localization/LocalizationController.h"
#include "game/Scenes/DungeonScene.h"
#include "game/World/SaveLoadUtility.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

game::WorkerData Member(const std::string& name, game::Job job) {
    game::WorkerData worker;
    worker.mName = name;
    worker.mJob = job;
    return worker;
}

// A slot with four warriors and an alchemist, listed for the expedition.
class Expedition {
public:
    Expedition() {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        mDir = std::filesystem::temp_directory_path() / ("hearthglow-dungeon-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mDir);
        mStore = std::make_unique<engine::PreferenceStore>(mDir / "preferences.json");
        mEngine.scenes().Register("Boot", [](engine::Scene& scene) {
            game::LocalizationController::Spawn(scene);
            game::SaveLoadUtility::Spawn(scene);
        });
        mEngine.scenes().Register("dungeon", game::BuildDungeonScene);
        mEngine.scenes().LoadSceneNow("Boot");
        game::SaveLoadUtility& saves = *game::SaveLoadUtility::GetInstance();
        saves.CreateNewSave(false, game::SaveSlots::SaveSlot1);
        game::SaveData& slot = *saves.GetCurrentSaveSlot();
        for (const char* name : {"Aru", "Bex", "Dov", "Eli"}) slot.workerSaveData.push_back(Member(name, game::Job::Warrior));
        slot.workerSaveData.push_back(Member("Cai", game::Job::Alchemist));
        for (const game::WorkerData& w : slot.workerSaveData) {
            (w.mJob == game::Job::Warrior ? slot.dungeonWarriorData : slot.dungeonAlchemistData).push_back(w);
        }
    }
    ~Expedition() {
        mEngine.scenes().LoadSceneNow("Boot");
        std::filesystem::remove_all(mDir);
    }

    // What leaving the village and opening the dungeon does: the slot is
    // stored, the scene built and set up on its first frame.
    void Enter() {
        game::SaveLoadUtility::GetInstance()->SaveCurrentSlot();
        mEngine.scenes().LoadSceneNow("dungeon");
        game::DungeonManager::GetInstance()->authoredSequence = {game::RoomType::HardEnemy, game::RoomType::Boss,
                                                                 game::RoomType::StoneScript};
        mEngine.Frame(kFrame);
        mEngine.Frame(kFrame);
    }
    std::size_t Monsters() const { return game::DungeonManager::GetInstance()->attackingEnemies.size(); }
    engine::Engine& engine() { return mEngine; }

private:
    std::filesystem::path mDir;
    std::unique_ptr<engine::PreferenceStore> mStore;
    engine::Engine mEngine;
};

void BM_DungeonFrame(benchmark::State& state) {
    const engine::PixelSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    engine::Random::Seed(5);
    Expedition expedition;
    expedition.Enter();
    auto renderer = engine::Renderer::CreateOffscreen(size);
    // The party walks in and closes on the monsters (two and a half
    // seconds): every picture and pose in view is rasterized once.
    bench::WarmUp(expedition.engine(), *renderer, 150, [&] { expedition.engine().Frame(kFrame); });
    bench::TimeDrawing(state, expedition.engine(), *renderer, [&] { expedition.engine().Frame(kFrame); });
    state.counters["monsters"] = static_cast<double>(expedition.Monsters());
}
BENCHMARK(BM_DungeonFrame)
    ->ArgNames({"w", "h"})
    ->Args({1280, 720})
    ->Args({2400, 1080})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Entering: nothing cached (the SVG documents are parsed again and the
// renderer is new).
void BM_EnterDungeon(benchmark::State& state) {
    bench::TimeEntering<Expedition>(state);
}
BENCHMARK(BM_EnterDungeon)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
