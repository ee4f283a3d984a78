#pragma once
// Brings the village to life once its strip is built: the player character
// beside the Hearthglow, and the worker population, the night's monsters and
// the game controller given their templates, edges, spawn points and tuning
// (assets/scenes/population.json, monsters.json, player.json).
//
// It uses the managers the scene already has (and adds those it lacks) and
// the markers under "Points" (LeftEdge, RightEdge, WandererSpawnPoint,
// MonsterSpawnPoint, ShipSpawnPoint, ShipDestinationPoint), making any that
// are missing from the layout.

namespace engine {
class Scene;
}

namespace game {

class WorldLayout;

void AttachVillageLife(engine::Scene& scene, const WorldLayout& layout);

}  // namespace game
