/*
 * Turns the height of the parent object into a fog opacity and covers the view with a row of tiles
 * at that opacity. Nothing is stored between frames: thickness comes from the parent and drift
 * from the clock.
 */
#include "game/Effects/FogPlane.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Render/CameraMapping.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Effects/EffectsQuality.h"
#include "game/Effects/PartListRenderer.h"
#include "game/Effects/PartPainter.h"

namespace game {
namespace {

constexpr float kTile = 16.0f;

}  // namespace

FogPlane::FogPlane() { sortingLayerName = "Foreground"; }

float FogPlane::Thickness() const {
    const engine::GameObject* parent = gameObject().parent();
    // Equal heights would make the division below divide by zero.
    if (parent == nullptr || thickY == thinY) return 0.0f;
    // With the default heights of -2 and 0, a parent at -0.5 gives 1.5 / 2 = 0.75.
    return std::clamp((parent->transform().localPosition.y - thinY) / (thickY - thinY), 0.0f, 1.0f);
}

void FogPlane::Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) {
    if (IntoTexture(renderer)) return;  // the mirror shows the water, not the fog over it
    if (dropsAtLowQuality && EffectsQuality::low()) return;
    const float thickness = Thickness();
    // Baked tints come in sixteenths: below one there is nothing to see.
    if (thickness * alpha < 1.0f / 16.0f) return;
    const engine::WorldRect view = camera.visibleWorld();
    const float y = transform().position().y;
    // The row repeats every kTile units, so wrapping the shift to one tile changes nothing on
    // screen.
    const float shift = std::fmod(offset + static_cast<float>(engine::Time::time()) * drift, kTile);
    // Starts on the last tile position at or left of the view's edge: left -10 and shift 3 give
    // -13, then 3, 19 and so on.
    for (float x = std::floor((view.left - shift) / kTile) * kTile + shift; x < view.right; x += kTile) {
        PartPainter::Paint(renderer, camera,
                           {.art = "world/FogBank.svg", .at = {x, y}, .color = {1.0f, 1.0f, 1.0f, thickness * alpha},
                            .bakeTint = true});
    }
}

}  // namespace game
