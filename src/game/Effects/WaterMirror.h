#pragma once
// The river along the bottom of the screen mirrors the village: a second
// camera draws the band just above the walking line into a render texture
// (at a fraction of the screen's resolution), and this renderable lays it
// upside down over the water, squashed into the water's depth, in rows
// that ripples push sideways. Over it goes the ripple strip of the art.
//
// The mirror camera follows the main camera in LateUpdate and its texture
// follows the size of the picture drawn last; the rows are taken from it
// by world position, so a screenshot of another size still lines up.

#include <memory>

#include "engine/Render/Renderable.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace game {

class WaterMirror : public engine::Renderable {
public:
    WaterMirror();

    engine::Camera* mirrorCamera = nullptr;  // made by Build
    const engine::Camera* mainCamera = nullptr;  // the one it follows; the main camera when unset
    std::shared_ptr<engine::RenderTexture> picture;
    float waterTop = -2.0f;      // the water line, world y
    float mirrorBase = 0.0f;     // the walking line: the bottom of what is mirrored
    float mirrorHeight = 3.2f;   // how much above it is mirrored
    float resolution = 0.5f;     // of the screen's pixels
    float alpha = 0.6f;
    float wobble = 0.06f;        // world units the ripples shift the mirror on calm water
    // How rough the water is (WaterRainEffect eases it): calm at
    // kCalmDistortion, where the ripples shift by wobble; rougher water
    // shifts further and ripples faster.
    static constexpr float kCalmDistortion = 0.02f;
    float distortion = kCalmDistortion;
    float stripAlpha = 0.8f;
    int refreshEvery = 3;        // frames between two pictures of the mirror camera

    // Makes the mirror camera on its own object in the scene.
    void Build();
    void LateUpdate() override;
    void Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) override;

private:
    void DrawStrip(engine::Renderer& renderer, const engine::CameraMapping& camera, float time);

    engine::PixelSize mLastOutput{1280, 720};
    float mRipplePhase = 0.0f;
};

}  // namespace game
