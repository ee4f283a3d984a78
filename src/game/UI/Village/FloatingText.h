#pragma once
// One rising amount over the world ("+5 Wood"): it appears white where the
// stock changed, rises one unit while it fades out over 3 s, and then hands
// itself back to its manager for the next change. Drawn in the world, after
// the night has darkened it, so that it reads at any hour.

#include <string>

#include "engine/Core/Math.h"
#include "engine/Render/Renderable.h"

namespace game {

class FloatingTextManager;

class FloatingText : public engine::Renderable {
public:
    static constexpr float kSeconds = 3.0f;
    static constexpr float kRise = 1.0f;
    static constexpr float kDefaultFontSize = 50.0f;

    // The world-space text: what it says, its colour and its size (at a
    // scale of 1; the manager sets the scale to 0.01).
    std::string txt;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float fontSize = kDefaultFontSize;

    FloatingText();

    void Show(const std::string& value, FloatingTextManager* manager);
    void Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) override;
};

}  // namespace game
