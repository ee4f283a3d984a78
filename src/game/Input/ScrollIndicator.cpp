/*
 * Builds the arrow as plain coloured triangles each time it is drawn, and places the tap band at
 * the same edge. Both scale with the screen height from a 720-pixel base, so they keep their
 * proportions. HitArea reads nothing from a component: its caller must pass the same side and
 * height share for the two to coincide.
 */
#include "game/Input/ScrollIndicator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Core/Time.h"
#include "engine/Render/Renderer.h"

namespace game {
namespace {

engine::Vertex Corner(float x, float y, engine::Rgba8 colour) { return {{x, y}, colour, {0.0f, 0.0f}}; }

// A thick chevron pointing left (or right, mirrored) with its tip at x.
void AddChevron(std::vector<engine::Vertex>& out, float x, float y, float size, float thickness, bool right,
                engine::Rgba8 colour) {
    // The arms trail away from the tip, to the right of a left-pointing chevron; at size 22 they
    // end 12.1 behind it.
    const float side = right ? -1.0f : 1.0f;
    const float backX = x + side * size * 0.55f;
    const engine::Vector2 tip{x, y}, upper{backX, y - size}, lower{backX, y + size};
    const engine::Vector2 tipIn{x + side * thickness, y}, upperIn{backX + side * thickness, y - size},
        lowerIn{backX + side * thickness, y + size};
    auto quad = [&](engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d) {
        out.insert(out.end(), {Corner(a.x, a.y, colour), Corner(b.x, b.y, colour), Corner(c.x, c.y, colour),
                               Corner(a.x, a.y, colour), Corner(c.x, c.y, colour), Corner(d.x, d.y, colour)});
    };
    // Both arms share the edge from tip to tipIn, so the bend has neither a gap nor an overlap
    // that would show in a translucent colour.
    quad(upper, tip, tipIn, upperIn);
    quad(tip, lower, lowerIn, tipIn);
}

}  // namespace

engine::ScreenRect ScrollIndicator::HitArea(engine::PixelSize screen, bool right, float heightShare) {
    const float unit = static_cast<float>(screen.height) / 720.0f;
    const float width = 84.0f * unit, height = 120.0f * unit;
    // Centred on the share: a height of 720 at 0.42 puts the top at 302.4 - 60 = 242.4.
    const float y = static_cast<float>(screen.height) * heightShare - height * 0.5f;
    return {right ? static_cast<float>(screen.width) - width : 0.0f, y, width, height};
}

void ScrollIndicator::DrawScreen(engine::Renderer& renderer) {
    // Full after a third of a second of unscaled time, so the game's time scale does not affect
    // the fade.
    mShown = std::min(1.0f, mShown + engine::Time::unscaledDeltaTime() * 3.0f);
    const engine::PixelSize out = renderer.outputSize();
    const float unit = static_cast<float>(out.height) / 720.0f;
    const float breath = 0.5f + 0.5f * std::sin(static_cast<float>(engine::Time::unscaledTime()) * 2.4f);
    const float margin = (22.0f + 5.0f * breath) * unit;
    const float x = right ? static_cast<float>(out.width) - margin : margin;
    const float y = static_cast<float>(out.height) * heightShare;
    const float size = 22.0f * unit, thickness = 9.0f * unit;
    // Clamped first, because converting a float outside the byte's range is undefined.
    const auto alpha = [&](float share) { return static_cast<std::uint8_t>(std::clamp(share * mShown, 0.0f, 1.0f) * 255.0f); };
    std::vector<engine::Vertex> vertices;
    // A dark shadow under a warm cream stroke, readable on sky and on grass.
    AddChevron(vertices, x + (right ? 2.0f : -2.0f) * unit, y + 3.0f * unit, size, thickness, right,
               {42, 31, 36, alpha(0.45f)});
    AddChevron(vertices, x, y, size, thickness, right, {255, 246, 222, alpha(0.7f + 0.25f * breath)});
    renderer.DrawGeometry(vertices);
}

}  // namespace game
