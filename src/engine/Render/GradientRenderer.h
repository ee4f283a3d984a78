#pragma once
// A quad filled with a vertical three-colour gradient: the sky and the
// water. Its material takes "_ColorTop", "_ColorMid", "_ColorBot" and
// "_Middle", the height of the middle colour as a share of the quad from
// the bottom (0..1). The quad is size world units, centred on its object,
// scaled by the object's scale.

#include "engine/Render/Material.h"
#include "engine/Render/Renderable.h"

namespace engine {

class GradientRenderer : public Renderable {
public:
    GradientRenderer();

    Material material;
    Vector2 size{10.0f, 10.0f};

    void Draw(Renderer& renderer, const CameraMapping& camera) override;
};

}  // namespace engine
