#pragma once
// The village screens' gamepad and keyboard buttons (ControllerButtonInput
// on each screen, given to GameUI as its gamepad targets), and where the
// focus starts on each:
//
//   HUD         Y (P) pauses; B (Escape) goes back in the worker screens,
//               else pauses; X (F) is the worker screens' action; LB / RB
//               (Q / Tab) the previous / next shown tab. Focus: the open
//               panel's first control (its first task, building, item...),
//               else its tab.
//   pause       B or Y resumes. Focus: Resume.
//   quit        B answers no. Focus: No, the harmless answer.
//   game over   Focus: Retry, or Main menu when a hardcore game has none.
//
// A (Return) presses the focused control everywhere (the toolkit's Submit).

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class GameUI;
class HudUI;

void BindVillageButtons(engine::Scene& scene, engine::GameObject& root, GameUI& screens, HudUI& hud);
// The settings screens behind the pause menu's Options (PauseSettings).
void AttachPauseSettings(engine::GameObject& root, GameUI& screens);

}  // namespace game
