#pragma once
// The player character's template, from assets/scenes/player.json (read
// once): an actor (see ActorTemplateParts) with PlayerStateManager as its
// brain and the screen flash of its hits.
//
//   Player        ... PlayerStateManager, PlayerTakesDamageIndicator

#include "engine/Core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class PlayerStateManager;

PlayerStateManager& CreatePlayer(engine::Scene& scene, engine::Vector3 position, engine::GameObject* parent = nullptr);
// Where the player character first stands, relative to the Hearthglow.
float PlayerStartOffset();

}  // namespace game
