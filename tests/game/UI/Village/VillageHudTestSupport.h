#pragma once
// The real village, loaded headless on a 1920 x 1080 screen in English, for
// the HUD frame's tests: a new game in SaveSlot1 enters "world" and runs its
// first frames (the first dawn stores the slot). Controls are pressed as a
// person would, by a tap on their centre (down in one frame, up in the next).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/UIInspector.h"
#include "game/Localization/LocalizationController.h"
#include "game/Scenes/WorldScene.h"
#include "game/UI/Village/GameUI.h"
#include "game/UI/Village/HudUI.h"
#include "game/World/ResourceManager.h"
#include "game/World/SaveLoadUtility.h"
#include "game/World/WorldTestSupport.h"

namespace hudtest {

inline constexpr float kFrame = enginetest::kFrame;

class VillageHudTest : public worldtest::WorldTest {
protected:
    VillageHudTest() {
        engine::Canvas::SetScreenMetrics({{1920, 1080}, 0.0f, {}});
        game::LocalizationController::Spawn(scene()).SetCurrentLanguage(game::Languages::English);
        mEngine.scenes().Register("world", game::BuildWorldScene);
        mEngine.scenes().Register("MainMenu", [](engine::Scene&) {});
    }
    ~VillageHudTest() override { engine::Canvas::ClearScreenMetrics(); }

    void EnterVillage(bool hardcore = false) {
        saves().CreateNewSave(hardcore, game::SaveSlots::SaveSlot1);
        LoadVillage();
    }
    void LoadVillage() {
        mEngine.scenes().LoadScene("world");
        Frames(3);
        hud = game::HudUI::GetInstance();
        screens = game::GameUI::GetInstance();
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(screens, nullptr);
    }

    // Runs frames until the condition holds; the seconds it took, or -1.
    double RunUntil(const std::function<bool()>& condition, double maxSeconds) {
        const double start = engine::Time::unscaledTime();
        while (engine::Time::unscaledTime() - start < maxSeconds) {
            if (condition()) return engine::Time::unscaledTime() - start;
            Frames(1);
        }
        return condition() ? engine::Time::unscaledTime() - start : -1.0;
    }

    bool TabShown(game::BottomUIState tab) const { return game::At(hud->BottomMenuOptions, tab)->activeSelf(); }
    bool TabSaved(game::BottomUIState tab) const {
        return game::At(game::SaveLoadUtility::CurrentSaveSlot()->isUIOptionUnlocked, tab);
    }
    static int Stock(game::Resource resource) {
        return game::ResourceManager::GetInstance()->GetResourceQuantity(resource);
    }
    static void Give(game::Resource resource, int quantity) {
        game::ResourceManager::GetInstance()->AddResource(resource, quantity, {});
    }

    game::HudUI* hud = nullptr;
    game::GameUI* screens = nullptr;
};

}  // namespace hudtest
