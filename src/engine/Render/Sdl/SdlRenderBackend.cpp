/*
 * Turns the engine's draw calls into SDL renderer calls, either for a window or for an off-screen
 * surface. Each draw call is counted, sets the colour or tint it needs, and issues its SDL call.
 * SDL keeps blend modes on the renderer and on each texture between calls, so the code rests on
 * one convention: both stand at SDL_BLENDMODE_BLEND between draws, and a method that needs another
 * mode puts it back before returning. The remaining methods manage render targets, give direct
 * access to a software surface's pixels, and present the finished frame, whole or in parts.
 */
#include "engine/Render/Sdl/SdlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/Art/ArtCache.h"
#include "engine/Art/Image.h"
#include "engine/Core/Log.h"
#include "engine/Render/RenderTexture.h"
#include "engine/Render/Sdl/SdlTexture.h"
#include "engine/Render/Texture.h"

namespace engine {
namespace {

// Clamps to 0..1 and rounds to the nearest byte, so 0.5 gives 127.5 + 0.5 = 128 and anything above
// 1 gives 255. Without the clamp, a colour brighter than 1 would not fit in a Uint8.
Uint8 Byte(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

void SetDrawColor(SDL_Renderer* renderer, Color color) {
    SDL_SetRenderDrawColor(renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
}

// SDL stores the tint on the texture, not with the copy, so every textured draw sets it again.
// Otherwise it would inherit the tint of whoever drew the texture last.
void SetTint(SDL_Texture* texture, Color tint) {
    SDL_SetTextureColorMod(texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(texture, Byte(tint.a));
}

SDL_FRect ToSdl(const ScreenRect& rect) { return {rect.x, rect.y, rect.w, rect.h}; }

// The engine's vertices are laid out as SDL's, so they are copied as they are.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
// Equal sizes alone would not catch swapped fields. DrawGeometry copies the raw bytes, so each
// field must also start at the same offset.
static_assert(offsetof(Vertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

}  // namespace

// The far edges are rounded up from x + w and y + h, not from the size, so every pixel touched is
// covered: x = 1.5 with w = 2 gives left 1, right 4 and a width of 3. A negative size becomes 0.
PixelRect ToPixelRect(const ScreenRect& rect) {
    const int left = static_cast<int>(std::floor(rect.x)), top = static_cast<int>(std::floor(rect.y));
    const int right = static_cast<int>(std::ceil(rect.x + rect.w)), bottom = static_cast<int>(std::ceil(rect.y + rect.h));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface)
    : mRenderer(renderer), mWindow(window), mSurface(surface) {
    // SDL's draw blend mode starts as none, which would make FillRect overwrite instead of
    // applying its alpha. Multiply relies on this mode too and restores it.
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    // The driver's name is asked once here. ReachableSurface and the partial Present both depend
    // on the result.
    mSoftware = std::strcmp(name(), "software") == 0;
}

SdlRenderBackend::~SdlRenderBackend() {
    // The renderer goes first because it may still refer to the surface it draws into. The window
    // is not destroyed here.
    SDL_DestroyRenderer(mRenderer);
    if (mSurface != nullptr) SDL_FreeSurface(mSurface);
}

const char* SdlRenderBackend::name() const {
    SDL_RendererInfo info{};
    // An empty string stands for a failed query, so the result is never null and the constructor
    // can compare it directly.
    return SDL_GetRendererInfo(mRenderer, &info) == 0 && info.name != nullptr ? info.name : "";
}

PixelSize SdlRenderBackend::OutputSize() const {
    PixelSize size;
    if (SDL_Texture* target = SDL_GetRenderTarget(mRenderer)) {
        SDL_QueryTexture(target, nullptr, nullptr, &size.width, &size.height);
    } else if (SDL_GetRendererOutputSize(mRenderer, &size.width, &size.height) != 0) {
        // A failed query gives 1x1 instead of zero, so the size stays usable as a divisor.
        size = {1, 1};
    }
    return size;
}

SDL_Surface* SdlRenderBackend::ReachableSurface() const {
    // While a render target is set, drawing goes to that texture, so pixels written to the surface
    // would land in the wrong picture.
    if (SDL_GetRenderTarget(mRenderer) != nullptr) return nullptr;
    // The off-screen surface wins; otherwise a software renderer's window surface is used. It is
    // fetched on each call and not stored, because SDL replaces it when the window is resized.
    SDL_Surface* surface =
        mSurface != nullptr ? mSurface : mSoftware && mWindow != nullptr ? SDL_GetWindowSurface(mWindow) : nullptr;
    if (surface == nullptr || SDL_MUSTLOCK(surface)) return nullptr;
    // Both accepted formats take 32 bits per pixel with red, green and blue in the same places.
    // They differ only in whether the top byte holds alpha.
    const Uint32 format = surface->format->format;
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888 ? surface : nullptr;
}

bool SdlRenderBackend::SetTarget(SDL_Texture* target) { return SDL_SetRenderTarget(mRenderer, target) == 0; }

const Texture* SdlRenderBackend::TargetFor(RenderTexture& picture) {
    const PixelSize size = picture.size();
    if (const Texture* kept = picture.KeptFor(mRenderer)) {
        if (kept->width() == size.width && kept->height() == size.height) return kept;
    }
    // An empty Texture is handed over before a new one is made, so the early returns below do not
    // leave the picture with one of the wrong size.
    picture.Keep(Texture(), mRenderer);
    if (size.width <= 0 || size.height <= 0) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
    if (texture == nullptr) {
        Log::Error("cannot make a render texture of ", size.width, "x", size.height, ": ", SDL_GetError());
        return nullptr;
    }
    // New textures get the blending mode that the draw methods expect to find and restore.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    picture.Keep(WrapSdlTexture(texture, size.width, size.height), mRenderer);
    return picture.texture();
}

void SdlRenderBackend::Show(RenderTexture& picture, const SDL_Surface& drawn) {
    picture.Keep(MakePicture(mRenderer, ImageOf(drawn)), mRenderer);
}

void SdlRenderBackend::Present() {
    if (mWindow != nullptr) SDL_RenderPresent(mRenderer);
}

void SdlRenderBackend::Present(const std::vector<PixelRect>& areas) {
    if (mWindow == nullptr) return;
    // Only the software renderer's window surface can be updated in parts. Other renderers present
    // the whole frame.
    if (!mSoftware) {
        SDL_RenderPresent(mRenderer);
        return;
    }
    // SDL queues draw commands, and updating the window surface does not run them. Without this
    // flush the areas would be shown before the latest drawing had reached the surface.
    SDL_RenderFlush(mRenderer);
    std::vector<SDL_Rect> rects;
    rects.reserve(areas.size());
    for (const PixelRect& area : areas) rects.push_back(engine::ToSdl(area));
    // If the partial update fails, the whole frame is presented instead.
    if (SDL_UpdateWindowSurfaceRects(mWindow, rects.data(), static_cast<int>(rects.size())) != 0) {
        SDL_RenderPresent(mRenderer);
    }
}

void SdlRenderBackend::SetVSync(bool on) {
    if (mWindow != nullptr && SDL_RenderSetVSync(mRenderer, on ? 1 : 0) != 0) {
        Log::Warning("cannot turn vsync ", on ? "on" : "off", ": ", SDL_GetError());
    }
}

void SdlRenderBackend::Count(const Texture* texture) {
    if (mStats == nullptr) return;
    ++mStats->drawCalls;
    // Asking for the native pointer creates the texture of a WhenDrawn picture if it does not
    // exist yet.
    const void* native = texture != nullptr ? static_cast<const void*>(texture->native()) : nullptr;
    // Untextured draws leave the last texture remembered. Drawing A, a fill, A and then B counts
    // four draw calls but two switches, provided A was not already the last texture.
    if (native != nullptr && native != mLastTexture) ++mStats->textureSwitches;
    if (native != nullptr) mLastTexture = native;
}

void SdlRenderBackend::Clear(Color color) {
    Count(nullptr);
    SetDrawColor(mRenderer, color);
    // SDL's clear ignores the clip rectangle and does not blend, unlike FillRect.
    SDL_RenderClear(mRenderer);
}

void SdlRenderBackend::FillRect(const ScreenRect& rect, Color color) {
    Count(nullptr);
    SetDrawColor(mRenderer, color);
    const SDL_FRect area = ToSdl(rect);
    SDL_RenderFillRectF(mRenderer, &area);
}

void SdlRenderBackend::CopyTexture(const Texture& texture, const PixelRect& src, int x, int y, bool blend, float alpha) {
    Count(&texture);
    SDL_Texture* sdl = SdlTextureOf(texture);
    SetTint(sdl, {1.0f, 1.0f, 1.0f, alpha});
    // Without blending the copy replaces what lies below, so a faded one
    // blends whatever is asked.
    const bool plain = !blend && Byte(alpha) == 255;
    // The test uses the rounded byte, so an alpha of 0.999 (byte 255) still counts as opaque,
    // while 0.99 (byte 252) blends.
    if (plain) SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_NONE);
    const SDL_Rect source = engine::ToSdl(src), dst{x, y, src.w, src.h};
    SDL_RenderCopy(mRenderer, sdl, &source, &dst);
    if (plain) SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::DrawTexture(const Texture& texture, const std::optional<ScreenRect>& src, const ScreenRect& dst,
                                   Color tint, bool blend) {
    Count(&texture);
    SDL_Texture* sdl = SdlTextureOf(texture);
    SetTint(sdl, tint);
    // Textures are shared by every sprite showing the same picture: the
    // blend mode is set for this one copy and put back.
    if (!blend) SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_NONE);
    const SDL_FRect area = ToSdl(dst);
    if (src) {
        // SDL takes the source in whole pixels, so a fractional source is widened to every pixel
        // it touches. The destination keeps its fractions.
        const SDL_Rect source = engine::ToSdl(ToPixelRect(*src));
        SDL_RenderCopyF(mRenderer, sdl, &source, &area);
    } else {
        SDL_RenderCopyF(mRenderer, sdl, nullptr, &area);
    }
    if (!blend) SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::DrawTextureEx(const Texture& texture, const ScreenRect& dst, double angle, Vector2 pivot,
                                     bool flipX, bool flipY, Color tint, bool additive) {
    Count(&texture);
    SDL_Texture* sdl = SdlTextureOf(texture);
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SetTint(sdl, tint);
    if (additive) SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_ADD);
    const SDL_FRect area = ToSdl(dst);
    // Without rotation or flip the pivot has no effect, so the simpler copy gives the same
    // placement.
    if (angle == 0.0 && flip == 0) {
        SDL_RenderCopyF(mRenderer, sdl, nullptr, &area);
    } else {
        // SDL measures this point from the top-left corner of the destination, not from the
        // output's origin.
        const SDL_FPoint centre{pivot.x, pivot.y};
        SDL_RenderCopyExF(mRenderer, sdl, nullptr, &area, angle, &centre, static_cast<SDL_RendererFlip>(flip));
    }
    if (additive) SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::DrawGeometry(const std::vector<Vertex>& vertices, const Texture* texture) {
    Count(texture);
    // The buffer is a member so that its memory is reused from call to call.
    mVertices.resize(vertices.size());
    std::memcpy(mVertices.data(), vertices.data(), vertices.size() * sizeof(Vertex));
    // No index list is passed, so each three consecutive vertices form one triangle.
    SDL_RenderGeometry(mRenderer, texture != nullptr ? SdlTextureOf(*texture) : nullptr, mVertices.data(),
                       static_cast<int>(mVertices.size()), nullptr, 0);
}

void SdlRenderBackend::SetClip(const PixelRect* clip) {
    if (clip == nullptr) {
        SDL_RenderSetClipRect(mRenderer, nullptr);
        return;
    }
    // SDL treats an empty clip rectangle as "no clip": keep a 1-pixel area
    // outside the picture instead.
    SDL_Rect area = engine::ToSdl(*clip);
    if (area.w <= 0 || area.h <= 0) area = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(mRenderer, &area);
}

void SdlRenderBackend::Multiply(Color light) {
    Count(nullptr);
    // This mode multiplies what is already drawn by the colour: a light of 0.5 becomes byte 128
    // and turns a channel of 200 into about 100. White leaves the picture unchanged.
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_MOD);
    SetDrawColor(mRenderer, {light.r, light.g, light.b, 1.0f});
    SDL_RenderFillRect(mRenderer, nullptr);
    // Later fills count on the renderer blending again.
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
}

}  // namespace engine
