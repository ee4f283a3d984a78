#include "game/Effects/WaterMirror.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Render/Camera.h"
#include "engine/Render/CameraMapping.h"
#include "engine/Render/RenderTexture.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Art/ArtCache.h"
#include "game/Effects/ArtManifest.h"
#include "game/Effects/EffectsQuality.h"

namespace game {
namespace {

constexpr float kStripTile = 16.0f;
// Screen rows per ripple band at 720 lines; more on taller screens.
constexpr float kBandRows = 2.0f;

}  // namespace

WaterMirror::WaterMirror() {
    sortingLayerName = "Background";
    sortingOrder = 210;
}

void WaterMirror::Build() {
    picture = std::make_shared<engine::RenderTexture>(engine::PixelSize{640, 120});
    engine::GameObject& object = scene().CreateObject("WaterMirrorCamera");
    mirrorCamera = &object.AddComponent<engine::Camera>();
    mirrorCamera->targetTexture = picture;
    mirrorCamera->orthographicSize = mirrorHeight * 0.5f;
}

void WaterMirror::LateUpdate() {
    // Rough water ripples faster; the phase runs on its own clock so that a
    // change of roughness does not make the ripples jump.
    const float roughness = std::max(0.0f, distortion / kCalmDistortion);
    mRipplePhase += engine::Time::deltaTime() * (1.0f + 0.25f * (roughness - 1.0f));
    const engine::Camera* main = mainCamera != nullptr ? mainCamera : engine::Camera::main();
    if (main == nullptr || mirrorCamera == nullptr || !picture) return;
    const engine::Vector3 at = main->transform().position();
    mirrorCamera->transform().localPosition = {at.x, mirrorBase + mirrorHeight * 0.5f, at.z};
    mirrorCamera->orthographicSize = mirrorHeight * 0.5f;
    // As wide as the view, as tall as the mirrored band, at a fraction of
    // the screen's pixels.
    const float viewWidth = static_cast<float>(mLastOutput.width) * 2.0f * main->orthographicSize /
                            static_cast<float>(std::max(1, mLastOutput.height));
    // The low level of the effects draws the mirror at half its resolution, half as often.
    const bool low = EffectsQuality::low();
    const float share = low ? resolution * 0.5f : resolution;
    const int every = low ? refreshEvery * 2 : refreshEvery;
    const int width = std::max(16, static_cast<int>(std::lround(static_cast<float>(mLastOutput.width) * share)));
    const int height = std::max(8, static_cast<int>(std::lround(static_cast<float>(width) * mirrorHeight / viewWidth)));
    picture->SetSize({width, height});
    // The water moves slowly: a new mirror picture every few frames is enough.
    mirrorCamera->SetEnabled(every <= 1 || engine::Time::frameCount() % every == 0 || !picture->texture());
}

void WaterMirror::Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) {
    const engine::Camera* drawing = renderer.drawingCamera();
    if (drawing == nullptr || drawing->targetTexture) return;  // never into a mirror
    mLastOutput = renderer.outputSize();
    const engine::WorldRect view = camera.visibleWorld();
    const float depth = waterTop - view.bottom;
    if (depth <= 0.0f) return;
    const float time = static_cast<float>(engine::Time::time());
    const engine::Texture* texture = picture ? picture->texture() : nullptr;
    if (texture != nullptr && mirrorCamera != nullptr) {
        const engine::WorldRect band = mirrorCamera->MappingFor(picture->size()).visibleWorld();
        const float bandPpu = static_cast<float>(texture->height()) / std::max(0.01f, band.top - band.bottom);
        const float ppu = camera.pixelsPerUnit();
        const float rows = std::max(kBandRows, std::round(kBandRows * static_cast<float>(mLastOutput.height) / 720.0f));
        const float firstRow = std::round(camera.WorldToScreen({0.0f, waterTop}).y);
        const float squash = mirrorHeight / depth;  // mirrored units per unit of water
        // The mirror is opaque (its sky fills it): copied without blending,
        // the cheapest copy there is; the ripple strip over it gives the
        // water its colour.
        const float roughness = std::max(0.0f, distortion / kCalmDistortion);
        const float amplitude = wobble * (1.0f + 0.6f * (roughness - 1.0f));
        const float phase = mRipplePhase;
        const float waves = 1.0f + 0.15f * (roughness - 1.0f);
        for (float y = firstRow; y < static_cast<float>(mLastOutput.height); y += rows) {
            const float below = std::clamp((waterTop - camera.ScreenToWorld({0.0f, y + rows * 0.5f}).y) / depth, 0.0f, 1.0f);
            const float height = mirrorBase + below * mirrorHeight;
            const float ripple = amplitude * (0.35f + below) *
                                 (std::sin(phase * 1.7f + below * 23.0f * waves) +
                                  0.5f * std::sin(phase * 2.9f - below * 41.0f * waves));
            const engine::ScreenRect source{(view.left + ripple - band.left) * bandPpu, (band.top - height) * bandPpu,
                                            (view.right - view.left) * bandPpu, rows / ppu * squash * bandPpu};
            const engine::ScreenRect target{0.0f, y, static_cast<float>(mLastOutput.width), rows};
            renderer.DrawTexture(*texture, source, target, {}, /*blend=*/false);
        }
    }
    DrawStrip(renderer, camera, time);
}

// The ripples of the art, drifting slowly along the water line. Each tile
// is as wide as the widest step between two tiles' rounded edges and cut at
// the next one's edge: tiles of the rounded width fell a pixel short of
// every other step, and the bare mirror showed through as a bright line.
// The strip's colour is baked into its picture, so the tiles are copies.
void WaterMirror::DrawStrip(engine::Renderer& renderer, const engine::CameraMapping& camera, float time) {
    constexpr const char* kStrip = "areas/Water_strip.svg";
    if (stripAlpha <= 0.004f) return;
    const engine::WorldRect view = camera.visibleWorld();
    const float ppu = camera.pixelsPerUnit();
    const ArtInfo& info = ArtManifest::Get().Info(kStrip);
    const int width = std::max(1, static_cast<int>(std::ceil(kStripTile * ppu)));
    const int height = std::max(1, static_cast<int>(std::lround(info.size.y * ppu)));
    const engine::Texture& texture = renderer.art().GetTinted(kStrip, {width, height}, {1.0f, 1.0f, 1.0f, stripAlpha});
    // The picture's pivot row sits on the water line.
    const int top = static_cast<int>(
        std::round(camera.WorldToScreen({0.0f, waterTop}).y - (1.0f - info.pivot.y) * static_cast<float>(height)));
    const float drift = std::fmod(time * 0.15f, kStripTile);
    for (float x = std::floor((view.left - drift) / kStripTile) * kStripTile + drift; x < view.right; x += kStripTile) {
        const float left = std::round(camera.WorldToScreen({x, 0.0f}).x);
        const float next = std::round(camera.WorldToScreen({x + kStripTile, 0.0f}).x);
        const int columns = std::min(static_cast<int>(next - left), width);
        if (columns <= 0) continue;
        renderer.CopyTexture(texture, {0, 0, columns, height}, static_cast<int>(left), top, /*blend=*/true, 1.0f);
    }
}

}  // namespace game
