#pragma once
// A running engine with the world rules' own surroundings: a preference store
// in a fresh temporary directory, the save slots manager, a fixed clock for
// lastPlayed, and the receivers that the rules notify (messages, tasks,
// crafting panel, music, games service, worker and monster managers), so
// that tests can read what the rules told them.

#include <utility>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/EngineTestSupport.h"
#include "engine/Services/Analytics.h"
#include "engine/Storage/PreferenceStore.h"
#include "game/Audio/WorldMusic.h"
#include "game/Characters/EnemyManager.h"
#include "game/Characters/WorkerManager.h"
#include "game/Services/GameCenter.h"
#include "game/UI/Village/BuildUI.h"
#include "game/UI/Village/ItemUI.h"
#include "game/UI/Village/MessagesUI.h"
#include "game/UI/Village/TasksUI.h"
#include "game/World/SaveLoadUtility.h"

namespace worldtest {

inline constexpr const char* kFixedTime = "2024/05/06 07:08:09";

class WorldTest : public enginetest::EngineTest {
protected:
    WorldTest() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        mDir = std::filesystem::temp_directory_path() /
               ("hearthglow-world-" + std::to_string(::getpid()) + "-" + std::string(test->test_suite_name()) + "-" + test->name());
        std::filesystem::remove_all(mDir);
        mStore = std::make_unique<engine::PreferenceStore>(mDir / "preferences.json");
        game::SaveLoadUtility::SetLocalTimeSource([] { return std::string(kFixedTime); });
        engine::Analytics::Drain();
        mSaves = &game::SaveLoadUtility::Spawn(scene());
    }
    ~WorldTest() override {
        game::SaveLoadUtility::SetLocalTimeSource(nullptr);
        std::filesystem::remove_all(mDir);
    }

    game::SaveLoadUtility& saves() { return *mSaves; }
    engine::PreferenceStore& store() { return *mStore; }

    // A new normal game in SaveSlot1, made current.
    game::SaveData& NewGame() {
        mSaves->CreateNewSave(false, game::SaveSlots::SaveSlot1);
        return *mSaves->GetCurrentSaveSlot();
    }

    template <typename T, typename... Args>
    T& Add(const std::string& name, Args&&... args) {
        return scene().CreateObject(name).AddComponent<T>(std::forward<Args>(args)...);
    }

    // The receivers of the rules' one-way notifications.
    void AddReceivers() {
        messages = &Add<game::MessagesUI>("MessagesUI");
        tasks = &Add<game::TasksUI>("TasksUI");
        buildPanel = &Add<game::BuildUI>("BuildUI");
        craftingPanel = &Add<game::ItemUI>("ItemUI");
        music = &Add<game::WorldMusic>("WorldMusic");
        games = &Add<game::GameCenter>("GameCenter");
        workers = &Add<game::WorkerManager>("WorkerManager");
        enemies = &Add<game::EnemyManager>("EnemyManager");
    }

    // The analytics events of that name sent since the last call.
    static std::vector<nlohmann::json> Events(const std::string& name) {
        std::vector<nlohmann::json> found;
        for (nlohmann::json& event : engine::Analytics::Drain()) {
            if (event["event"] == name) found.push_back(event["parameters"]);
        }
        return found;
    }

    game::MessagesUI* messages = nullptr;
    game::TasksUI* tasks = nullptr;
    game::BuildUI* buildPanel = nullptr;
    game::ItemUI* craftingPanel = nullptr;
    game::WorldMusic* music = nullptr;
    game::GameCenter* games = nullptr;
    game::WorkerManager* workers = nullptr;
    game::EnemyManager* enemies = nullptr;

private:
    std::filesystem::path mDir;
    std::unique_ptr<engine::PreferenceStore> mStore;
    game::SaveLoadUtility* mSaves = nullptr;
};

}  // namespace worldtest
