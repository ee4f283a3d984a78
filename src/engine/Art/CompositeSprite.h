#pragma once
// An object drawn from several SVG parts (a character: body, shoulders, hat,
// held items), described by a JSON file under assets/art:
//
//   {"parts": [{"name": "Body", "sprite": "demo/characters/villager/body.svg",
//               "offset": [0, 0.5], "size": [0.6, 1.0], "order": 0}, ...]}
//
// Build makes a root object with one child per part, each a SpriteRenderer
// at its offset (world units from the root) and size, drawn in the part's
// order above baseOrder. Mirroring the root (negative x scale) mirrors the
// whole figure; a part is replaced by finding the child by name. A faulty
// file or part is reported and skipped.

#include <string>

namespace engine {

class GameObject;
class Scene;

class CompositeSprite {
public:
    static GameObject& Build(Scene& scene, const std::string& compositionPath, const std::string& name,
                             GameObject* parent = nullptr, const std::string& sortingLayer = "Characters",
                             int baseOrder = 0);
};

}  // namespace engine
