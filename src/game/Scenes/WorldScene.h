#pragma once
// Builds the "world" scene: the village strip, its managers and its actors.

namespace engine {
class Scene;
}

namespace game {

void BuildWorldScene(engine::Scene& scene);

}  // namespace game
