// The village panels' cost when the stock changes, which forty working
// villagers make it do several times a second: every panel redraws itself
// completely on each change. Measured in the real village scene of a game
// well under way (all areas open, the workshops built, every task offered),
// so that the build, crafting and task panels show most of their entries:
//
//   BM_PanelsRefresh       the task, build and crafting panels' refreshes
//   BM_StockChangeRefresh  one stock-change notification, as the stock
//                          raises it: every subscriber of the scene (the
//                          HUD frame and resource bar included) refreshes
//
// The layout and drawing that follow at the next frame are not counted:
// they happen once a frame whatever the number of changes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/Core/Log.h"
#include "engine/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/PreferenceStore.h"
#include "game/Localization/LocalizationController.h"
#include "game/Scenes/WorldScene.h"
#include "engine/Scene/GameObject.h"
#include "game/UI/Village/BuildButton.h"
#include "game/UI/Village/BuildUI.h"
#include "game/UI/Village/ItemButton.h"
#include "game/UI/Village/ItemUI.h"
#include "game/UI/Village/TaskButton.h"
#include "game/UI/Village/TasksUI.h"
#include "game/World/ResourceManager.h"
#include "game/World/SaveLoadUtility.h"

namespace {

using game::At;
using game::Building;

class Village {
public:
    Village() {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        mDirectory = std::filesystem::temp_directory_path() / "hearthglow-village-panels-bench";
        std::filesystem::remove_all(mDirectory);
        mStore = std::make_unique<engine::PreferenceStore>(mDirectory / "preferences.json");
        mEngine = std::make_unique<engine::Engine>();
        mEngine->scenes().Register("world", game::BuildWorldScene);
        mEngine->scenes().Register("Bench", [](engine::Scene&) {});
        mEngine->scenes().LoadSceneNow("Bench");
        engine::Scene& start = *mEngine->scenes().active();
        game::LocalizationController::Spawn(start);
        game::SaveLoadUtility& saves = game::SaveLoadUtility::Spawn(start);
        saves.CreateNewSave(false, game::SaveSlots::SaveSlot1);
        slot = saves.GetCurrentSaveSlot();
        for (game::GameArea area : game::AllMembers<game::GameArea>()) At(slot->capturedAreas, area) = true;
        for (Building building : {Building::Hearthglow, Building::Farm, Building::Pasture, Building::Tannery,
                                  Building::Workshop, Building::Forge, Building::Steelworks, Building::Shipyard}) {
            At(slot->isBuilt, building) = true;
        }
        for (game::Tasks task : game::AllMembers<game::Tasks>()) At(slot->taskButtonAvailable, task) = true;
        for (game::Resource resource : game::AllMembers<game::Resource>()) At(slot->resourceQuantity, resource) = 12;
        mEngine->scenes().LoadSceneNow("world");
        for (int frame = 0; frame < 180; ++frame) mEngine->Frame(1.0f / 60.0f);
    }
    ~Village() {
        mEngine.reset();
        mStore.reset();
        std::filesystem::remove_all(mDirectory);
    }

    // A change of stock that moves some entries across their costs, so the
    // texts and colours change as they do in play.
    void ChangeStock() {
        mWood = mWood == 12 ? 30 : 12;
        At(slot->resourceQuantity, game::Resource::Wood) = mWood;
    }

    game::SaveData* slot = nullptr;

private:
    std::filesystem::path mDirectory;
    std::unique_ptr<engine::PreferenceStore> mStore;
    std::unique_ptr<engine::Engine> mEngine;
    int mWood = 12;
};

void BM_PanelsRefresh(benchmark::State& state) {
    Village village;
    game::TasksUI* tasks = game::TasksUI::GetInstance();
    game::BuildUI* build = game::BuildUI::GetInstance();
    game::ItemUI* crafting = game::ItemUI::GetInstance();
    if (tasks == nullptr || build == nullptr || crafting == nullptr) {
        state.SkipWithError("the village scene has no panels");
        return;
    }
    for (auto _ : state) {
        village.ChangeStock();
        tasks->OnUpdateResources();
        build->UpdateBuildUI();
        crafting->UpdateCraftUI();
    }
    const auto shown = [](const auto& entries) {
        return static_cast<double>(std::count_if(entries.begin(), entries.end(), [](const auto* entry) {
            return entry != nullptr && entry->gameObject().activeSelf();
        }));
    };
    state.counters["tasks"] = shown(tasks->taskButtons);
    state.counters["buildings"] = shown(build->BuildButtons);
    state.counters["items"] = shown(crafting->CraftButtons);
}
BENCHMARK(BM_PanelsRefresh)->Unit(benchmark::kMicrosecond);

void BM_StockChangeRefresh(benchmark::State& state) {
    Village village;
    for (auto _ : state) {
        village.ChangeStock();
        game::ResourceManager::OnUpdateResource.Raise();
    }
    state.counters["subscribers"] = static_cast<double>(game::ResourceManager::OnUpdateResource.SubscriberCount());
}
BENCHMARK(BM_StockChangeRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
