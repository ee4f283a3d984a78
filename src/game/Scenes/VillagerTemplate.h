#pragma once
// The villager's spawn template: one call builds one villager, its body
// components and brain on a root object, from the tuning values of
// assets/scenes/villager.json (read once), on the body every actor template
// shares (ActorTemplateParts):
//
//   Villager            TriggerBox2D, Animator, Character, CharacterResources,
//                       CharacterOutfits, CharacterItems, CharacterAudio, AI
//     Root              the visual root (flipped to face, hidden inside buildings)
//       Items/<Item>    one model per item, shown while held
//       Loads/<Resource> one load per resource, shown while carried
//       Outfit/<name>   the hat, body and shoulder variants (named after their
//                       pictures in art/characters)
//     HealthBar         a 0..1 bar, shown after a hit
//     SelectionMarker   shown while the worker panel selects the villager
//
// Items and loads are named after their members, like their pictures in
// art/items and art/loads; the art layer hangs the pictures under these
// objects and finds them by name.

#include "engine/Core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class AI;

AI& CreateVillager(engine::Scene& scene, engine::Vector3 position, engine::GameObject* parent = nullptr);

}  // namespace game
