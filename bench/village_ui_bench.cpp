// The village interface's cost when the stock changes, which forty busy
// workers make happen many times a second: the HUD frame's own refresh (the
// build-tab rule, the five tab labels and the resource bar) and, in the real
// village, everything that listens to the stock (HUD, bar and panels) with
// the layout rebuild that follows. Drawing is not included.
//
// The floating texts are detached: without frames passing they would never
// finish and be reused, and the benchmark would measure a growing crowd.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/Core/Log.h"
#include "engine/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/PreferenceStore.h"
#include "engine/UI/Canvas.h"
#include "game/Localization/LocalizationController.h"
#include "game/Scenes/WorldScene.h"
#include "game/UI/Village/HudUI.h"
#include "game/UI/Village/ResourceUI.h"
#include "game/World/ResourceManager.h"
#include "game/World/SaveLoadUtility.h"

namespace {

struct Village {
    Village() {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        directory = std::filesystem::temp_directory_path() / "hearthglow-village-ui-bench";
        std::filesystem::remove_all(directory);
        store = std::make_unique<engine::PreferenceStore>(directory / "preferences.json");
        runtime = std::make_unique<engine::Engine>();
        engine::Canvas::SetScreenMetrics({{1920, 1080}, 0.0f, {}});
        runtime->scenes().Register("Boot", [](engine::Scene&) {});
        runtime->scenes().Register("world", game::BuildWorldScene);
        runtime->scenes().LoadSceneNow("Boot");
        engine::Scene& boot = *runtime->scenes().active();
        game::LocalizationController::Spawn(boot).SetCurrentLanguage(game::Languages::English);
        game::SaveLoadUtility::Spawn(boot).CreateNewSave(false, game::SaveSlots::SaveSlot1);
        runtime->scenes().LoadSceneNow("world");
        for (int frame = 0; frame < 3; ++frame) runtime->Frame(1.0f / 60.0f);
        resources = game::ResourceManager::GetInstance();
        resources->floatingText = nullptr;
        // Several resources on the bar, as in a village a few days old.
        for (game::Resource r : {game::Resource::Wood, game::Resource::Food, game::Resource::Iron, game::Resource::Coal,
                                 game::Resource::Skin, game::Resource::Leather}) {
            resources->AddResource(r, 25, {});
        }
        hud = game::HudUI::GetInstance();
        for (game::ResourceUI* found : runtime->scenes().active()->FindObjectsOfType<game::ResourceUI>()) bar = found;
        engine::Canvas::RebuildAllLayouts();
    }
    ~Village() {
        runtime.reset();
        store.reset();
        engine::Canvas::ClearScreenMetrics();
        std::filesystem::remove_all(directory);
    }

    // Changes the stock by one wood, up and down in turn.
    void ChangeStock() {
        if ((++changes & 1) != 0) {
            resources->AddResource(game::Resource::Wood, 1, {});
        } else {
            resources->RemoveResource(game::Resource::Wood, 1, {});
        }
    }

    std::filesystem::path directory;
    std::unique_ptr<engine::PreferenceStore> store;
    std::unique_ptr<engine::Engine> runtime;
    game::ResourceManager* resources = nullptr;
    game::HudUI* hud = nullptr;
    game::ResourceUI* bar = nullptr;
    long changes = 0;
};

Village& TheVillage() {
    static Village village;
    return village;
}

// The HUD frame alone: what HudUI and the resource bar do for one change.
void BM_HudFrameRefreshAfterStockChange(benchmark::State& state) {
    Village& village = TheVillage();
    if (village.hud == nullptr || village.bar == nullptr) {
        state.SkipWithError("the village has no HUD");
        return;
    }
    for (auto _ : state) {
        village.hud->CheckForBuildUIUnlock();
        village.hud->updateText();
        village.bar->UpdateResourceUI();
        engine::Canvas::RebuildAllLayouts();
    }
}
BENCHMARK(BM_HudFrameRefreshAfterStockChange)->Unit(benchmark::kMicrosecond);

// One real stock change: every listener of the village (HUD, bar, task,
// build, crafting and workers panels) and the layout rebuild.
void BM_WholeInterfaceAfterStockChange(benchmark::State& state) {
    Village& village = TheVillage();
    for (auto _ : state) {
        village.ChangeStock();
        engine::Canvas::RebuildAllLayouts();
    }
}
BENCHMARK(BM_WholeInterfaceAfterStockChange)->Unit(benchmark::kMicrosecond);

}  // namespace
