#pragma once
// Builds the "startCutscene" scene: the opening story, told in illustrated
// panels with captions, that a new game plays before the village.

namespace engine {
class Scene;
}

namespace game {

void BuildStartCutsceneScene(engine::Scene& scene);

}  // namespace game
