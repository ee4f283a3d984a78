/*
 * Gives panel tests a ready scene to derive from: the constructor wires the managers, clock,
 * controller and player first, then the canvas, HUD and three panels, and runs one frame. Tests
 * change the world through the helpers, which raise the matching event where one is needed, and
 * read the result back from buttons, labels and bars. Everything is reached through shared
 * pointers, so a derived fixture can add another panel to the same canvas and HUD once this
 * constructor has run.
 */
#pragma once
// The village panels built by their real builders on a 1920 x 1080 canvas,
// hosted by a HUD that switches them with its tabs, over the world rules'
// managers of a new game with the game's own buildings and items data. The
// player character is a bare brain whose state the tests set, the clock
// keeps the phase a test sets, and the language is English.

#include <gtest/gtest.h>

#include <string>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIText.h"
#include "game/Actions/ActionFactory.h"
#include "game/Characters/AI.h"
#include "game/Characters/EnemyManager.h"
#include "game/Characters/NPCManager.h"
#include "game/Characters/PlayerStateManager.h"
#include "game/Characters/WorkerManager.h"
#include "game/Localization/LocalizationController.h"
#include "game/UI/Village/BuildUI.h"
#include "game/UI/Village/HudUI.h"
#include "game/UI/Village/ItemUI.h"
#include "game/UI/Village/TasksUI.h"
#include "game/UI/Village/VillagePanels.h"
#include "game/World/BuildingsManager.h"
#include "game/World/DataTables.h"
#include "game/World/DayNightController.h"
#include "game/World/GameAreas.h"
#include "game/World/GameController.h"
#include "game/World/ItemsManager.h"
#include "game/World/ResourceManager.h"
#include "game/World/WorldLayout.h"
#include "game/World/WorldTestSupport.h"

namespace paneltest {

inline constexpr float kFrame = enginetest::kFrame;

class PanelTest : public worldtest::WorldTest {
protected:
    PanelTest() {
        // These metrics are static and would outlive the test, so they are set before the canvas
        // is created and the destructor clears them.
        engine::Canvas::SetScreenMetrics({{1920, 1080}, 0.0f, {}});
        // Kept by address, so what a test writes to the slot changes the new game's own save data.
        slot = &NewGame();
        words = &Add<game::LocalizationController>("Localization");
        words->SetCurrentLanguage(game::Languages::English);
        resources = &Add<game::ResourceManager>("Resources");
        resources->Sprite = game::WorldLayout::Load().resourceIcons;
        areas = &Add<game::GameAreas>("Areas");
        buildings = &Add<game::BuildingsManager>("Buildings");
        buildings->BuildingsData = game::DataTables::LoadBuildings();
        items = &Add<game::ItemsManager>("Items");
        items->ItemsData = game::DataTables::LoadItems();
        workers = &Add<game::WorkerManager>("Workers");
        enemies = &Add<game::EnemyManager>("Enemies");
        strangers = &Add<game::NPCManager>("Strangers");
        // A clock that keeps the phase a test sets.
        engine::GameObject& clockObject = scene().CreateObject("Clock");
        // Switched off before the component is added, so no frame update moves the phase on.
        clockObject.SetActive(false);
        clock = &clockObject.AddComponent<game::DayNightController>();
        clock->currentPhase = game::DayPhase::Day;
        controller = &Add<game::GameController>("GameController");
        // A brain without a body: it takes states, and its actions do nothing.
        player = &Add<game::PlayerStateManager>("Player", game::ActionFactory::CreatePlayerActions());
        controller->mPlayer = player;

        engine::Canvas& canvas = engine::UIBuilder::CreateCanvas(scene(), "Canvas");
        hud = &canvas.gameObject().AddComponent<game::HudUI>();
        engine::RectTransform& area = engine::UIBuilder::CreateElement(canvas.gameObject(), "Panels");
        area.Place({0.5f, 1.0f}, {0.0f, -120.0f}, {1800.0f, 300.0f});
        tasks = &game::BuildTaskPanel(area.gameObject());
        build = &game::BuildBuildPanel(area.gameObject());
        crafting = &game::BuildCraftingPanel(area.gameObject());
        // The HUD switches panels through this table; a fixture that builds a panel for another
        // tab must enter it here too.
        game::At(hud->UIStates, game::BottomUIState::Tasks) = &tasks->gameObject();
        game::At(hud->UIStates, game::BottomUIState::Build) = &build->gameObject();
        game::At(hud->UIStates, game::BottomUIState::Crafting) = &crafting->gameObject();
        Frames(1);
    }
    ~PanelTest() override { engine::Canvas::ClearScreenMetrics(); }

    // Brings the store to an exact amount by moving only the difference: from 9 to 10 adds 1, from
    // 40 to 3 removes 37. An equal amount makes neither call.
    void Stock(game::Resource resource, int quantity) {
        const int have = resources->GetResourceQuantity(resource);
        if (quantity > have) resources->AddResource(resource, quantity - have, {});
        if (quantity < have) resources->RemoveResource(resource, have - quantity, {});
    }
    void Phase(game::DayPhase phase) {
        // Stored before the event is raised, so a listener that reads the clock finds the same
        // phase it was passed.
        clock->currentPhase = phase;
        game::DayNightController::OnDayPhaseChange.Raise(phase);
    }
    void Open(game::BottomUIState tab) { hud->ChangeBottomUIState(tab); }

    // A worker of that job, counted by the worker manager (it does nothing itself).
    void AddWorker(game::Job job) {
        engine::GameObject& object = scene().CreateObject("Worker");
        object.SetActive(false);
        auto& ai = object.AddComponent<game::AI>(game::ActionFactory::CreateWorkerActions());
        ai.myType = job;
        // The job is set and the worker listed before the event, so a listener that counts workers
        // by job includes this one.
        workers->workersList.push_back(&ai);
        game::WorkerManager::OnWorkerListUpdate.Raise();
    }

    // The entry must carry a Button on its own object.
    static engine::Button& ButtonOf(engine::Component& entry) { return *entry.gameObject().GetComponent<engine::Button>(); }
    // Parents count too, so an entry whose own flag is on still reads as hidden while its tab is
    // closed.
    static bool Shown(const engine::Component& entry) { return entry.gameObject().activeInHierarchy(); }
    // Only the bar's own flag counts, so a closed tab does not by itself hide it; a missing bar
    // reads as not shown.
    static bool BarShown(const engine::Slider* bar) { return bar != nullptr && bar->gameObject().activeSelf(); }
    // The entry must have a child named Label that carries a UIText.
    static std::string Title(engine::Component& entry) {
        return entry.gameObject().Find("Label")->GetComponent<engine::UIText>()->text();
    }

    // Borrowed pointers, filled by the constructor and never deleted here.
    game::SaveData* slot = nullptr;
    game::LocalizationController* words = nullptr;
    game::ResourceManager* resources = nullptr;
    game::GameAreas* areas = nullptr;
    game::BuildingsManager* buildings = nullptr;
    game::ItemsManager* items = nullptr;
    game::WorkerManager* workers = nullptr;
    game::EnemyManager* enemies = nullptr;
    game::NPCManager* strangers = nullptr;
    game::DayNightController* clock = nullptr;
    game::GameController* controller = nullptr;
    game::PlayerStateManager* player = nullptr;
    game::HudUI* hud = nullptr;
    game::TasksUI* tasks = nullptr;
    game::BuildUI* build = nullptr;
    game::ItemUI* crafting = nullptr;
};

}  // namespace paneltest
