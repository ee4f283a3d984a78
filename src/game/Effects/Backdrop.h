#pragma once
// The land behind the village: for each area its far hills, its mid-ground
// woods and its ground strip, tiles 16 world units wide laid edge to edge.
// The ground scrolls with the camera and stops at its area's ends, where
// each area's soil reaches a little over the seam and fades out, so that a
// seam no scenery covers (the temple gate stands on the path, not in the
// soil) shows no straight cut; the far and mid layers
// scroll slower (parallax) and, since they cannot end at a seam, the
// area's layers give way to the next area's over a short stretch of the
// camera's travel.
//
// Drawn as one renderable, back to front, with two savings a software
// renderer needs: rows of a tile that are wholly opaque are copied without
// blending, and rows of a far layer hidden behind the opaque part of the
// layer in front are not drawn at all.

#include <string>
#include <vector>

#include "engine/Render/Renderable.h"
#include "game/Core/GameArea.h"

namespace engine {
class Texture;
}

namespace game {

class Backdrop : public engine::Renderable {
public:
    struct Stretch {
        GameArea area = GameArea::Shelter;
        float left = 0.0f;
        float right = 0.0f;
    };
    std::vector<Stretch> stretches;  // sorted left to right by SetStretches
    float farBase = 0.2f, midBase = -0.3f;
    float farParallax = 0.2f, midParallax = 0.5f;
    float crossfade = 6.0f;
    float groundSeam = 1.5f;  // world units each soil reaches over a seam, fading out

    Backdrop();
    void SetStretches(std::vector<Stretch> list);
    // The weight of each stretch's far and mid layers with the camera at x:
    // 1 for the stretch under the camera, shared near a seam.
    std::vector<float> Weights(float cameraX) const;

    void Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) override;

private:
    // Draws one tiled layer and answers the screen row from which it hides
    // everything behind it.
    float DrawLayer(engine::Renderer& renderer, const engine::CameraMapping& camera, const std::string& art,
                    float parallax, float base, float clipLeft, float clipRight, float alpha, float coverRow);
};

}  // namespace game
