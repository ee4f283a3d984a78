#pragma once
// A spawn template as the managers hold it: a function that builds one object
// tree (a villager, a monster, remains, a ship) at a position in a scene and
// answers its root. Cloning the template is calling it. The functions live
// with the scene builders (Scenes/); an empty template spawns nothing.

#include <functional>

#include "engine/Core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

using SpawnTemplate = std::function<engine::GameObject&(engine::Scene& scene, engine::Vector3 position)>;

}  // namespace game
