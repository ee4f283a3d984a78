#include "game/Effects/Backdrop.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Art/ArtCache.h"
#include "engine/Render/CameraMapping.h"
#include "engine/Render/Renderer.h"
#include "game/Effects/ArtManifest.h"

namespace game {
namespace {

constexpr float kTile = 16.0f;
constexpr float kFar = std::numeric_limits<float>::infinity();
// Steps of the soils' fade at a seam: fine enough that no band shows.
constexpr int kSeamBands = 12;

// A tile's picture is as wide as the widest step between two tiles' rounded
// left edges, and each tile is cut at the next one's edge: a picture of the
// rounded width fell a pixel short of every other step and left a seam.
int TileWidth(float pixelsPerUnit) { return std::max(1, static_cast<int>(std::ceil(kTile * pixelsPerUnit))); }

std::string LayerArt(GameArea area, const char* layer) {
    return "areas/" + std::string(EnumName(area)) + "_" + layer + ".svg";
}

}  // namespace

Backdrop::Backdrop() {
    sortingLayerName = "Background";
    sortingOrder = 0;
}

void Backdrop::SetStretches(std::vector<Stretch> list) {
    // Weights and Draw treat neighbours in the list as neighbours in the world and the first and
    // last as the outer edges, so the order must hold.
    std::sort(list.begin(), list.end(), [](const Stretch& a, const Stretch& b) { return a.left < b.left; });
    stretches = std::move(list);
}

std::vector<float> Backdrop::Weights(float cameraX) const {
    std::vector<float> weights(stretches.size(), 0.0f);
    if (stretches.empty()) return weights;
    // The search stops at the last stretch, so a camera beyond either end still gets the outermost
    // one. A camera exactly on a seam counts as being in the right-hand stretch.
    std::size_t under = 0;
    while (under + 1 < stretches.size() && cameraX >= stretches[under].right) ++under;
    weights[under] = 1.0f;
    const float half = crossfade * 0.5f;
    // Share with the neighbour whose seam is within half a crossfade.
    if (half > 0.0f && under + 1 < stretches.size() && cameraX > stretches[under].right - half) {
        // With a crossfade of 6 and a seam at 20, the blend runs from 17 to 23. A camera at 18.5
        // gives t = 1.5 / 6 = 0.25, so weights of 0.75 here and 0.25 for the next stretch.
        const float t = (cameraX - (stretches[under].right - half)) / crossfade;
        weights[under] = 1.0f - t;
        weights[under + 1] = t;
    } else if (half > 0.0f && under > 0 && cameraX < stretches[under].left + half) {
        // The mirror case past the seam: at 21.5, t = (23 - 21.5) / 6 = 0.25 goes to the stretch
        // on the left. Both formulas give 0.5 at a shared seam, so the weights do not jump there.
        const float t = ((stretches[under].left + half) - cameraX) / crossfade;
        weights[under] = 1.0f - t;
        weights[under - 1] = t;
    }
    return weights;
}

float Backdrop::DrawLayer(engine::Renderer& renderer, const engine::CameraMapping& camera, const std::string& art,
                          float parallax, float base, float clipLeft, float clipRight, float alpha, float coverRow) {
    const ArtInfo& info = ArtManifest::Get().Info(art);
    const float ppu = camera.pixelsPerUnit();
    const int width = TileWidth(ppu);
    const int height = std::max(1, static_cast<int>(std::lround(info.size.y * ppu)));
    const engine::WorldRect view = camera.visibleWorld();
    const float centre = (view.left + view.right) * 0.5f;
    const float shift = centre * (1.0f - parallax);  // where this layer's tile 0 begins
    const float left = std::max(view.left, clipLeft), right = std::min(view.right, clipRight);
    if (right <= left) return coverRow;
    const engine::Texture& texture = renderer.art().Get(art, {width, height});
    // The tile's top edge on screen: its pivot row sits at base.
    const float top = std::round(camera.WorldToScreen({0.0f, base + info.size.y * (1.0f - info.pivot.y)}).y);
    const float opaqueRow = top + static_cast<float>(texture.opaqueFrom());
    const int visibleRows = static_cast<int>(std::min(static_cast<float>(height), coverRow - top));
    if (visibleRows <= 0) return std::min(coverRow, opaqueRow);
    const float screenLeft = std::round(camera.WorldToScreen({left, 0.0f}).x);
    const float screenRight = std::round(camera.WorldToScreen({right, 0.0f}).x);
    const float firstTile = std::floor((left - shift) / kTile);
    for (float tile = firstTile;; tile += 1.0f) {
        const float tileX = shift + tile * kTile;
        if (tileX >= right) break;
        const float x0 = std::round(camera.WorldToScreen({tileX, 0.0f}).x);
        const float next = std::round(camera.WorldToScreen({tileX + kTile, 0.0f}).x);
        const float from = std::max(x0, screenLeft);
        const float to = std::min({next, x0 + static_cast<float>(width), screenRight});
        if (to <= from) continue;
        // Transparent rows blend; opaque ones are plain copies.
        const int split = std::clamp(texture.opaqueFrom(), 0, visibleRows);
        const int column = static_cast<int>(from - x0), columns = static_cast<int>(to - from);
        const int x = static_cast<int>(from), y = static_cast<int>(top);
        renderer.CopyTexture(texture, {column, 0, columns, split}, x, y, /*blend=*/true, alpha);
        renderer.CopyTexture(texture, {column, split, columns, visibleRows - split}, x, y + split, /*blend=*/false, alpha);
    }
    return alpha >= 1.0f ? std::min(coverRow, opaqueRow) : coverRow;
}

void Backdrop::Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) {
    if (stretches.empty()) return;
    const engine::WorldRect view = camera.visibleWorld();
    const float cameraX = (view.left + view.right) * 0.5f;
    const std::vector<float> weights = Weights(cameraX);
    const float bottom = static_cast<float>(renderer.outputSize().height);
    std::size_t main = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > weights[main]) main = i;
    }

    // Front to back would let each layer hide the next; SDL draws back to
    // front, so the cover lines are worked out first from what lies in front.
    auto coverOf = [&](GameArea area, const char* layer, float base) {
        const std::string art = LayerArt(area, layer);
        const ArtInfo& info = ArtManifest::Get().Info(art);
        const float ppu = camera.pixelsPerUnit();
        const int width = TileWidth(ppu);
        const int height = std::max(1, static_cast<int>(std::lround(info.size.y * ppu)));
        const engine::Texture& texture = renderer.art().Get(art, {width, height});
        const float top = std::round(camera.WorldToScreen({0.0f, base + info.size.y * (1.0f - info.pivot.y)}).y);
        return top + static_cast<float>(texture.opaqueFrom());
    };
    // Each stretch's ground in view hides what lies behind it only below
    // its own opaque rows: the lowest of them serves all.
    float groundCover = 0.0f;
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const bool inView = (i == 0 || stretches[i].left < view.right) &&
                            (i + 1 == stretches.size() || stretches[i].right > view.left);
        if (inView) groundCover = std::max(groundCover, coverOf(stretches[i].area, "ground", 0.0f));
    }
    const float midCover = std::min(groundCover, coverOf(stretches[main].area, "mid", midBase));

    struct Pass {
        const char* layer;
        float parallax, base, cover;
    };
    const Pass passes[] = {{"far", farParallax, farBase, midCover}, {"mid", midParallax, midBase, groundCover}};
    for (const Pass& pass : passes) {
        // The main stretch first, fully; a neighbour fading in over it.
        DrawLayer(renderer, camera, LayerArt(stretches[main].area, pass.layer), pass.parallax, pass.base, -kFar, kFar,
                  1.0f, pass.cover);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (i != main && weights[i] > 0.01f) {
                DrawLayer(renderer, camera, LayerArt(stretches[i].area, pass.layer), pass.parallax, pass.base, -kFar,
                          kFar, weights[i], pass.cover);
            }
        }
    }
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        // The outermost stretches reach on past the walking edges.
        const float left = i == 0 ? -kFar : stretches[i].left;
        const float right = i + 1 == stretches.size() ? kFar : stretches[i].right;
        DrawLayer(renderer, camera, LayerArt(stretches[i].area, "ground"), 1.0f, 0.0f, left, right, 1.0f, bottom);
    }
    // Each soil over its neighbour beside a seam, from half strength at the
    // seam down to nothing, in narrow bands.
    for (std::size_t i = 0; groundSeam > 0.0f && i + 1 < stretches.size(); ++i) {
        const float seam = stretches[i].right;
        if (seam + groundSeam < view.left || seam - groundSeam > view.right) continue;
        const std::string leftSoil = LayerArt(stretches[i].area, "ground");
        const std::string rightSoil = LayerArt(stretches[i + 1].area, "ground");
        for (int band = 0; band < kSeamBands; ++band) {
            const float inner = groundSeam * static_cast<float>(band) / kSeamBands;
            const float outer = groundSeam * static_cast<float>(band + 1) / kSeamBands;
            const float alpha = 0.5f * (1.0f - (static_cast<float>(band) + 0.5f) / kSeamBands);
            DrawLayer(renderer, camera, leftSoil, 1.0f, 0.0f, seam + inner, seam + outer, alpha, bottom);
            DrawLayer(renderer, camera, rightSoil, 1.0f, 0.0f, seam - outer, seam - inner, alpha, bottom);
        }
    }
}

}  // namespace game
