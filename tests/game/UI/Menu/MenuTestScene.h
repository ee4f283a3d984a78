#pragma once
// The real main menu in a running engine: a preference store in a fresh
// temporary directory (the language fixed to English), the run's persistent
// objects as the boot scene makes them (the language tables and the save
// slots), a 1920 x 1080 screen, and the "MainMenu" scene built by the game's
// own builder. "startCutscene" and "world" are stand-ins that only record
// that they were loaded. Presses go through the event system like taps.

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/EngineTestSupport.h"
#include "engine/Input/Input.h"
#include "engine/Storage/PreferenceStore.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/UIInspector.h"
#include "game/Localization/LocalizationController.h"
#include "game/Scenes/MainMenuScene.h"
#include "game/UI/Menu/MainMenu.h"
#include "game/World/SaveData.h"
#include "game/World/SaveDocument.h"
#include "game/World/SaveLoadUtility.h"

namespace menutest {

inline constexpr const char* kPlayedAt = "2024/05/06 07:08:09";

class MenuTest : public enginetest::EngineTest {
protected:
    MenuTest() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        mDir = std::filesystem::temp_directory_path() /
               ("hearthglow-menu-" + std::to_string(::getpid()) + "-" + std::string(test->test_suite_name()) + "-" + test->name());
        std::filesystem::remove_all(mDir);
        mStore = std::make_unique<engine::PreferenceStore>(mDir / "preferences.json");
        mStore->SetInt(game::LocalizationController::kLanguagePreference, static_cast<int>(game::Languages::English));
        engine::Canvas::SetScreenMetrics({{1920, 1080}, 0.0f, {}});
        game::LocalizationController::Spawn(scene());
        game::SaveLoadUtility::Spawn(scene());
        mEngine.scenes().Register("MainMenu", game::BuildMainMenuScene);
        mEngine.scenes().Register("startCutscene", [](engine::Scene&) {});
        mEngine.scenes().Register("world", [](engine::Scene&) {});
    }
    ~MenuTest() override {
        engine::Input::Reset();
        engine::Canvas::ClearScreenMetrics();
        std::filesystem::remove_all(mDir);
    }

    // Stores a slot as the village's dawn would.
    void StoreGame(game::SaveSlots slot, int gameDays, bool hardcore) {
        game::SaveData data = game::SaveData::NewSlot(hardcore, kPlayedAt);
        data.gameDays = gameDays;
        mStore->SetString(game::SaveLoadUtility::StoreKey(slot), game::SaveDocument::Serialize(data));
    }
    void StoreText(game::SaveSlots slot, const std::string& text) {
        mStore->SetString(game::SaveLoadUtility::StoreKey(slot), text);
    }

    // Opens the menu and lets its first screen settle.
    game::MainMenu& OpenMenu() {
        mEngine.scenes().LoadSceneNow("MainMenu");
        Frames(2);
        game::MainMenu* menu = game::MainMenu::GetInstance();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    // The slot screen, after its transition and the gamepad's half-second block.
    void OpenSlots() {
        Press("Start");
        Frames(40);
    }

    // A tap on the one shown control whose path ends so, as a player makes it.
    void Press(const std::string& suffix) {
        const std::uint64_t clicks = engine::EventSystem::clickCount();
        const std::string error = EngineTest::Press(suffix);
        ASSERT_TRUE(error.empty()) << error;
        ASSERT_EQ(engine::EventSystem::clickCount(), clicks + 1) << "the press on " << suffix << " did not arrive";
    }
    // A gamepad or keyboard button: down in one frame, up in the next.
    void Button(const std::string& name) {
        engine::Input::ButtonDown(name);
        Frames(1);
        engine::Input::ButtonUp(name);
        Frames(1);
    }

    // The shown control whose path ends so, as the console lists it.
    static std::optional<engine::UIControlInfo> Shown(const std::string& suffix) {
        for (const engine::UIControlInfo& control : engine::UIInspector::ListControls()) {
            if (engine::UIInspector::PathEndsWith(control.path, suffix)) return control;
        }
        return std::nullopt;
    }
    std::string ActiveScene() { return mEngine.scenes().active()->name(); }

    engine::PreferenceStore& store() { return *mStore; }
    game::SaveLoadUtility& saves() { return *game::SaveLoadUtility::GetInstance(); }

private:
    std::filesystem::path mDir;
    std::unique_ptr<engine::PreferenceStore> mStore;
};

}  // namespace menutest
