#pragma once
// The village HUD's measures for a phone. The touch-size rule leaves a dense
// phone few canvas units: 2400 x 1080 at 400 dpi is a canvas of about
// 1490 x 670 (the HUD is designed for 1920 x 1080), and the same phone held
// upright is 670 units wide. On such a short canvas the HUD takes tighter
// margins and gaps and tabs of the touch target's height, so the resource
// bar, the status line and the message line stay clear of the open panel;
// on a narrow one the resource bar takes more rows and the tabs share the
// width down to the touch target. No control drops below the touch target,
// so each stays a finger's size. Everything is put back on a roomy canvas.

#include "game/Scenes/HudLayout.h"

namespace engine {
class GameObject;
}

namespace game {

// safeArea: the HUD's safe-area element, holding Top, Pause and BottomMenu as
// VillageInterface builds them.
void AddCompactHud(engine::GameObject& safeArea, const HudLayout& layout);
// root: the HUD's canvas, holding the PauseMenu, QuitConfirm and GameOver
// screens with their windows.
void AddCompactWindows(engine::GameObject& root, const HudLayout& layout);

}  // namespace game
