#pragma once
// The pasture's sheep: an object named "Sheep" with its Animator, the
// SheepAI that walks it between the pasture's ends, and its look (the sheep
// rig of the art). It is made inactive: the flock stands in the pasture
// only while it is built.

#include <string>

#include "engine/Core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class SheepAI;

SheepAI& CreateSheep(engine::Scene& scene, engine::Vector3 position, engine::GameObject& leftEnd,
                     engine::GameObject& rightEnd, const std::string& bleet, engine::GameObject* parent = nullptr);

}  // namespace game
