#pragma once
// Builds the "MainMenu" scene.

namespace engine {
class Scene;
}

namespace game {

void BuildMainMenuScene(engine::Scene& scene);

}  // namespace game
