// Headless speed: how many seconds of game time the console runs per second
// of wall time (the "x_real_time" counter), for a new village (the player
// character alone) and a full one (40 workers), over whole game days of
// 1/60-s frames, the clock running: work, dusk, the night's wave, sleep,
// dawn and its save. Each frame is what the console's `frames` runs.
//
// The day with visitors is the full village on a day when a stranger walks
// in, the sheep graze in the pasture and an explorer sails; beside it the
// same village with its Pasture and Shipyard on a day without visitors, so
// that what the visitors themselves cost shows apart from the work the
// buildings give (herdsmen without a pasture stand idle).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameRuntime.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "game/Characters/WorkerManager.h"
#include "game/World/SaveData.h"
#include "game/World/SaveLoadUtility.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerDay = 7200;  // a 120-s day
constexpr game::Job kJobs[] = {game::Job::WoodGatherer, game::Job::Farmer,    game::Job::IronMiner,
                               game::Job::CoalMiner,    game::Job::Herdsman, game::Job::WoodGatherer};

struct Village {
    int workers = 0;
    bool built = false;     // the Pasture (its sheep, its herdsmen at work) and the Shipyard stand
    bool visitors = false;  // and it is a stranger's day, and an explorer has a ship to sail
};

class HeadlessGame {
public:
    explicit HeadlessGame(const Village& village) {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        mDirectory = std::filesystem::temp_directory_path() / "hearthglow-headless-speed-bench";
        std::filesystem::remove_all(mDirectory);
        app::RuntimeOptions options;
        options.headless = true;
        options.seedGiven = true;
        options.seed = 7;
        options.dataDir = mDirectory;
        mRuntime = std::make_unique<app::GameRuntime>(options);
        while (SceneName() != "MainMenu") Step();
        for (int i = 0; i < 3; ++i) Step();  // the menu reads the slots
        game::SaveLoadUtility::GetInstance()->CreateNewSave(false, game::SaveSlots::SaveSlot1);
        game::SaveData& slot = *game::SaveLoadUtility::CurrentSaveSlot();
        // The cart stranger comes on day 2; a quiet village starts past it.
        slot.gameDays = village.visitors ? 1 : 3;
        if (village.built || village.visitors) {
            game::At(slot.isBuilt, game::Building::Pasture) = true;
            game::At(slot.isBuilt, game::Building::Shipyard) = true;
        }
        if (village.visitors) game::At(slot.itemQuantity, game::Item::WoodenShip) = 1;
        mRuntime->engine().scenes().LoadScene("world");
        for (int i = 0; i < 3; ++i) Step();  // the first dawn
        game::WorkerManager& people = *game::WorkerManager::GetInstance();
        for (int i = 0; i < village.workers; ++i) {
            game::WorkerData data;
            data.mName = "Worker" + std::to_string(i);
            data.mJob = kJobs[static_cast<std::size_t>(i) % std::size(kJobs)];
            if (village.visitors && i == 0) data.mJob = game::Job::Exploerer;
            data.mTrait = game::Traits::Honest;
            data.xPos = -25.0f + 50.0f * static_cast<float>(i % 50) / 50.0f;
            people.SpawnLoadedWorker(data);
        }
    }
    ~HeadlessGame() {
        mRuntime.reset();
        std::filesystem::remove_all(mDirectory);
    }
    void Step() { mRuntime->Step(kFrame); }

private:
    std::string SceneName() {
        engine::Scene* scene = mRuntime->engine().scenes().active();
        return scene != nullptr ? scene->name() : std::string{};
    }
    std::filesystem::path mDirectory;
    std::unique_ptr<app::GameRuntime> mRuntime;
};

void RunDays(benchmark::State& state, const Village& village) {
    HeadlessGame game(village);
    for (auto _ : state) {
        for (int frame = 0; frame < kFramesPerDay; ++frame) game.Step();
    }
    state.counters["x_real_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFramesPerDay * kFrame, benchmark::Counter::kIsRate);
}

void BM_EmptyVillageDay(benchmark::State& state) { RunDays(state, {0, false, false}); }
void BM_FullVillageDay(benchmark::State& state) { RunDays(state, {40, false, false}); }
void BM_FullVillageDayWithPasture(benchmark::State& state) { RunDays(state, {40, true, false}); }
void BM_FullVillageDayWithVisitors(benchmark::State& state) { RunDays(state, {40, true, true}); }

// Three days each: the visitors' run covers the stranger's day and the
// explorer's trip out and back.
BENCHMARK(BM_EmptyVillageDay)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_FullVillageDay)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_FullVillageDayWithPasture)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_FullVillageDayWithVisitors)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
