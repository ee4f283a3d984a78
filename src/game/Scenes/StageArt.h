#pragma once
// Sets a stage from the game's art: the main menu's village at dusk and the
// panels of the opening story are described as data (assets/scenes/*.json)
// and built here. A stage is a sky gradient, pictures of assets/art placed by
// their manifest size and pivot (with their lights, drawn unlit, on top),
// figures put together from the humanoid rig's parts, and a few living
// touches: fire sparks, a twinkling star field, drifting clouds, flickering
// flames, glowing eyes, and pictures or walkers that travel across the
// stage while it is shown (StageMotion).
//
//   {"sky": {"top": "#..", "mid": "#..", "bot": "#..", "middle": 0.45, "y": 3, "width": 60, "height": 16},
//    "pieces": [{"art": "buildings/Hearthglow_built.svg", "x": 3, "y": 0, "scale": 1, "flip": false,
//                "layer": "Default", "order": 0, "tint": "#RRGGBBAA", "alpha": 1, "unlit": false,
//                "flicker": false, "pulse": false, "drift": 0,
//                "moveTo": [x, y], "moveSeconds": 4, "moveDelay": 0}],
//    "figures": [{"kind": "villager" | "player", "x": 1, "y": 0, "look": [hat, body, shoulders, head],
//                 "faceRight": true, "hold": "Torch", "scale": 1, "order": 0, "moveTo": [x, y], ...}],
//    "sparks": [{"x": 3, "y": 0.6}], "stars": {"y": 5, "width": 30, "height": 5, "count": 70}}
//
// Every value is checked where it is read; a faulty entry is reported and
// left out, so a typo shows in the log and the rest of the stage still stands.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Core/Math.h"

namespace engine {
class GameObject;
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace game {

class StageArt {
public:
    // An art file's size in world units and its pivot, from the manifest.
    struct Shape {
        engine::Vector2 size{1.0f, 1.0f};
        engine::Vector2 pivot{0.5f, 0.0f};
        std::string emissive;  // the file of its lights, drawn unlit on top
        bool known = false;
    };
    static Shape ShapeOf(const std::string& art);

    // Builds the stage under root.
    static void Build(engine::Scene& scene, engine::GameObject& root, const nlohmann::json& stage,
                      const std::string& place);

    // One picture at a world position (its pivot there), and its lights.
    static engine::SpriteRenderer& Place(engine::Scene& scene, engine::GameObject& parent, const std::string& art,
                                         engine::Vector2 at, float scale, const std::string& layer, int order);
};

}  // namespace game
