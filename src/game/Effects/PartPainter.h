#pragma once
// Draws one picture of the art at a point of the world: the figure parts,
// the glows and the scenery that the views put together themselves instead
// of through one SpriteRenderer per picture. The picture's pivot (from the
// art manifest) lands on the point; it is mirrored, turned and tinted as
// asked.
//
// Turned pictures are rasterized turned (ArtCache::GetTurned), with the
// angle rounded to kAngleStep, so that a swinging arm costs a plain copy per
// frame. Upright ones are drawn pixel for pixel like a SpriteRenderer's.

#include <string_view>

#include "engine/Core/Math.h"
#include "engine/Render/RenderTypes.h"

namespace engine {
class CameraMapping;
class Renderer;
}  // namespace engine

namespace game {

struct PartDraw {
    std::string_view art;             // path under assets/art
    engine::Vector2 at;               // world position of the pivot
    float degrees = 0.0f;             // clockwise on screen
    bool mirror = false;              // turned to face right
    float scale = 1.0f;               // times the manifest's size
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool additive = false;
    // The colour is multiplied into a picture of its own (rounded to
    // sixteenths) instead of into every copy: for big or many pictures whose
    // tint changes seldom. Copies with a tint cost a software renderer
    // several times a plain copy.
    bool bakeTint = false;
};

class PartPainter {
public:
    // Rounding step of the angles, degrees: at 60 frames a second a limb
    // swinging through a walk moves about this much per frame anyway.
    static constexpr float kAngleStep = 2.0f;

    // Answers the screen rectangle drawn into (empty when nothing was drawn).
    static engine::ScreenRect Paint(engine::Renderer& renderer, const engine::CameraMapping& camera,
                                    const PartDraw& part);
    // The rounded angle in (-180, 180].
    static float RoundAngle(float degrees);
};

}  // namespace game
