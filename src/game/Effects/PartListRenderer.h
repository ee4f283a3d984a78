#pragma once
// Draws a list of pictures that its owner (a figure's or a building's view)
// fills, in list order. One is lit; a second, marked unlit, carries the
// glows (flames, windows, eyes, sun-stones) drawn after the ambient light,
// so that they shine at night.
//
// A view fills its lists either every frame in LateUpdate (buildings, whose
// smoke lives on whether drawn or not) or, as a PartSource, only when a
// frame is drawn: the first of its lists drawn in a frame asks it to, so a
// frame that nobody draws (the headless runner) costs it nothing.
//
// Glows are drawn after everything lit, so a lit window would shine through
// a villager standing before it. Lists of role Glow report where they shone
// and lists of role Figure offer themselves to be drawn again over those
// places (GlowOcclusion).

#include <cstdint>
#include <vector>

#include "engine/Render/Renderable.h"
#include "game/Effects/PartPainter.h"

namespace engine {
class GameObject;
}

namespace game {

// A view whose part lists are filled when they are about to be drawn.
class PartSource {
public:
    virtual ~PartSource() = default;
    // Fills the lists for this frame, once however many cameras draw it.
    void Refresh();

protected:
    // elapsed: game seconds since the lists were last filled (the frame's
    // own time at the first fill).
    virtual void FillParts(float elapsed) = 0;

private:
    std::int64_t mFilledFrame = -1;
    double mFilledAt = 0.0;
};

class PartListRenderer : public engine::Renderable {
public:
    enum class Role { Plain, Glow, Figure };

    std::vector<PartDraw> parts;
    Role role = Role::Plain;
    // Left out of render textures (the water's mirror): light pools and
    // smoke cost more there than they show.
    bool inMirror = true;
    // Who fills the list at draw time; nullptr when its owner fills it
    // every frame.
    PartSource* source = nullptr;
    // Where each part landed on the screen in the last draw (figures only).
    std::vector<engine::ScreenRect> drawn;

    void Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) override;
};

// A figure's two lists on the "Characters" layer at one sorting order: the
// lit body (role Figure) and its unlit glows, both filled by source.
struct FigureLayers {
    PartListRenderer* lit = nullptr;
    PartListRenderer* glow = nullptr;
};
FigureLayers AddFigureLayers(engine::GameObject& actor, int sortingOrder, PartSource& source);

// Whether the picture being drawn is a camera's render texture.
bool IntoTexture(const engine::Renderer& renderer);

}  // namespace game
