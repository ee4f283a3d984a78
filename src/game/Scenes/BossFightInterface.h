#pragma once
// Builds the final battle's interface into the "bossFight" scene: one canvas
// with the fight HUD (both fighters' names and health bars with their
// trailing bars, the titan's armour and sword levels, the finisher's bar,
// the row of action buttons with their progress bars, the finisher's attack
// button, the quick-time button and the pause button) and the pause, defeat
// and victory screens, all wired to the FinalBattleController.
//
// Controls are named for the console: Battle/<move>, QuickTime, Pause,
// Resume, RestartFight, ReloadDay, MainMenu. The quick-time and attack
// buttons start hidden: the fight's timelines bring them in.

#include <array>
#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class FinalBattleController;

struct BossFightScreens {
    engine::GameObject* hud = nullptr;
    engine::GameObject* pause = nullptr;
    engine::GameObject* defeat = nullptr;
    engine::GameObject* victory = nullptr;
    std::array<engine::GameObject*, 3> moves{};  // the three exchange buttons
    engine::GameObject* exchangeBars = nullptr;  // the dragon's exchange bar
    engine::GameObject* finalBars = nullptr;     // the finisher's bar
};

BossFightScreens AttachBossFightInterface(engine::Scene& scene, FinalBattleController& fight);

}  // namespace game
