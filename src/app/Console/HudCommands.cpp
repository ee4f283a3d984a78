#include "app/Console/ConsoleCommands.h"
#include "app/Console/CommandRegistry.h"
#include "engine/Scene/GameObject.h"
#include "game/UI/Village/GameUI.h"
#include "game/UI/Village/HudUI.h"

// The village HUD frame in the snapshot: which tabs are unlocked and carry a
// badge, which one is open, and which of the village's screens shows. The
// HUD's controls themselves (Tabs/<tab>, Pause, Resume, QuitYes...) are
// pressed through `press`, by their object names.

namespace app {
namespace {

nlohmann::ordered_json TabsState() {
    const game::HudUI* hud = game::HudUI::GetInstance();
    if (hud == nullptr) return nullptr;
    nlohmann::ordered_json tabs = nlohmann::ordered_json::object();
    for (game::BottomUIState state : game::AllMembers<game::BottomUIState>()) {
        tabs[std::string(game::EnumName(state))] = {{"unlocked", hud->GetIsBottomStateUnlocked(state)},
                                                    {"badge", hud->IsTabNotificationShown(state)}};
    }
    return tabs;
}

nlohmann::ordered_json OpenTab() {
    const game::HudUI* hud = game::HudUI::GetInstance();
    if (hud == nullptr) return nullptr;
    return std::string(game::EnumName(hud->GetCurrentState()));
}

bool Shown(const engine::GameObject* screen) { return screen != nullptr && screen->activeSelf(); }

// The screen in front: "gameOver", "quit", "pause" or "hud".
nlohmann::ordered_json VillageScreen() {
    const game::GameUI* screens = game::GameUI::GetInstance();
    if (screens == nullptr) return nullptr;
    if (Shown(screens->gameOver)) return "gameOver";
    if (Shown(screens->quitConfirm)) return "quit";
    if (Shown(screens->pauseMenu)) return "pause";
    return "hud";
}

}  // namespace

void RegisterHudCommands(CommandRegistry& registry) {
    registry.SetStateField("tabs", TabsState);
    registry.SetStateField("openTab", OpenTab);
    registry.SetStateField("villageScreen", VillageScreen);
}

}  // namespace app
