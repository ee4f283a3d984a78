#pragma once
// One bird of a flock: a small dark silhouette beating its wings (two
// pictures, up and down), mirrored when the flock flies right to left. It
// sits on the Sky layer, so a flock low over the land is hidden behind the
// woods: flocks take off from behind the trees.

#include "engine/Render/Renderable.h"

namespace game {

class BirdSprite : public engine::Renderable {
public:
    BirdSprite();

    float phase = 0.0f;     // of the wing beat, 0..1
    float beatsPerSecond = 3.2f;

    void Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) override;
};

}  // namespace game
