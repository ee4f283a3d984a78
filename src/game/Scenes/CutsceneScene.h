#pragma once
// Builds the cutscenes, stories told in illustrated panels with captions:
// "startCutscene", the opening story a new game plays before the village,
// and "GodsRiseCutscene", the titan rising from the temple before the final
// battle ("bossFight").

namespace engine {
class Scene;
}

namespace game {

void BuildStartCutsceneScene(engine::Scene& scene);
void BuildGodsRiseCutsceneScene(engine::Scene& scene);

}  // namespace game
