#pragma once
// The sky (and the water under it) as the camera sees it: the clock's
// gradient ("_ColorTop", "_ColorMid", "_ColorBot", "_Middle" of the
// material it fades) stretched over a band of the view, drawn a row of
// pixels at a time as opaque fills, which cost a software renderer next to
// nothing.
//
// The sky is light, not a lit thing: the ambient light the renderer lays
// over the world must not darken it. So the sky's colours are divided by
// the ambient light before it multiplies them again, and the screen shows
// the clock's colours. The water is lit: the night darkens it, and its
// gradient runs upside down, the horizon's colour at the water line.

#include "engine/Render/Renderable.h"

namespace engine {
class Material;
}

namespace game {

class SkyGradient : public engine::Renderable {
public:
    SkyGradient();

    const engine::Material* source = nullptr;
    // The band, world y; the top of the sky and the bottom of the water
    // follow the view's edges.
    float low = 0.0f;
    float high = 0.0f;
    bool toViewTop = true;      // the sky: from low to the top of the view
    bool mirrored = false;      // the water: from the bottom of the view to high, upside down
    bool unaffectedByAmbient = true;

    void Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) override;

    // The colour at t (0 bottom .. 1 top) of the source's gradient.
    engine::Color ColourAt(float t) const { return ColourAt(ReadStops(), t); }

private:
    // The source's colours, read once for all the rows of a picture.
    struct Stops {
        engine::Color top, mid, bot;
        float middle;
    };
    Stops ReadStops() const;
    static engine::Color ColourAt(const Stops& stops, float t);
};

// c / ambient, per channel, kept in 0..1: what must be drawn so that the
// ambient multiply leaves c.
engine::Color Unlit(engine::Color c, engine::Color ambient);
// The ambient light the picture being drawn will get: none in a camera's
// render texture (the water's mirror), the scene's on the screen.
engine::Color AmbientFor(const engine::Renderer& renderer);

}  // namespace game
