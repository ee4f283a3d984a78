/*
 * Gathers drawing calls into one list of triangles and sends it to SDL whenever the texture, the
 * blending or other drawing state changes. A draw call first picks the batch with Use, then
 * appends vertices whose colours already hold the tint and the light; Flush submits them, and the
 * last batch stays in memory until someone calls it. For a lit frame the order is BeginLit, the
 * lit pictures, Multiply, the unlit pictures, EndUnlit. Multiply redirects drawing into the light
 * map, and EndUnlit returns to the earlier target and lays the map over it.
 */
#include "engine/Render/Sdl/AcceleratedRenderBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/Render/Sdl/SdlRenderBackend.h"
#include "engine/Render/Sdl/SdlTexture.h"
#include "engine/Render/Texture.h"

namespace engine {
namespace {

// Channels are clamped to 0..1 and rounded to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and
// 1.7 gives 255.
SDL_Color Bytes(Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace

AcceleratedRenderBackend::AcceleratedRenderBackend(SdlRenderBackend& sdl) : mSdl(sdl) {}

// The map belongs to this object, but SDL frees a renderer's textures along with the renderer, so
// this object must go before the SDL renderer does.
AcceleratedRenderBackend::~AcceleratedRenderBackend() {
    if (mLightMap != nullptr) SDL_DestroyTexture(mLightMap);
}

// Alpha is left alone, since light darkens a picture without making it more transparent. A red of
// 0.8 under a light of 0.5 becomes 0.4, byte 102.
SDL_Color AcceleratedRenderBackend::Lit(Color c) const {
    return Bytes({c.r * mLight.r, c.g * mLight.g, c.b * mLight.b, c.a});
}

void AcceleratedRenderBackend::Count(bool switched) {
    if (mStats == nullptr) return;
    ++mStats->drawCalls;
    if (switched) ++mStats->textureSwitches;
}

// Has to run before vertices are appended: a batch is drawn with a single texture and blend mode,
// so triangles waiting under another pair are sent first. A null texture means plain coloured
// triangles.
void AcceleratedRenderBackend::Use(SDL_Texture* texture, SDL_BlendMode blend) {
    if (!mVertices.empty() && (texture != mTexture || blend != mBlend)) Flush();
    mTexture = texture;
    mBlend = blend;
}

void AcceleratedRenderBackend::Flush() {
    if (mVertices.empty()) return;
    SDL_Renderer* renderer = mSdl.sdl();
    // Untextured batches neither count as a switch nor change mLastDrawn, so page A, a filled
    // rectangle and page A again make three calls but a single switch.
    const bool switched = mTexture != nullptr && mTexture != mLastDrawn;
    if (mTexture != nullptr) {
        SDL_SetTextureBlendMode(mTexture, mBlend);
        // The tint and fade travel in the vertices, so the texture's own modulation is kept
        // neutral.
        SDL_SetTextureColorMod(mTexture, 255, 255, 255);
        SDL_SetTextureAlphaMod(mTexture, 255);
        mLastDrawn = mTexture;
    } else {
        SDL_SetRenderDrawBlendMode(renderer, mBlend);
    }
    SDL_RenderGeometry(renderer, mTexture, mVertices.data(), static_cast<int>(mVertices.size()), nullptr, 0);
    if (mTexture != nullptr) {
        // Blending is a lasting property of the texture, shared by every picture on its page, so
        // it goes back to the ordinary mode for whoever draws from it next.
        SDL_SetTextureBlendMode(mTexture, SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    Count(switched);
    mVertices.clear();
}

void AcceleratedRenderBackend::Quad(const Texture& texture, const ScreenRect& from, const ScreenRect& to, double angle,
                                    Vector2 pivot, bool flipX, bool flipY, Color tint) {
    // SDL refuses triangles whose texture points lie outside the texture: a
    // source reaching past the picture's edge (the mirror's rippled bands)
    // is cut to it, and the destination with it, as SDL's copy does.
    ScreenRect src = from, dst = to;
    if (angle == 0.0 && src.w > 0.0f && src.h > 0.0f) {
        const float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
        const float sx = dst.w / src.w, sy = dst.h / src.h;
        // How many source pixels stick out on each side. For a picture 100 wide, a source at x -10
        // with width 50 drawn at x 200 with width 100 has scale 2 and left 10: the source becomes
        // 0..40 and the destination starts at 220 with width 80.
        const float left = std::max(0.0f, -src.x), top = std::max(0.0f, -src.y);
        const float right = std::max(0.0f, src.x + src.w - w), bottom = std::max(0.0f, src.y + src.h - h);
        src = {src.x + left, src.y + top, src.w - left - right, src.h - top - bottom};
        if (src.w <= 0.0f || src.h <= 0.0f) return;
        // A mirrored picture shows its right side on the left, so it is the cut on the right that
        // moves the destination's left edge; the same holds for top and bottom.
        dst = {dst.x + (flipX ? right : left) * sx, dst.y + (flipY ? bottom : top) * sy, src.w * sx, src.h * sy};
    }
    int pageW = 0, pageH = 0;
    SDL_Texture* sdl = SdlTextureOf(texture);
    SDL_QueryTexture(sdl, nullptr, nullptr, &pageW, &pageH);
    if (pageW <= 0 || pageH <= 0) return;
    // Source pixels count from the picture's corner, while SDL wants fractions of the whole page.
    // A picture at pageX 512 on a page 2048 wide, with a source from 0 to 256, gets u from 0.25 to
    // 0.375.
    float u0 = (static_cast<float>(texture.pageX()) + src.x) / static_cast<float>(pageW);
    float v0 = (static_cast<float>(texture.pageY()) + src.y) / static_cast<float>(pageH);
    float u1 = (static_cast<float>(texture.pageX()) + src.x + src.w) / static_cast<float>(pageW);
    float v1 = (static_cast<float>(texture.pageY()) + src.y + src.h) / static_cast<float>(pageH);
    for (float* uv : {&u0, &u1, &v0, &v1}) *uv = std::clamp(*uv, 0.0f, 1.0f);
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    const double turn = angle * 3.14159265358979323846 / 180.0;
    const float c = static_cast<float>(std::cos(turn)), s = static_cast<float>(std::sin(turn));
    const float px = dst.x + pivot.x, py = dst.y + pivot.y;
    const SDL_Color colour = Lit(tint);
    // Turns a corner about the pivot, which is given relative to the corner of dst. As y grows
    // downwards, a positive angle turns clockwise: at 90 degrees a point right of the pivot lands
    // below it.
    auto corner = [&](float x, float y, float u, float v) {
        const float dx = x - px, dy = y - py;
        return SDL_Vertex{{px + dx * c - dy * s, py + dx * s + dy * c}, colour, {u, v}};
    };
    const SDL_Vertex tl = corner(dst.x, dst.y, u0, v0), tr = corner(dst.x + dst.w, dst.y, u1, v0);
    const SDL_Vertex bl = corner(dst.x, dst.y + dst.h, u0, v1), br = corner(dst.x + dst.w, dst.y + dst.h, u1, v1);
    mVertices.insert(mVertices.end(), {tl, tr, br, tl, br, bl});
}

void AcceleratedRenderBackend::Clear(Color color) {
    // Waiting triangles were asked for before the clear, so they must reach SDL first or they
    // would appear on top of it.
    Flush();
    mSdl.Clear({color.r * mLight.r, color.g * mLight.g, color.b * mLight.b, color.a});
}

void AcceleratedRenderBackend::FillRect(const ScreenRect& rect, Color color) {
    Use(nullptr, SDL_BLENDMODE_BLEND);
    const SDL_Color c = Lit(color);
    const SDL_Vertex tl{{rect.x, rect.y}, c, {0, 0}}, tr{{rect.x + rect.w, rect.y}, c, {0, 0}};
    const SDL_Vertex bl{{rect.x, rect.y + rect.h}, c, {0, 0}}, br{{rect.x + rect.w, rect.y + rect.h}, c, {0, 0}};
    mVertices.insert(mVertices.end(), {tl, tr, br, tl, br, bl});
}

void AcceleratedRenderBackend::CopyTexture(const Texture& texture, const PixelRect& src, int x, int y, bool blend,
                                           float alpha) {
    // Only an opaque copy without blending may replace the pixels outright. A fade needs blending
    // even when blend is false, because without it alpha would not mix with what lies beneath.
    const bool plain = !blend && alpha >= 1.0f;
    Use(SdlTextureOf(texture), plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const ScreenRect source{static_cast<float>(src.x), static_cast<float>(src.y), static_cast<float>(src.w),
                            static_cast<float>(src.h)};
    Quad(texture, source, {static_cast<float>(x), static_cast<float>(y), source.w, source.h}, 0.0, {}, false, false,
         {1.0f, 1.0f, 1.0f, alpha});
}

void AcceleratedRenderBackend::DrawTexture(const Texture& texture, const std::optional<ScreenRect>& src,
                                           const ScreenRect& dst, Color tint, bool blend) {
    Use(SdlTextureOf(texture), blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    const ScreenRect whole{0.0f, 0.0f, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
    Quad(texture, src.value_or(whole), dst, 0.0, {}, false, false, tint);
}

void AcceleratedRenderBackend::DrawTextureEx(const Texture& texture, const ScreenRect& dst, double angle, Vector2 pivot,
                                             bool flipX, bool flipY, Color tint, bool additive) {
    Use(SdlTextureOf(texture), additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const ScreenRect whole{0.0f, 0.0f, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
    Quad(texture, whole, dst, angle, pivot, flipX, flipY, tint);
}

// The vertices are taken as a plain triangle list, three for each triangle, because Flush draws
// without indices.
void AcceleratedRenderBackend::DrawGeometry(const std::vector<Vertex>& vertices, const Texture* texture) {
    Use(texture != nullptr ? SdlTextureOf(*texture) : nullptr, SDL_BLENDMODE_BLEND);
    float scaleU = 1.0f, scaleV = 1.0f, offsetU = 0.0f, offsetV = 0.0f;
    if (texture != nullptr) {
        // The texture's 0..1 within its page.
        int pageW = 0, pageH = 0;
        SDL_QueryTexture(SdlTextureOf(*texture), nullptr, nullptr, &pageW, &pageH);
        if (pageW > 0 && pageH > 0) {
            // Maps the picture's 0..1 to its share of the page: 256 pixels at pageX 512 of 2048
            // give scale 0.125 and offset 0.25, so u 0.5 becomes 0.3125. Clamping u and v below
            // keeps a vertex from reaching into a neighbouring picture.
            scaleU = static_cast<float>(texture->width()) / static_cast<float>(pageW);
            scaleV = static_cast<float>(texture->height()) / static_cast<float>(pageH);
            offsetU = static_cast<float>(texture->pageX()) / static_cast<float>(pageW);
            offsetV = static_cast<float>(texture->pageY()) / static_cast<float>(pageH);
        }
    }
    // A default Color stands for no darkening, which lets the vertex bytes pass through unchanged.
    const bool lit = !(mLight == Color{});
    auto light = [](Uint8 channel, float by) { return static_cast<Uint8>(static_cast<float>(channel) * by + 0.5f); };
    for (const Vertex& v : vertices) {
        const SDL_Color colour = lit ? SDL_Color{light(v.color.r, mLight.r), light(v.color.g, mLight.g),
                                                 light(v.color.b, mLight.b), v.color.a}
                                     : SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        mVertices.push_back({{v.position.x, v.position.y},
                             colour,
                             {offsetU + std::clamp(v.uv.x, 0.0f, 1.0f) * scaleU, offsetV + std::clamp(v.uv.y, 0.0f, 1.0f) * scaleV}});
    }
}

void AcceleratedRenderBackend::SetClip(const PixelRect* clip) {
    // The gathered triangles belong to the old clip, so they are drawn before it changes. The
    // rectangle is then copied, because ApplyClip needs it again after each change of target.
    Flush();
    mClipped = clip != nullptr;
    if (clip != nullptr) mClip = *clip;
    ApplyClip();
}

// SDL keeps separate clip state for a texture target, so Multiply and EndUnlit call this after
// switching.
void AcceleratedRenderBackend::ApplyClip() { mSdl.SetClip(mClipped ? &mClip : nullptr); }

void AcceleratedRenderBackend::BeginLit(Color light) {
    Flush();
    // Vertices already gathered keep the colour they were given; the new light affects only later
    // ones. The light's own alpha is dropped.
    mLight = {light.r, light.g, light.b, 1.0f};
}

// The map holds colour already multiplied by cover. White at alpha 0.5 leaves colour 0.5 and cover
// 0.5; over a world value of 0.4 that gives 0.5 + 0.4 * 0.5 = 0.7, the same as blending it there
// directly.
bool AcceleratedRenderBackend::OpenLightMap() {
    SDL_Renderer* renderer = mSdl.sdl();
    const PixelSize size = mSdl.OutputSize();
    int w = 0, h = 0;
    if (mLightMap != nullptr) SDL_QueryTexture(mLightMap, nullptr, nullptr, &w, &h);
    // The texture is kept from frame to frame and made anew only when the output size differs, as
    // for a resized window.
    if (mLightMap == nullptr || w != size.width || h != size.height) {
        if (mLightMap != nullptr) SDL_DestroyTexture(mLightMap);
        mLightMap = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
        if (mLightMap == nullptr) return false;
        // Drawn over the world as it holds it: its colours are the light
        // already weighed by how much it covers.
        SDL_SetTextureBlendMode(mLightMap, SDL_ComposeCustomBlendMode(
                                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    }
    // Read before the switch below, since EndUnlit needs it to find its way back.
    mUnderLightMap = mSdl.target();
    if (!mSdl.SetTarget(mLightMap)) return false;
    // Nothing of the world covered, no light yet. Blending into it keeps
    // its colours weighed by their cover (one picture over another), an
    // added light adds to them and covers nothing, an opaque copy replaces.
    mSdl.Clear({0.0f, 0.0f, 0.0f, 0.0f});
    return true;
}

void AcceleratedRenderBackend::Multiply(Color light) {
    // The lit pictures must land on the world before the target changes, or they would end up in
    // the light map.
    Flush();
    mLight = {};
    mInLightMap = OpenLightMap();
    if (!mInLightMap) {
        mSdl.SetTarget(mUnderLightMap);
        mSdl.Multiply(light);
    }
    ApplyClip();
}

void AcceleratedRenderBackend::EndUnlit() {
    // The last unlit pictures still belong in the map, so they are sent before the target goes
    // back.
    Flush();
    mLight = {};
    if (!mInLightMap) return;
    mInLightMap = false;
    mSdl.SetTarget(mUnderLightMap);
    ApplyClip();
    int w = 0, h = 0;
    SDL_QueryTexture(mLightMap, nullptr, nullptr, &w, &h);
    // Drawn straight through SDL and not by Use and Flush: Flush would replace the map's composed
    // blend mode with an ordinary one, and that mode is set only when the texture is made. White
    // vertices leave the map's colours as they are.
    const SDL_Color white{255, 255, 255, 255};
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const SDL_Vertex tl{{0, 0}, white, {0, 0}}, tr{{fw, 0}, white, {1, 0}};
    const SDL_Vertex bl{{0, fh}, white, {0, 1}}, br{{fw, fh}, white, {1, 1}};
    const SDL_Vertex quad[6] = {tl, tr, br, tl, br, bl};
    SDL_RenderGeometry(mSdl.sdl(), mLightMap, quad, 6, nullptr, 0);
    // Compared before mLastDrawn is updated, so that laying the map counts as a switch when
    // another texture was drawn last.
    Count(mLightMap != mLastDrawn);
    mLastDrawn = mLightMap;
    if (mStats != nullptr) ++mStats->lightMaps;
}

}  // namespace engine
