#pragma once
// Puts a drawn thing (a gradient quad, the water, a sprite) into its place
// in the draw order on the first frame: the renderer's own sorting layer and
// order within it, the one sort the renderer has. Scenes use it where the
// thing's maker does not know where it goes (the sky's quad, say, which the
// clock owns and the view draws in front of or behind).

#include <string>

#include "engine/Scene/Component.h"

namespace engine {
class Renderable;
}

namespace game {

class MeshSortingLayer : public engine::Component {
public:
    engine::Renderable* myMeshRenderer = nullptr;  // the drawn thing on this object when not given
    std::string sortingLayer = "Default";
    int order = 0;

    void Start() override;
};

}  // namespace game
