#pragma once
// A picture in the world: an SVG from assets/art (rasterized at the pixel
// size the camera shows it at) or a render texture, with tint and alpha,
// flips, and a sorting layer and order. The picture is size world units at
// scale 1; its pivot (0..1 from the bottom-left) sits on the object's
// position; a negative x scale on the object or a parent mirrors it (a
// character's root flips to face the other way).

#include <memory>
#include <string>

#include "engine/Render/Renderable.h"
#include "engine/Render/RenderTexture.h"

namespace engine {

class SpriteRenderer : public Renderable {
public:
    // Art path under assets/art, such as "props/campfire.svg".
    std::string sprite;
    // Shown instead of the SVG when set.
    std::shared_ptr<RenderTexture> renderTexture;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool flipX = false;
    bool flipY = false;
    // A tile laid edge to edge with others (a wall, a floor): drawn upright
    // from its rounded left edge to its rounded right edge, so neighbours
    // meet without a one-pixel gap at any camera position. Its picture is
    // then a pixel wider or taller at some positions.
    bool tiled = false;
    Vector2 size{1.0f, 1.0f};
    Vector2 pivot{0.5f, 0.5f};

    // Sets the sprite and its world size from the SVG's own size at that
    // many SVG units per world unit.
    void SetSprite(const std::string& artPath, float unitsPerWorldUnit = 100.0f);

    void Draw(Renderer& renderer, const CameraMapping& camera) override;

private:
    Color mLastColor{-1.0f, -1.0f, -1.0f, -1.0f};  // the tint of the last draw
};

}  // namespace engine
