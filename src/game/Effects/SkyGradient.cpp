/*
 * Fills the output from the top of a band of world heights down to the last row with a vertical
 * gradient of three colours. Draw reads the stops once, turns the centre of each pixel row into a
 * place in the band, takes its colour from ColourAt and, if asked, divides out the ambient light.
 * Neighbouring rows that come out equal are merged into one rectangle. The fills are opaque and as
 * wide as the output, so they cover whatever was drawn there before.
 */
#include "game/Effects/SkyGradient.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Render/Camera.h"
#include "engine/Render/Material.h"
#include "engine/Render/RenderSettings.h"
#include "engine/Render/Renderer.h"

namespace game {
namespace {

// Clamping comes first so that the cast stays within 0..255; the added half rounds to nearest, so
// 0.5 becomes 128.
std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

engine::Color Unlit(engine::Color c, engine::Color ambient) {
    // The floor of 0.02 avoids a division by zero. A channel brighter than its light cannot be
    // fully restored: 0.6 under a light of 0.5 is cut to 1, and the multiply brings it back only
    // to 0.5.
    auto divide = [](float value, float light) { return std::clamp(value / std::max(light, 0.02f), 0.0f, 1.0f); };
    return {divide(c.r, ambient.r), divide(c.g, ambient.g), divide(c.b, ambient.b), c.a};
}

engine::Color AmbientFor(const engine::Renderer& renderer) {
    const engine::Camera* camera = renderer.drawingCamera();
    if (camera != nullptr && camera->targetTexture) return {};
    return engine::RenderSettings::ambientLight();
}

SkyGradient::SkyGradient() {
    sortingLayerName = "Sky";
    sortingOrder = -100;
}

SkyGradient::Stops SkyGradient::ReadStops() const {
    if (source == nullptr) {
        const engine::Color plain{0.4f, 0.6f, 0.85f, 1.0f};
        return {plain, plain, plain, 0.5f};
    }
    // The middle is kept off 0 and 1 because ColourAt divides by it and by one minus it.
    return {source->GetColor("_ColorTop"), source->GetColor("_ColorMid"), source->GetColor("_ColorBot"),
            std::clamp(source->GetFloat("_Middle", 0.5f), 0.01f, 0.99f)};
}

// With the middle at 0.5, a t of 0.25 is halfway from bot to mid, and 0.75 halfway from mid to
// top.
engine::Color SkyGradient::ColourAt(const Stops& stops, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t < stops.middle ? engine::Lerp(stops.bot, stops.mid, t / stops.middle)
                            : engine::Lerp(stops.mid, stops.top, (t - stops.middle) / (1.0f - stops.middle));
}

void SkyGradient::Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) {
    const engine::WorldRect view = camera.visibleWorld();
    const float bandLow = mirrored ? view.bottom : low;
    const float bandHigh = mirrored || !toViewTop ? high : view.top;
    // An empty band would also make the division by its height below meaningless.
    if (bandHigh <= bandLow) return;
    const engine::PixelSize out = renderer.outputSize();
    // The water starts at its line; the sky at the top of the view and
    // reaches down behind everything, its bottom colour below its band.
    const int first = std::clamp(static_cast<int>(std::floor(camera.WorldToScreen({0.0f, bandHigh}).y)), 0, out.height);
    const engine::Color ambient = AmbientFor(renderer);
    const Stops stops = ReadStops();
    // Runs of rows of one colour, each one opaque fill.
    int runStart = first;
    std::uint32_t runColour = 0;
    auto flush = [&](int upTo) {
        if (upTo <= runStart) return;
        auto channel = [runColour](int shift) { return static_cast<float>((runColour >> shift) & 0xFF) / 255.0f; };
        renderer.FillRect({0.0f, static_cast<float>(runStart), static_cast<float>(out.width), static_cast<float>(upTo - runStart)},
                          {channel(16), channel(8), channel(0), 1.0f});
    };
    for (int y = first; y < out.height; ++y) {
        const float worldY = camera.ScreenToWorld({0.0f, static_cast<float>(y) + 0.5f}).y;
        float t = (worldY - bandLow) / (bandHigh - bandLow);
        if (mirrored) t = 1.0f - t;
        engine::Color colour = ColourAt(stops, t);
        if (unaffectedByAmbient) colour = Unlit(colour, ambient);
        // Runs are compared by their final bytes, so rows whose float colours differ too little to
        // show still share a fill.
        const std::uint32_t packed = static_cast<std::uint32_t>(Byte(colour.r) << 16 | Byte(colour.g) << 8 | Byte(colour.b));
        if (y == first) runColour = packed;
        if (packed != runColour) {
            // The finished run is painted before its start and colour are overwritten by the new
            // one, since flush reads both.
            flush(y);
            runStart = y;
            runColour = packed;
        }
    }
    // No colour change ends the last run, so it is painted here.
    flush(out.height);
}

}  // namespace game
