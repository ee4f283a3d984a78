// The save slots' cost at a dawn and at the main menu: serializing one slot
// that holds 40 workers and 20 cities and writing it atomically through the
// preference store (temporary file, flush to disk, rename), and reading all
// three such slots back with LoadAllSlots.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/PreferenceStore.h"
#include "game/World/SaveDocument.h"
#include "game/World/SaveLoadUtility.h"

namespace {

// Every value comes from the loop index, so each call builds the same slot and timings stay
// comparable between runs. Worker 17, for example, gets job index 17 % 15 = 2, trait index 17 % 6
// = 5, hat 1 and position (-6.71, 0.2).
game::SaveData BigSlot() {
    game::SaveData slot = game::SaveData::NewSlot(false, "2024/05/06 07:08:09");
    slot.gameDays = 37;
    for (int i = 0; i < 40; ++i) {
        game::WorkerData worker;
        worker.mName = "Worker" + std::to_string(i);
        worker.mJob = game::MemberAt<game::Job>(static_cast<std::size_t>(i % 15));
        worker.mHunger = game::Hunger::LittleHungry;
        worker.mEnergy = game::Energy::Tired;
        worker.mTrait = game::MemberAt<game::Traits>(static_cast<std::size_t>(i % 6));
        // The row of workers runs from x = -30 for the first to about 23.43 for the fortieth, so
        // the positions are mostly fractions with several digits to write.
        worker.xPos = -30.0f + 1.37f * static_cast<float>(i);
        worker.yPos = 0.1f * static_cast<float>(i % 3);
        // Whether a hand holds something and what it holds are stored apart, so both are set.
        game::At(worker.hasSlotItems, game::ItemSlot::RightHand) = true;
        game::At(worker.slotItems, game::ItemSlot::RightHand) = game::Item::IronAxe;
        worker.mHatIndex = i % 4;
        slot.workerSaveData.push_back(worker);
    }
    for (int i = 0; i < 20; ++i) {
        slot.discoveredCities.push_back({"Azopore" + std::to_string(i), game::Resource::Food, 10, game::Resource::Gems, 3});
    }
    return slot;
}

// Gives one benchmark its own store and engine in a temporary folder. The scene has to be loaded
// before Spawn, which places the save utility in the active scene; saves is therefore a borrowed
// pointer that is good only while the engine lives.
struct Fixture {
    Fixture() {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        directory = std::filesystem::temp_directory_path() / "hearthglow-world-save-bench";
        // Clears what an interrupted run may have left, before the store opens its file there.
        std::filesystem::remove_all(directory);
        store = std::make_unique<engine::PreferenceStore>(directory / "preferences.json");
        engineRuntime = std::make_unique<engine::Engine>();
        engineRuntime->scenes().Register("Bench", [](engine::Scene&) {});
        engineRuntime->scenes().LoadSceneNow("Bench");
        saves = &game::SaveLoadUtility::Spawn(*engineRuntime->scenes().active());
    }
    ~Fixture() {
        // The engine goes first, then the store, and only then the folder. Leaving the two
        // pointers to their own destructors would delete the folder while both still exist.
        engineRuntime.reset();
        store.reset();
        std::filesystem::remove_all(directory);
    }

    std::filesystem::path directory;
    std::unique_ptr<engine::PreferenceStore> store;
    std::unique_ptr<engine::Engine> engineRuntime;
    game::SaveLoadUtility* saves = nullptr;
};

void BM_SaveCurrentSlot(benchmark::State& state) {
    Fixture fixture;
    // The new save makes slot 1 the current one, and its content is then replaced by the large
    // slot. All this happens before the timed loop.
    fixture.saves->CreateNewSave(false, game::SaveSlots::SaveSlot1);
    *fixture.saves->GetCurrentSaveSlot() = BigSlot();
    for (auto _ : state) fixture.saves->SaveCurrentSlot();
    // Read back from the store after the loop, so the counter shows the length of the text really
    // saved.
    state.counters["bytes"] = static_cast<double>(fixture.store->GetString("SaveSlot1").size());
}
BENCHMARK(BM_SaveCurrentSlot)->Unit(benchmark::kMillisecond);

// The same slot turned into its stored text alone, without the write.
void BM_SerializeSlot(benchmark::State& state) {
    // Built once outside the loop, so only Serialize is timed.
    const game::SaveData slot = BigSlot();
    for (auto _ : state) benchmark::DoNotOptimize(game::SaveDocument::Serialize(slot));
}
BENCHMARK(BM_SerializeSlot)->Unit(benchmark::kMillisecond);

void BM_LoadAllSlots(benchmark::State& state) {
    Fixture fixture;
    const std::string text = game::SaveDocument::Serialize(BigSlot());
    // The same text goes straight into the store under each slot's key, so every slot has a full
    // document to parse.
    for (game::SaveSlots slot : game::AllMembers<game::SaveSlots>()) {
        fixture.store->SetString(game::SaveLoadUtility::StoreKey(slot), text);
    }
    for (auto _ : state) {
        fixture.saves->LoadAllSlots();
        benchmark::DoNotOptimize(fixture.saves->GetSaveSlot(game::SaveSlots::SaveSlot3));
    }
}
BENCHMARK(BM_LoadAllSlots)->Unit(benchmark::kMillisecond);

}  // namespace
