#pragma once
// A village for the workers tab's tests: the world rules with the game's own
// job and item tables, a fresh game, the worker population with real
// villagers, and the tab built on a 1920 x 1080 canvas and opened. Tests
// press the tab's controls by their console paths, as a player's taps reach
// them, and read what the screens show.

#include <optional>
#include <string>
#include <vector>

#include "engine/Input/Input.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIInspector.h"
#include "engine/UI/UIText.h"
#include "game/Characters/AI.h"
#include "game/Characters/WorkerManager.h"
#include "game/Scenes/VillagerTemplate.h"
#include "game/UI/Village/WorkerUI.h"
#include "game/UI/Village/WorkersPanel.h"
#include "game/World/BuildingsManager.h"
#include "game/World/DataTables.h"
#include "game/World/DayNightController.h"
#include "game/World/ItemsManager.h"
#include "game/World/JobManager.h"
#include "game/World/ResourceManager.h"
#include "game/World/WorldTestSupport.h"

namespace workerstest {

using game::Item;
using game::ItemSlot;
using game::Job;
using States = game::WorkerUI::workerUIStates;

class WorkersTabTest : public worldtest::WorldTest {
protected:
    WorkersTabTest() {
        engine::Canvas::SetScreenMetrics({{1920, 1080}, 0.0f, {}});
        AddReceivers();
        slot = &NewGame();
        clock = &Add<game::DayNightController>("Clock");
        clock->currentPhase = game::DayPhase::Day;
        clock->SetEnabled(false);
        stock = &Add<game::ResourceManager>("Resources");
        buildings = &Add<game::BuildingsManager>("Buildings");
        buildings->BuildingsData = game::DataTables::LoadBuildings();
        items = &Add<game::ItemsManager>("Items");
        items->ItemsData = game::DataTables::LoadItems();
        jobs = &Add<game::JobManager>("Jobs");
        jobs->mJobData = game::DataTables::LoadJobs();
        workers->villagerTemplate = [](engine::Scene& into, engine::Vector3 at) -> engine::GameObject& {
            return game::CreateVillager(into, at).gameObject();
        };
        Built(game::Building::Hearthglow);
        engine::Canvas& canvas = engine::UIBuilder::CreateCanvas(scene(), "Hud");
        panel = &game::BuildWorkersPanel(canvas.gameObject());
        Frames(1);
        panel->Show();
        Frames(1);
    }
    // The villagers go with the scene, before the managers they report to.
    ~WorkersTabTest() override {
        mEngine.scenes().LoadSceneNow("Test");
        engine::Canvas::ClearScreenMetrics();
    }

    void Built(game::Building building) { game::At(slot->isBuilt, building) = true; }

    // A worker joins the village with this job and these items in their slots.
    game::AI& Worker(Job job, const std::string& name, std::vector<Item> held = {}) {
        game::WorkerData data;
        data.mName = name;
        data.mJob = job;
        for (Item item : held) {
            const ItemSlot where = items->GetSlot(item);
            game::At(data.hasSlotItems, where) = true;
            game::At(data.slotItems, where) = item;
        }
        workers->SpawnLoadedWorker(data);
        game::WorkerManager::OnWorkerListUpdate.Raise();
        return *workers->workersList.back();
    }

    // A tap on the one shown control whose path ends so, as the console's press does.
    void Press(const std::string& path) {
        const std::string error = EngineTest::Press(path);
        ASSERT_TRUE(error.empty()) << path << ": " << error;
    }

    // The shown control whose path ends so, or nullptr.
    static std::optional<engine::UIControlInfo> Control(const std::string& path) {
        for (engine::UIControlInfo& control : engine::UIInspector::ListControls()) {
            if (engine::UIInspector::PathEndsWith(control.path, path)) return control;
        }
        return std::nullopt;
    }
    static bool Shown(const std::string& path) { return Control(path).has_value(); }
    static bool Pressable(const std::string& path) {
        const std::optional<engine::UIControlInfo> control = Control(path);
        return control && control->interactable;
    }
    // The labels of a control as displayed, one per line.
    static std::string Text(const std::string& path) {
        const std::optional<engine::UIControlInfo> control = Control(path);
        return control ? control->text : std::string("<not shown>");
    }

    static bool Marked(const game::AI& worker) { return worker.selectionIndicator->activeSelf(); }
    static game::ItemSlot SlotOf(Item item) { return game::ItemsManager::GetInstance()->GetSlot(item); }

    game::SaveData* slot = nullptr;
    game::DayNightController* clock = nullptr;
    game::ResourceManager* stock = nullptr;
    game::BuildingsManager* buildings = nullptr;
    game::ItemsManager* items = nullptr;
    game::JobManager* jobs = nullptr;
    game::WorkerUI* panel = nullptr;
};

}  // namespace workerstest
