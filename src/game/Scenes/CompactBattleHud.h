#pragma once
// The final battle's HUD on a phone held upright: the canvas is then only
// about 670 units wide (the touch-size rule on a dense screen), too narrow
// for three move buttons of their full width side by side or for the
// titan's armour and weapon levels on one line. There the buttons share the
// width (never narrower than the touch target) and the two levels take a
// row each, and the titan's and the dragon's plates stand under the pause
// button, so the dragon's name has half the width; a wider canvas has the
// roomy layout back.

namespace engine {
class GameObject;
}

namespace game {

// safeArea: the battle HUD's safe-area element, holding Battle/<move> and
// TitanPanel/Levels as BossFightInterface builds them. Full sizes in canvas units.
struct BattleHudSizes {
    float actionWidth = 330.0f;
    float actionGap = 40.0f;
    float margin = 24.0f;
    float pauseSize = 96.0f;
};
void AddCompactBattleHud(engine::GameObject& safeArea, const BattleHudSizes& sizes);

}  // namespace game
