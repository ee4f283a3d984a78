#pragma once
// The real "dungeon" scene for the expedition tests, entered with a slot the
// test fills: the village's workers (warriors, alchemists and others) and the
// expedition lists as the ExploreRuins task leaves them. The village and the
// main menu are empty stand-ins, so a return home is seen as their load.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/AI.h"
#include "game/Characters/PlayerStateManager.h"
#include "game/Dungeon/DungeonHud.h"
#include "game/Dungeon/DungeonInventory.h"
#include "game/Dungeon/DungeonManager.h"
#include "game/Scenes/DungeonScene.h"
#include "game/UI/Village/MessagesUI.h"
#include "game/World/SaveDocument.h"
#include "game/World/WorldTestSupport.h"

namespace dungeontest {

using game::Job;
using game::RoomType;

inline game::WorkerData Worker(const std::string& name, Job job) {
    game::WorkerData worker;
    worker.mName = name;
    worker.mJob = job;
    return worker;
}

class DungeonTest : public worldtest::WorldTest {
protected:
    DungeonTest() {
        engine::Random::Seed(11);
        engine::Time::SetTimeScale(1.0f);
        mEngine.scenes().Register("dungeon", game::BuildDungeonScene);
        mEngine.scenes().Register("world", [](engine::Scene&) {});
        mEngine.scenes().Register("MainMenu", [](engine::Scene&) {});
    }
    ~DungeonTest() override { engine::Time::SetTimeScale(1.0f); }

    // A slot with these workers, listed for the expedition as the village
    // lists them (warriors, then alchemists), and stored.
    game::SaveData& Slot(const std::vector<game::WorkerData>& workers, bool hardcore = false) {
        saves().CreateNewSave(hardcore, game::SaveSlots::SaveSlot1);
        game::SaveData& slot = *saves().GetCurrentSaveSlot();
        slot.workerSaveData = workers;
        for (const game::WorkerData& w : workers) {
            if (w.mJob == Job::Warrior) slot.dungeonWarriorData.push_back(w);
            if (w.mJob == Job::Alchemist) slot.dungeonAlchemistData.push_back(w);
        }
        saves().SaveCurrentSlot();
        return slot;
    }

    // Opens the dungeon with these rooms and walks the party into room 0.
    void Enter(std::vector<RoomType> rooms) {
        mEngine.scenes().LoadSceneNow("dungeon");
        manager = game::DungeonManager::GetInstance();
        ASSERT_NE(manager, nullptr);
        manager->authoredSequence = std::move(rooms);
        hud = game::DungeonHud::GetInstance();
        loot = game::DungeonInventory::GetInstance();
        messages = game::MessagesUI::GetInstance();
        ASSERT_TRUE(RunUntil([&] { return Arrived(); }, 20.0)) << "the party reaches room 0";
    }

    bool Arrived() const {
        if (!manager->IsSetUp()) return false;
        for (game::DungeonTasks task : game::AllMembers<game::DungeonTasks>()) {
            if (hud->IsButtonShown(task)) return true;
        }
        return false;
    }

    // Runs frames until the condition holds or that many seconds of unscaled time pass.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double end = engine::Time::unscaledTime() + seconds;
        while (engine::Time::unscaledTime() < end) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    void RunFor(double seconds) {
        RunUntil([] { return false; }, seconds);
    }

    game::AI* Member(const std::string& name) const {
        for (game::AI* ai : manager->warriorsList) {
            if (ai->mName == name) return ai;
        }
        return nullptr;
    }
    // Every message the party was told, shown or still waiting.
    std::vector<game::MessageNames> Told() const {
        std::vector<game::MessageNames> all = messages->shownMessages;
        all.insert(all.end(), messages->messageQueue.begin(), messages->messageQueue.end());
        return all;
    }
    bool WasTold(game::MessageNames m) const {
        const std::vector<game::MessageNames> all = Told();
        return std::find(all.begin(), all.end(), m) != all.end();
    }
    // The slot as the store holds it now.
    game::SaveData Stored() {
        return *game::SaveDocument::Parse(store().GetString("SaveSlot1"), "SaveSlot1");
    }
    std::string SceneName() { return mEngine.scenes().active()->name(); }

    // Presses Attack for the player until the room's monsters are gone.
    bool FightUntilCleared(double seconds) {
        return RunUntil([&] {
            if (manager->attackingEnemies.empty()) return true;
            if (hud->IsButtonShown(game::DungeonTasks::Attack) &&
                At(hud->taskButtons, game::DungeonTasks::Attack)->IsInteractable()) {
                hud->OnTaskButtonClicked(game::DungeonTasks::Attack);
            }
            return false;
        }, seconds);
    }

    game::DungeonManager* manager = nullptr;
    game::DungeonHud* hud = nullptr;
    game::DungeonInventory* loot = nullptr;
    game::MessagesUI* messages = nullptr;
};

}  // namespace dungeontest
