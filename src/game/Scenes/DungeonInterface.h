#pragma once
// The dungeon's interface, built onto its scene and handed to the
// controller (DungeonHud, see there). Paths the console and tests use:
//
//   DungeonHUD/Hud/SafeArea/Map/Room...       the room markers (Line, Highlight)
//   DungeonHUD/Hud/SafeArea/MessageLine       what the party learns
//   DungeonHUD/Hud/SafeArea/Pause
//   DungeonHUD/Hud/SafeArea/DungeonTasks/<DungeonTasks member>
//   DungeonHUD/PauseMenu/Window/{Resume,Restart,Quit}
//   DungeonHUD/GameOver/Window/{Restart,Quit}
//   DungeonHUD/DungeonOver/Window/{Loot/Row..., ReturnToSettlement}
//   DungeonHUD/ScreenDark                      the fade from black

namespace engine {
class Scene;
}

namespace game {

class DungeonManager;

void AttachDungeonInterface(engine::Scene& scene, DungeonManager& manager);

}  // namespace game
