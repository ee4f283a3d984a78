#pragma once
// What is left where a villager is retired or a monster is cleared: a small
// object tagged "Remains", with one child named after its picture
// (Remains_villager or Remains_monster) for the art layer.

#include "engine/Core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

engine::GameObject& CreateVillagerRemains(engine::Scene& scene, engine::Vector3 position);
engine::GameObject& CreateMonsterRemains(engine::Scene& scene, engine::Vector3 position);

}  // namespace game
