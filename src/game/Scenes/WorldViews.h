#pragma once
// The village on screen: everything the "world" scene shows, hung onto the
// scene the world rules and the actors have built, reading their state and
// changing none of it (the views live in src/game/Effects, the camera in
// src/game/Input):
//
//   MainCamera     Camera, DragCamera (touch), MoveCamera (gamepad), with the
//                  two scroll indicators; InputManager picks the controller
//   Sky            the clock's sky gradient unaffected by the ambient light,
//                  clouds, stars, and the sun and moon on the clock's turn
//   Water          the clock's water gradient, the mirror camera and ripples
//   Backdrop       each area's far hills, woods and ground strip
//   Scenery        the ravine, the path blocker, the temple gate, dressing
//   each building  its three looks, lights, smoke (BuildingView)
//   each tree      trunk and swaying crown (TreeView)
//   ActorViews     gives every actor that appears its look: villagers,
//                  the player character, monsters, their health bars and
//                  selection markers, and the remains left behind
//
// Tuning: assets/scenes/views.json (ViewTuning).

namespace engine {
class Scene;
}

namespace game {

class WorldLayout;

void AttachWorldViews(engine::Scene& scene, const WorldLayout& layout);

}  // namespace game
