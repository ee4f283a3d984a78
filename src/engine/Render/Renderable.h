#pragma once
// A component drawn in the world layer by each camera: sprites, gradient
// quads, particle systems. The renderer sorts all renderables by sorting
// layer, then sortingOrder, then creation order, and calls Draw with the
// mapping of the camera that is drawing. Unlit renderables (glows, fire) are
// drawn after the ambient light has darkened the rest.

#include <string>

#include "engine/Render/CameraMapping.h"
#include "engine/Scene/Component.h"

namespace engine {

class Renderer;

class Renderable : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool unlit = false;

    virtual void Draw(Renderer& renderer, const CameraMapping& camera) = 0;
};

}  // namespace engine
