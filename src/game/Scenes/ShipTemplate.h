#pragma once
// The explorers' ship as it sails away: an object named "Ship" with one child
// named after its picture (Ship_sea) for the art layer, and under that the
// two flags at the masts' tops (Ship_pennant), each turning about its mast.
// The worker population moves it and destroys it at the end of its voyage.

#include "engine/Core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

engine::GameObject& CreateShip(engine::Scene& scene, engine::Vector3 position);

}  // namespace game
