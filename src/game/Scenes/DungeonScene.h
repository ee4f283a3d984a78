#pragma once
// Builds the "dungeon" scene: an expedition's row of rooms under the
// ground, lit by torches, with its controller, the player character, the
// templates of everything a room can hold and the dungeon's interface
// (DungeonInterface).
//
//   DungeonCamera    Camera; moved room by room by the controller
//   DungeonLight     the ambient light of the torches
//   Backdrop         wall tiles and the floor strip along every room
//   Decorations      the three decoration sets of room 0 (one element of
//                    each shows; later rooms get clones)
//   Player           the player character (PlayerTemplate)
//   MovePosition     the marker the party walks to
//   DungeonManager   DungeonManager, DungeonInventory, FloatingTextManager,
//                    JobManager (the job table the return home needs)
//   ActorViews       the looks of the actors as they appear
//
// Tuning: assets/scenes/dungeon.json (DungeonTuning).

namespace engine {
class Scene;
}

namespace game {

void BuildDungeonScene(engine::Scene& scene);

}  // namespace game
