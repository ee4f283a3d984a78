#pragma once
// Builds the "bossFight" scene: the battlefield before the temple, the titan
// (its sword and armour by the current slot's upgrade levels) facing the
// dragon, the titan's place on the dragon's back for the finisher, the hit
// effects and the camera, the FinalBattleController with its two timelines,
// and the fight's interface. Positions, healths, damage and the sound event
// paths are scene values in assets/scenes/bossFight.json.

namespace engine {
class Scene;
}

namespace game {

void BuildBossFightScene(engine::Scene& scene);

}  // namespace game
