#include <string>

#include "app/Console/Console.h"
#include "app/Console/ConsoleCommands.h"
#include "engine/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "game/FinalBattle/TempleGate.h"
#include "game/FinalBattle/VictoryUI.h"
#include "game/Core/GameServiceIds.h"
#include "game/Services/LocalGamesService.h"
#include "game/Core/GameArea.h"
#include "game/World/SaveLoadUtility.h"

// The long goal: in the snapshot the titan's upgrade levels as the slot
// holds them and whether it has risen (the game has gone on to its rising
// or to the final battle), the temple gate (open in the village, the Temple
// area captured in the slot) and the victory screen (the page shown and the
// last score); the command `victory` shows the victory screen of the scene
// as winning the battle does ({"cmd":"victory"}), and its pages are pressed
// with `press` ("ShowScores", "MainMenu"); the snapshot's achievements
// and leaderboard are the games service's earned identifiers and best scores.

namespace app {
namespace {

bool TitanRaised() {
    const engine::Scene* scene = engine::Engine::Get().scenes().active();
    return scene != nullptr && (scene->name() == "GodsRiseCutscene" || scene->name() == "bossFight");
}

nlohmann::ordered_json TitanState() {
    const game::SaveData* slot = game::SaveLoadUtility::CurrentSaveSlot();
    if (slot == nullptr) return nullptr;
    return {{"swordLevel", slot->titanSwordUpgradeLevel},
            {"armorLevel", slot->titanArmorUpgradeLevel},
            {"raised", TitanRaised()}};
}

nlohmann::ordered_json TempleState() {
    const game::TempleGate* gate = game::TempleGate::GetInstance();
    if (gate == nullptr) return nullptr;
    const game::SaveData* slot = game::SaveLoadUtility::CurrentSaveSlot();
    return {{"gateOpen", gate->isOpen()},
            {"opening", gate->isOpening()},
            {"areaCaptured", slot != nullptr && game::At(slot->capturedAreas, game::GameArea::Temple)}};
}

CommandOutcome Victory(CommandArgs& args, ConsoleSession&) {
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    game::VictoryUI* victory = game::VictoryUI::GetInstance();
    if (victory == nullptr) return CommandOutcome::Fail("there is no victory screen in this scene");
    victory->Show();
    return CommandOutcome::Ok();
}

nlohmann::ordered_json VictoryState() {
    const game::VictoryUI* victory = game::VictoryUI::GetInstance();
    if (victory == nullptr) return nullptr;
    const auto shown = [](const engine::GameObject* page) { return page != nullptr && page->activeInHierarchy(); };
    nlohmann::ordered_json page = nullptr;
    if (shown(victory->victoryMessage)) page = "VictoryMessage";
    if (shown(victory->scoresUI)) page = "Scores";
    return {{"shown", victory->gameObject().activeInHierarchy()}, {"page", page}, {"score", victory->shownScore()}};
}

// The games service as the victory leaves it: the identifiers earned, in the
// catalogue's order, and the leaderboard's best scores.
nlohmann::ordered_json Achievements() {
    nlohmann::ordered_json earned = nlohmann::ordered_json::array();
    for (const auto& achievement : game::LocalGamesService::Get().LoadAchievements()) {
        if (achievement.unlocked()) earned.push_back(achievement.id);
    }
    return earned;
}

nlohmann::ordered_json Leaderboard() {
    nlohmann::ordered_json scores = nlohmann::ordered_json::array();
    for (long score : game::LocalGamesService::Get().Scores(std::string(game::GameServiceIds::scoreLeaderboard))) {
        scores.push_back(score);
    }
    return scores;
}

}  // namespace

void RegisterTitanCommands(CommandRegistry& registry) {
    registry.SetStateField("titan", TitanState);
    registry.SetStateField("temple", TempleState);
    registry.SetStateField("victory", VictoryState);
    registry.AddCommand("victory", Victory);
    registry.SetStateField("achievements", Achievements);
    registry.SetStateField("leaderboard", Leaderboard);
}

}  // namespace app
