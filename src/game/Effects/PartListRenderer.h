#pragma once
// Draws a list of pictures that its owner (a figure's or a building's view)
// fills every frame, in list order. One is lit; a second, marked unlit,
// carries the glows (flames, windows, eyes, sun-stones) drawn after the
// ambient light, so that they shine at night. The views fill the lists in
// LateUpdate; the renderer draws what the frame ended with.
//
// Glows are drawn after everything lit, so a lit window would shine through
// a villager standing before it. Lists of role Glow report where they shone
// and lists of role Figure offer themselves to be drawn again over those
// places (GlowOcclusion).

#include <vector>

#include "engine/Render/Renderable.h"
#include "game/Effects/PartPainter.h"

namespace game {

class PartListRenderer : public engine::Renderable {
public:
    enum class Role { Plain, Glow, Figure };

    std::vector<PartDraw> parts;
    Role role = Role::Plain;
    // Left out of render textures (the water's mirror): light pools and
    // smoke cost more there than they show.
    bool inMirror = true;
    // Where each part landed on the screen in the last draw (figures only).
    std::vector<engine::ScreenRect> drawn;

    void Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) override;
};

// Whether the picture being drawn is a camera's render texture.
bool IntoTexture(const engine::Renderer& renderer);

}  // namespace game
