#include "game/Scenes/WorldScene.h"

#include "engine/Scene/Scene.h"

namespace game {

// The village's managers and layout are added here as the world rules land.
void BuildWorldScene(engine::Scene& scene) { scene.CreateObject("World"); }

}  // namespace game
