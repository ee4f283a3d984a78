/*
 * Update copies the slider's share into mValue and lets mTrail follow it downwards at a fixed
 * rate. Draw then only reads the two: it paints the back, cuts the fill picture into a health
 * segment and a trail segment, and paints the frame over them. Start sets both values alike, so a
 * new bar shows no trail.
 */
#include "game/Effects/HealthBarView.h"

#include <algorithm>
#include <cmath>

#include "engine/Art/ArtCache.h"
#include "engine/Core/Time.h"
#include "engine/Render/Camera.h"
#include "engine/Render/CameraMapping.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Slider.h"
#include "game/Effects/ArtManifest.h"
#include "game/Effects/PartPainter.h"

namespace game {
namespace {

constexpr const char* kBack = "characters/HealthBar_back.svg";
constexpr const char* kFill = "characters/HealthBar_fill.svg";
constexpr const char* kFrame = "characters/HealthBar_frame.svg";
// Share of the bar the lingering segment drains per second.
constexpr float kTrailDrain = 0.6f;

engine::Color FillColour(float value) {
    const engine::Color whole{0.45f, 0.85f, 0.35f, 1.0f}, half{1.0f, 0.82f, 0.3f, 1.0f}, low{0.95f, 0.3f, 0.25f, 1.0f};
    return value > 0.5f ? engine::Lerp(half, whole, (value - 0.5f) * 2.0f) : engine::Lerp(low, half, value * 2.0f);
}

}  // namespace

HealthBarView::HealthBarView() {
    sortingLayerName = "Effects";
    unlit = true;  // read at night too
}

void HealthBarView::Start() {
    mSlider = gameObject().GetComponent<engine::Slider>();
    // Without a slider the bar stays full, since Update then leaves mValue alone.
    mValue = mTrail = mSlider != nullptr ? mSlider->normalizedValue() : 1.0f;
}

// A drop from 1.0 to 0.7 leaves 0.3 to drain, which takes half a second at 0.6 per second. The
// trail stops at the value and never falls below it.
void HealthBarView::Update() {
    if (mSlider != nullptr) mValue = std::clamp(mSlider->normalizedValue(), 0.0f, 1.0f);
    // Healing shows at once; a loss lingers, then drains.
    mTrail = mValue >= mTrail ? mValue : std::max(mValue, mTrail - kTrailDrain * engine::Time::deltaTime());
}

void HealthBarView::Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) {
    // A sign for the player, not a thing of the world: the water does not mirror it.
    if (const engine::Camera* drawing = renderer.drawingCamera(); drawing != nullptr && drawing->targetTexture) return;
    const engine::Vector3 position = transform().position();
    const engine::Vector2 at{position.x, position.y};
    PartPainter::Paint(renderer, camera, {.art = kBack, .at = at});

    // The fill is one picture cut to length, so that no value needs a
    // picture of its own.
    const ArtInfo& frame = ArtManifest::Get().Info(kFrame);
    const ArtInfo& fill = ArtManifest::Get().Info(kFill);
    // The fallback starts half the fill's width left of the bar's position, which centres the
    // fill.
    const engine::Vector2 start = at + frame.Anchor("fillStart", {-fill.size.x * 0.5f, 0.0f});
    const float ppu = camera.pixelsPerUnit();
    // At least one pixel each way, so a far zoom never asks for a picture of zero size.
    const int width = std::max(1, static_cast<int>(std::lround(fill.size.x * ppu)));
    const int height = std::max(1, static_cast<int>(std::lround(fill.size.y * ppu)));
    const engine::Texture& picture = renderer.art().Get(kFill, {width, height});
    // The start point is where the fill's pivot sits, so the offset leads to its vertical middle:
    // with a pivot at 0 that is half the height further up.
    const engine::Vector2 left = camera.WorldToScreen({start.x, start.y + fill.size.y * (0.5f - fill.pivot.y)});
    const float top = std::round(left.y - static_cast<float>(height) * 0.5f), x = std::round(left.x);
    auto segment = [&](float from, float to, engine::Color colour) {
        // Both ends are rounded on the same scale, so neighbouring segments share an edge: at
        // width 40 a value of 0.52 ends the fill at pixel 21 and starts the trail there.
        const float a = std::round(from * static_cast<float>(width)), b = std::round(to * static_cast<float>(width));
        // Skips an empty segment, such as the fill at zero health or the trail once it has caught
        // up.
        if (b <= a) return;
        renderer.DrawTexture(picture, engine::ScreenRect{a, 0.0f, b - a, static_cast<float>(height)},
                             engine::ScreenRect{x + a, top, b - a, static_cast<float>(height)}, colour);
    };
    segment(0.0f, mValue, FillColour(mValue));
    segment(mValue, mTrail, {1.0f, 0.95f, 0.85f, 0.85f});
    PartPainter::Paint(renderer, camera, {.art = kFrame, .at = at});
}

}  // namespace game
