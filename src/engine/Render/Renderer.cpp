#include "engine/Render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/Art/ArtCache.h"
#include "engine/Art/SvgLibrary.h"
#include "engine/Core/Log.h"
#include "engine/Render/Camera.h"
#include "engine/Render/PanelCache.h"
#include "engine/Render/RenderTexture.h"
#include "engine/Render/Renderable.h"
#include "engine/Render/RenderSettings.h"
#include "engine/Render/ScreenDrawable.h"
#include "engine/Render/SortingLayers.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Text/TextRenderer.h"
#include "engine/Text/TextSystem.h"

namespace engine {
namespace {

// Threads besides the caller that share the copies into the picture: the
// busiest village drew fastest with five (seven were no faster).
constexpr int kMostDrawingWorkers = 5;

Uint8 Byte(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

void SetDrawColor(SDL_Renderer* renderer, Color color) {
    SDL_SetRenderDrawColor(renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
}

void SetTint(SDL_Texture* texture, Color tint) {
    SDL_SetTextureColorMod(texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(texture, Byte(tint.a));
}

SDL_Rect ToSdlRect(const ScreenRect& rect) {
    const int left = static_cast<int>(std::floor(rect.x)), top = static_cast<int>(std::floor(rect.y));
    const int right = static_cast<int>(std::ceil(rect.x + rect.w)), bottom = static_cast<int>(std::ceil(rect.y + rect.h));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

bool IsWhite(Color color) { return color.r >= 1.0f && color.g >= 1.0f && color.b >= 1.0f; }

// Multiplies the colour channels of 32-bit pixels (blue, green, red, alpha
// in memory) by the colour, 16 bytes at a time through the compiler's
// vector types; alpha is kept.
void MultiplyPixels(std::uint8_t* pixels, int pitch, int width, int height, Color colour) {
    using Bytes = std::uint8_t __attribute__((vector_size(16)));
    using Words = std::uint16_t __attribute__((vector_size(32)));
    auto factor = [](float channel) {
        return static_cast<std::uint16_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 256.0f));
    };
    const std::uint16_t r = factor(colour.r), g = factor(colour.g), b = factor(colour.b);
    const Words scale = {b, g, r, 256, b, g, r, 256, b, g, r, 256, b, g, r, 256};
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            Bytes quad;
            std::memcpy(&quad, row + x * 4, sizeof quad);
            const Words wide = (__builtin_convertvector(quad, Words) * scale) >> 8;
            quad = __builtin_convertvector(wide, Bytes);
            std::memcpy(row + x * 4, &quad, sizeof quad);
        }
        for (; x < width; ++x) {
            std::uint8_t* p = row + x * 4;
            p[0] = static_cast<std::uint8_t>(p[0] * b >> 8);
            p[1] = static_cast<std::uint8_t>(p[1] * g >> 8);
            p[2] = static_cast<std::uint8_t>(p[2] * r >> 8);
        }
    }
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface,
                   std::shared_ptr<WorkerPool> workers)
    : mSdl(renderer),
      mWindow(window),
      mSurface(surface),
      mArt(std::make_unique<ArtCache>(renderer)),
      mText(std::make_unique<TextRenderer>(renderer)),
      mPanels(std::make_unique<PanelCache>(renderer)),
      mWorkers(workers ? workers : std::make_shared<WorkerPool>(WorkerPool::WorkersForThisMachine(kMostDrawingWorkers))) {
    SDL_SetRenderDrawBlendMode(mSdl, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    mSoftware = SDL_GetRendererInfo(mSdl, &info) == 0 && info.name != nullptr && std::strcmp(info.name, "software") == 0;
    RefreshOutputSize();
    if (!workers) sCurrent = this;
}

Renderer::~Renderer() {
    if (sCurrent == this) sCurrent = nullptr;
    // Textures go before the SDL renderer that owns them.
    mPictureRenderers.clear();
    mText.reset();
    mPanels.reset();
    mArt.reset();
    SDL_DestroyRenderer(mSdl);
    if (mSurface != nullptr) SDL_FreeSurface(mSurface);
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window, bool vsync) {
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE;
    if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (renderer == nullptr) {
        Log::Warning("no renderer with vsync and render targets (", SDL_GetError(), "); trying any renderer");
        renderer = SDL_CreateRenderer(window, -1, 0);
    }
    if (renderer == nullptr) {
        Log::Error("cannot create a renderer for the window: ", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) Log::Info("renderer: ", info.name);
    return std::unique_ptr<Renderer>(new Renderer(renderer, window, nullptr));
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(PixelSize size) { return CreateNested(size, nullptr); }

std::unique_ptr<Renderer> Renderer::CreateNested(PixelSize size, std::shared_ptr<WorkerPool> workers) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, size.width), std::max(1, size.height), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::Error("cannot make an off-screen picture: ", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Log::Error("cannot create the software renderer: ", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(renderer, nullptr, surface, std::move(workers)));
}

void Renderer::RefreshOutputSize() {
    if (SDL_Texture* target = SDL_GetRenderTarget(mSdl)) {
        SDL_QueryTexture(target, nullptr, nullptr, &mOutput.width, &mOutput.height);
    } else if (SDL_GetRendererOutputSize(mSdl, &mOutput.width, &mOutput.height) != 0) {
        mOutput = {1, 1};
    }
    mDirect = DirectSurface();
}

SDL_Surface* Renderer::DirectSurface() const {
    if (SDL_GetRenderTarget(mSdl) != nullptr) return nullptr;
    SDL_Surface* surface =
        mSurface != nullptr ? mSurface : mSoftware && mWindow != nullptr ? SDL_GetWindowSurface(mWindow) : nullptr;
    if (surface == nullptr || SDL_MUSTLOCK(surface)) return nullptr;
    const Uint32 format = surface->format->format;
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888 ? surface : nullptr;
}

void Renderer::SetVSync(bool on) {
    if (mWindow != nullptr && SDL_RenderSetVSync(mSdl, on ? 1 : 0) != 0) {
        Log::Warning("cannot turn vsync ", on ? "on" : "off", ": ", SDL_GetError());
    }
}

void Renderer::RenderFrame(const SceneManager& scenes) {
    SDL_Texture* output = SDL_GetRenderTarget(mSdl);
    std::vector<Camera*> targets;
    Camera* main = nullptr;
    for (Camera* camera : scenes.FindObjectsOfType<Camera>()) {
        if (!camera->isActiveAndEnabled()) continue;
        if (camera->targetTexture) {
            targets.push_back(camera);
        } else if (main == nullptr) {
            main = camera;
        }
    }
    std::stable_sort(targets.begin(), targets.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    LandDirect();
    ++mFrames;
    ClearFrameStates();
    for (Camera* camera : targets) {
        if (mSoftware) {
            DrawIntoPicture(scenes, *camera);
            continue;
        }
        const Texture* picture = camera->targetTexture->TargetFor(mSdl);
        if (picture == nullptr || SDL_SetRenderTarget(mSdl, picture->sdl()) != 0) continue;
        RefreshOutputSize();
        DrawWorld(scenes, *camera, /*withAmbient=*/false);
    }
    LandDirect();
    SDL_SetRenderTarget(mSdl, output);
    RefreshOutputSize();
    if (main != nullptr) {
        DrawWorld(scenes, *main, /*withAmbient=*/true);
    } else {
        SDL_SetRenderDrawColor(mSdl, 0, 0, 0, 255);
        SDL_RenderClear(mSdl);
    }
    DrawScreenLayer(scenes);
    LandDirect();
    mArt->EndFrame();
    mPanels->EndFrame();
    ForgetUnusedPictureRenderers();
    mText->EndFrame();
    ClearFrameStates();
}

void Renderer::ClearFrameStates() {
    for (auto& [kind, state] : mFrameStates) state->Clear();
}

void Renderer::DrawIntoPicture(const SceneManager& scenes, const Camera& camera) {
    RenderTexture& picture = *camera.targetTexture;
    const PixelSize size = picture.size();
    if (size.width <= 0 || size.height <= 0 || size.width > 16384 || size.height > 16384) return;
    PictureRenderer& inner = mPictureRenderers[&picture];
    inner.lastUsed = mFrames;
    if (!inner.renderer || inner.renderer->outputSize() != size) inner.renderer = CreateNested(size, mWorkers);
    if (!inner.renderer) return;
    Renderer& drawer = *inner.renderer;
    drawer.DrawWorld(scenes, camera, /*withAmbient=*/false);
    drawer.LandDirect();
    SDL_RenderFlush(drawer.mSdl);
    drawer.mArt->EndFrame();
    picture.Show(mSdl, *drawer.mSurface);
}

void Renderer::ForgetUnusedPictureRenderers() {
    std::erase_if(mPictureRenderers,
                  [this](const auto& item) { return mFrames - item.second.lastUsed > ArtCache::kKeepFrames / 15; });
}

void Renderer::DrawWorld(const SceneManager& scenes, const Camera& camera, bool withAmbient) {
    mDrawingCamera = &camera;
    mClips.clear();
    SDL_RenderSetClipRect(mSdl, nullptr);
    if (mDirect != nullptr) {
        // The clear, shared between the drawing threads like the copies after it.
        const Color c = camera.backgroundColor;
        mDirectCopies.AddFill(DirectTarget(), 0, 0, mDirect->w, mDirect->h,
                              static_cast<std::uint32_t>(Byte(c.a)) << 24 | Byte(c.r) << 16 | Byte(c.g) << 8 | Byte(c.b));
    } else {
        SetDrawColor(mSdl, camera.backgroundColor);
        SDL_RenderClear(mSdl);
    }
    const CameraMapping mapping = camera.MappingFor(mOutput);

    struct Entry {
        int layer;
        int order;
        Renderable* renderable;
    };
    std::vector<Entry> entries;
    for (Renderable* renderable : scenes.FindObjectsOfType<Renderable>()) {
        if (!renderable->isActiveAndEnabled()) continue;
        entries.push_back({SortingLayers::IndexOf(renderable->sortingLayerName), renderable->sortingOrder, renderable});
    }
    // Stable: equal layer and order keep creation order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    for (const Entry& entry : entries) {
        if (!entry.renderable->unlit) entry.renderable->Draw(*this, mapping);
    }
    const Color ambient = RenderSettings::ambientLight();
    if (withAmbient && !IsWhite(ambient)) ApplyAmbient(ambient);
    for (const Entry& entry : entries) {
        if (entry.renderable->unlit) entry.renderable->Draw(*this, mapping);
    }
    mDrawingCamera = nullptr;
}

// SDL's software renderer multiplies a filled rectangle a pixel at a time
// (about 3 ms for 1280x720 here); when the picture is a surface we can
// reach, the multiply runs over its pixels four at a time instead (about a
// sixth of that). Render-target textures and accelerated renderers take
// SDL's own fill.
void Renderer::ApplyAmbient(Color ambient) {
    LandDirect();
    if (SDL_Surface* direct = mDirect) {
        SDL_RenderFlush(mSdl);  // what was queued lands before it is darkened
        // In bands of rows, one to each thread of the pool.
        const int jobs = mWorkers->threads();
        const int rows = (direct->h + jobs - 1) / jobs;
        mWorkers->Run(jobs, [&](int job) {
            const int top = job * rows, height = std::min(rows, direct->h - top);
            if (height <= 0) return;
            MultiplyPixels(static_cast<std::uint8_t*>(direct->pixels) + static_cast<std::ptrdiff_t>(top) * direct->pitch,
                           direct->pitch, direct->w, height, ambient);
        });
        return;
    }
    SDL_SetRenderDrawBlendMode(mSdl, SDL_BLENDMODE_MOD);
    SetDrawColor(mSdl, {ambient.r, ambient.g, ambient.b, 1.0f});
    SDL_RenderFillRect(mSdl, nullptr);
    SDL_SetRenderDrawBlendMode(mSdl, SDL_BLENDMODE_BLEND);
}

void Renderer::DrawScreenLayer(const SceneManager& scenes) {
    std::vector<ScreenDrawable*> drawables;
    for (Component* component : scenes.FindObjectsOfType<Component>()) {
        if (!component->isActiveAndEnabled()) continue;
        if (auto* drawable = dynamic_cast<ScreenDrawable*>(component)) drawables.push_back(drawable);
    }
    std::stable_sort(drawables.begin(), drawables.end(),
                     [](ScreenDrawable* a, ScreenDrawable* b) { return a->screenOrder() < b->screenOrder(); });
    for (ScreenDrawable* drawable : drawables) {
        drawable->DrawScreen(*this);
        if (!mClips.empty()) {
            Log::Warning("a screen drawable left ", mClips.size(), " clip rectangles pushed");
            mClips.clear();
            ApplyClip();
        }
    }
}

void Renderer::Present() {
    LandDirect();
    if (mWindow != nullptr) SDL_RenderPresent(mSdl);
}

SDL_Surface* Renderer::RenderToSurface(const SceneManager& scenes, PixelSize size) {
    if (size.width <= 0 || size.height <= 0 || size.width > 16384 || size.height > 16384) {
        Log::Error("cannot draw a picture of ", size.width, "x", size.height);
        return nullptr;
    }
    SDL_Texture* target =
        SDL_CreateTexture(mSdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.width, size.height);
    if (target == nullptr) {
        Log::Error("cannot make a ", size.width, "x", size.height, " picture to draw into: ", SDL_GetError());
        return nullptr;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(mSdl);
    SDL_Surface* surface = nullptr;
    if (SDL_SetRenderTarget(mSdl, target) != 0) {
        Log::Error("cannot draw into a picture: ", SDL_GetError());
    } else {
        RenderFrame(scenes);
        surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface != nullptr &&
            SDL_RenderReadPixels(mSdl, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
            Log::Error("cannot read the picture back: ", SDL_GetError());
            SDL_FreeSurface(surface);
            surface = nullptr;
        }
        // The screen is opaque, whatever SDL's blending left in the alpha
        // channel of the picture drawn into (soft edges, translucent glows).
        if (surface != nullptr) {
            for (int y = 0; y < surface->h; ++y) {
                auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
                for (int x = 0; x < surface->w; ++x) row[x] |= 0xFF000000u;
            }
        }
    }
    SDL_SetRenderTarget(mSdl, previous);
    SDL_DestroyTexture(target);
    RefreshOutputSize();
    return surface;
}

bool Renderer::SaveScreenshot(const SceneManager& scenes, const std::filesystem::path& path, PixelSize size) {
    SDL_Surface* surface = RenderToSurface(scenes, size);
    if (surface == nullptr) return false;
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("cannot write the screenshot '", path.string(), "': ", IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

void Renderer::FillRect(const ScreenRect& rect, Color color) {
    if (mDirect != nullptr && Byte(color.a) == 255) {
        // An opaque fill replaces what lies below, as SDL's does; SDL cuts
        // the rectangle's corner and size to whole pixels each, and fills
        // at least one pixel each way.
        const std::uint32_t colour = 0xFF000000u | Byte(color.r) << 16 | Byte(color.g) << 8 | Byte(color.b);
        mDirectCopies.AddFill(DirectTarget(), static_cast<int>(rect.x), static_cast<int>(rect.y),
                              std::max(static_cast<int>(rect.w), 1), std::max(static_cast<int>(rect.h), 1), colour);
        return;
    }
    LandDirect();
    SetDrawColor(mSdl, color);
    const SDL_FRect area{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(mSdl, &area);
}

bool Renderer::CopyDirect(const Texture& texture, const SDL_Rect& src, int x, int y, Blend blend) {
    const BlitPicture* pixels = texture.pixels();
    if (mDirect == nullptr || pixels == nullptr) return false;
    mDirectCopies.Add(texture.sharedPixels(), DirectTarget(), src.x, src.y, src.w, src.h, x, y, blend);
    return true;
}

BlitPicture::Target Renderer::DirectTarget() const {
    BlitPicture::Target target{static_cast<std::uint8_t*>(mDirect->pixels), mDirect->pitch, 0, 0, mDirect->w, mDirect->h};
    if (!mClips.empty()) {
        SDL_Rect clip = mClips.back();
        const SDL_Rect whole{0, 0, mDirect->w, mDirect->h};
        if (SDL_IntersectRect(&clip, &whole, &clip) == SDL_FALSE) clip = {0, 0, 0, 0};
        target.clipX = clip.x, target.clipY = clip.y, target.clipW = clip.w, target.clipH = clip.h;
    }
    return target;
}

void Renderer::LandDirect() {
    if (mDirectCopies.empty()) return;
    SDL_RenderFlush(mSdl);  // what SDL has queued lands first
    mDirectCopies.Land();
}

void Renderer::CopyTexture(const Texture& texture, const SDL_Rect& src, int x, int y, bool blend, float alpha) {
    if (!texture.valid() || src.w <= 0 || src.h <= 0) return;
    if (Byte(alpha) == 255 && CopyDirect(texture, src, x, y, blend ? Blend::Alpha : Blend::None)) return;
    // Faded: blended, whatever was asked, with its alpha multiplied in.
    if (mDirect != nullptr && texture.pixels() != nullptr) {
        mDirectCopies.AddTinted(texture.sharedPixels(), DirectTarget(), src.x, src.y, src.w, src.h, x, y,
                                static_cast<std::uint32_t>(Byte(alpha)) << 24 | 0xFFFFFFu);
        return;
    }
    LandDirect();
    SetTint(texture.sdl(), {1.0f, 1.0f, 1.0f, alpha});
    // Without blending the copy replaces what lies below, so a faded one
    // blends whatever is asked.
    const bool plain = !blend && Byte(alpha) == 255;
    if (plain) SDL_SetTextureBlendMode(texture.sdl(), SDL_BLENDMODE_NONE);
    const SDL_Rect dst{x, y, src.w, src.h};
    SDL_RenderCopy(mSdl, texture.sdl(), &src, &dst);
    if (plain) SDL_SetTextureBlendMode(texture.sdl(), SDL_BLENDMODE_BLEND);
}

void Renderer::DrawTexture(const Texture& texture, const std::optional<ScreenRect>& src, const ScreenRect& dst, Color tint) {
    if (!texture.valid()) return;
    const bool white = Byte(tint.r) == 255 && Byte(tint.g) == 255 && Byte(tint.b) == 255 && Byte(tint.a) == 255;
    if (texture.pixels() != nullptr && mDirect != nullptr) {
        // SDL's own rounding: the source rectangle out to whole pixels, the
        // destination cut to whole pixels; same sizes are a plain copy, or
        // a tinted one.
        const SDL_Rect source = src ? ToSdlRect(*src) : SDL_Rect{0, 0, texture.width(), texture.height()};
        const bool sameSize = static_cast<int>(dst.w) == source.w && static_cast<int>(dst.h) == source.h;
        if (sameSize && white &&
            CopyDirect(texture, source, static_cast<int>(dst.x), static_cast<int>(dst.y), Blend::Alpha)) {
            return;
        }
        if (sameSize && !white) {
            mDirectCopies.AddTinted(texture.sharedPixels(), DirectTarget(), source.x, source.y, source.w, source.h,
                                    static_cast<int>(dst.x), static_cast<int>(dst.y),
                                    static_cast<std::uint32_t>(Byte(tint.a)) << 24 | Byte(tint.r) << 16 |
                                        Byte(tint.g) << 8 | Byte(tint.b));
            return;
        }
        // A picture opaque throughout, stretched (the water's mirror): SDL's
        // nearest pixels, copied.
        if (white && texture.opaqueFrom() == 0 && static_cast<int>(dst.w) > 0 && static_cast<int>(dst.h) > 0) {
            mDirectCopies.AddStretch(texture.sharedPixels(), DirectTarget(), source.x, source.y, source.w, source.h,
                                     static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                                     static_cast<int>(dst.h));
            return;
        }
    }
    LandDirect();
    SetTint(texture.sdl(), tint);
    const SDL_FRect area{dst.x, dst.y, dst.w, dst.h};
    if (src) {
        const SDL_Rect source = ToSdlRect(*src);
        SDL_RenderCopyF(mSdl, texture.sdl(), &source, &area);
    } else {
        SDL_RenderCopyF(mSdl, texture.sdl(), nullptr, &area);
    }
}

void Renderer::DrawNineSlice(const Texture& texture, const NineSliceBorders& borders, const ScreenRect& dst, Color tint,
                             float borderScale) {
    if (!texture.valid()) return;
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    // Source columns and rows of the nine cells.
    const float sx[4] = {0.0f, borders.left, tw - borders.right, tw};
    const float sy[4] = {0.0f, borders.top, th - borders.bottom, th};
    // Corners shrink together when the box is smaller than the two borders.
    const float fitX = std::min(1.0f, dst.w / std::max(1.0f, (borders.left + borders.right) * borderScale));
    const float fitY = std::min(1.0f, dst.h / std::max(1.0f, (borders.top + borders.bottom) * borderScale));
    const float left = borders.left * borderScale * fitX, right = borders.right * borderScale * fitX;
    const float top = borders.top * borderScale * fitY, bottom = borders.bottom * borderScale * fitY;
    // Cell edges on whole pixels: cells that each round on their own leave
    // hairline gaps between them.
    const float dx[4] = {std::round(dst.x), std::round(dst.x + left), std::round(dst.x + dst.w - right),
                         std::round(dst.x + dst.w)};
    const float dy[4] = {std::round(dst.y), std::round(dst.y + top), std::round(dst.y + dst.h - bottom),
                         std::round(dst.y + dst.h)};
    PanelCache::Cells cells;
    cells.width = static_cast<int>(dx[3] - dx[0]);
    cells.height = static_cast<int>(dy[3] - dy[0]);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const ScreenRect source{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
            const int cell = row * 3 + column;
            cells.source[cell] = ToSdlRect(source);
            cells.target[cell] = {static_cast<int>(dx[column] - dx[0]), static_cast<int>(dy[row] - dy[0]),
                                  static_cast<int>(dx[column + 1] - dx[column]), static_cast<int>(dy[row + 1] - dy[row])};
        }
    }
    if (const Texture* panel = mPanels->Find(texture, cells, tint)) {
        DrawTexture(*panel, std::nullopt, {dx[0], dy[0], static_cast<float>(cells.width), static_cast<float>(cells.height)});
        return;
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const ScreenRect source{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
            const ScreenRect target{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
            if (source.w <= 0.0f || source.h <= 0.0f || target.w <= 0.0f || target.h <= 0.0f) continue;
            DrawTexture(texture, source, target, tint);
        }
    }
}

std::size_t Renderer::composedPanels() const { return mPanels->composed(); }

void Renderer::PushClip(const ScreenRect& rect) {
    SDL_Rect clip = ToSdlRect(rect);
    if (!mClips.empty()) {
        SDL_Rect both{};
        if (SDL_IntersectRect(&mClips.back(), &clip, &both) == SDL_FALSE) both = {clip.x, clip.y, 0, 0};
        clip = both;
    }
    mClips.push_back(clip);
    ApplyClip();
}

void Renderer::PopClip() {
    if (mClips.empty()) {
        Log::Warning("PopClip without a matching PushClip");
        return;
    }
    mClips.pop_back();
    ApplyClip();
}

void Renderer::ApplyClip() {
    if (mClips.empty()) {
        SDL_RenderSetClipRect(mSdl, nullptr);
        return;
    }
    SDL_Rect clip = mClips.back();
    // SDL treats an empty clip rectangle as "no clip": keep a 1-pixel area
    // outside the picture instead.
    if (clip.w <= 0 || clip.h <= 0) clip = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(mSdl, &clip);
}

Vector2 Renderer::MeasureText(std::string_view text, const TextStyle& style, float wrapWidth) const {
    return TextSystem::Measure(text, style, wrapWidth);
}

void Renderer::DrawText(std::string_view text, const TextStyle& style, const ScreenRect& box) {
    LandDirect();
    mText->Draw(text, style, box);
}

const Texture& Renderer::ArtTexture(std::string_view artPath, PixelSize size) { return mArt->Get(artPath, size); }

Vector2 Renderer::ArtNaturalSize(std::string_view artPath) { return SvgLibrary::Get().NaturalSize(artPath); }

void Renderer::DrawGeometry(const std::vector<SDL_Vertex>& vertices, const Texture* texture) {
    if (vertices.empty()) return;
    LandDirect();
    SDL_RenderGeometry(mSdl, texture ? texture->sdl() : nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       nullptr, 0);
}

void Renderer::DrawTextureEx(const Texture& texture, const SDL_FRect& dst, double angle, SDL_FPoint pivot, bool flipX,
                             bool flipY, Color tint, bool additive) {
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    if (angle == 0.0 && flip == 0 && !additive) {
        DrawTexture(texture, std::nullopt, {dst.x, dst.y, dst.w, dst.h}, tint);
        return;
    }
    const bool whole = std::floor(dst.x) == dst.x && std::floor(dst.y) == dst.y &&
                       static_cast<int>(dst.w) == texture.width() && static_cast<int>(dst.h) == texture.height();
    if (additive && angle == 0.0 && flip == 0 && whole && IsWhite(tint) && Byte(tint.a) == 255 &&
        CopyDirect(texture, {0, 0, texture.width(), texture.height()}, static_cast<int>(dst.x), static_cast<int>(dst.y),
                   Blend::Add)) {
        return;
    }
    LandDirect();
    SetTint(texture.sdl(), tint);
    // Textures are shared by every sprite showing the same picture: the
    // blend mode is set for this one copy and put back.
    if (additive) SDL_SetTextureBlendMode(texture.sdl(), SDL_BLENDMODE_ADD);
    if (angle == 0.0 && flip == 0) {
        SDL_RenderCopyF(mSdl, texture.sdl(), nullptr, &dst);
    } else {
        SDL_RenderCopyExF(mSdl, texture.sdl(), nullptr, &dst, angle, &pivot, static_cast<SDL_RendererFlip>(flip));
    }
    if (additive) SDL_SetTextureBlendMode(texture.sdl(), SDL_BLENDMODE_BLEND);
}

}  // namespace engine
