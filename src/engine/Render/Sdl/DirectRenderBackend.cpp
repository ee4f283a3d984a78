#include "engine/Render/Sdl/DirectRenderBackend.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "engine/Core/WorkerPool.h"
#include "engine/Render/Sdl/SdlRenderBackend.h"
#include "engine/Render/Texture.h"

namespace engine {
namespace {

std::uint32_t Byte(float channel) {
    return static_cast<std::uint32_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::uint32_t Packed(Color c) { return Byte(c.a) << 24 | Byte(c.r) << 16 | Byte(c.g) << 8 | Byte(c.b); }

bool IsWhite(Color color) { return color.r >= 1.0f && color.g >= 1.0f && color.b >= 1.0f; }

// Multiplies the colour channels of 32-bit pixels (blue, green, red, alpha
// in memory) by the colour, 16 bytes at a time through the compiler's
// vector types; alpha is kept.
#if defined(__x86_64__) && defined(__GNUC__)
// Eight pixels at a time where the processor has AVX2; the same products.
__attribute__((target("avx2"))) int MultiplyEights(std::uint8_t* row, int width, std::uint16_t r, std::uint16_t g,
                                                    std::uint16_t b) {
    const __m256i scale = _mm256_set_epi16(256, static_cast<short>(r), static_cast<short>(g), static_cast<short>(b), 256,
                                           static_cast<short>(r), static_cast<short>(g), static_cast<short>(b), 256,
                                           static_cast<short>(r), static_cast<short>(g), static_cast<short>(b), 256,
                                           static_cast<short>(r), static_cast<short>(g), static_cast<short>(b));
    const __m256i zero = _mm256_setzero_si256();
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        auto* at = reinterpret_cast<__m256i*>(row + x * 4);
        const __m256i p = _mm256_loadu_si256(at);
        const __m256i low = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(p, zero), scale), 8);
        const __m256i high = _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(p, zero), scale), 8);
        _mm256_storeu_si256(at, _mm256_packus_epi16(low, high));
    }
    return x;
}

const bool kHasAvx2 = __builtin_cpu_supports("avx2");
#endif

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
#if defined(__x86_64__) && defined(__GNUC__)
        if (kHasAvx2) x = MultiplyEights(row, width, r, g, b);
#endif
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

DirectRenderBackend::DirectRenderBackend(SdlRenderBackend& sdl, WorkerPool& workers)
    : mSdl(sdl), mWorkers(workers), mQueue(workers) {}

BlitPicture::Target DirectRenderBackend::Target() const {
    BlitPicture::Target target{static_cast<std::uint8_t*>(mSurface->pixels), mSurface->pitch, 0, 0, mSurface->w,
                               mSurface->h};
    if (mClip) {
        SDL_Rect clip = ToSdl(*mClip);
        const SDL_Rect whole{0, 0, mSurface->w, mSurface->h};
        if (SDL_IntersectRect(&clip, &whole, &clip) == SDL_FALSE) clip = {0, 0, 0, 0};
        target.clipX = clip.x, target.clipY = clip.y, target.clipW = clip.w, target.clipH = clip.h;
    }
    return target;
}

void DirectRenderBackend::Flush() {
    if (mQueue.empty()) return;
    SDL_RenderFlush(mSdl.sdl());  // what SDL has queued lands first
    mQueue.Land();
}

void DirectRenderBackend::Clear(Color color) {
    // Shared between the drawing threads like the copies after it.
    BlitPicture::Target whole = Target();
    whole.clipX = 0, whole.clipY = 0, whole.clipW = mSurface->w, whole.clipH = mSurface->h;
    Count();
    mQueue.AddFill(whole, 0, 0, mSurface->w, mSurface->h, Packed(color));
}

void DirectRenderBackend::FillRect(const ScreenRect& rect, Color color) {
    if (Byte(color.a) == 255) {
        // An opaque fill replaces what lies below, as SDL's does; SDL cuts
        // the rectangle's corner and size to whole pixels each, and fills
        // at least one pixel each way.
        Count();
        mQueue.AddFill(Target(), static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.w), 1),
                       std::max(static_cast<int>(rect.h), 1), Packed(color));
        return;
    }
    Flush();
    mSdl.FillRect(rect, color);
}

bool DirectRenderBackend::CopyDirect(const Texture& texture, const PixelRect& src, int x, int y, Blend blend) {
    if (texture.pixels() == nullptr) return false;
    Count();
    mQueue.Add(texture.sharedPixels(), Target(), src.x, src.y, src.w, src.h, x, y, blend);
    return true;
}

void DirectRenderBackend::CopyTexture(const Texture& texture, const PixelRect& src, int x, int y, bool blend,
                                      float alpha) {
    if (Byte(alpha) == 255 && CopyDirect(texture, src, x, y, blend ? Blend::Alpha : Blend::None)) return;
    // Faded: blended, whatever was asked, with its alpha multiplied in.
    if (texture.pixels() != nullptr) {
        Count();
        mQueue.AddTinted(texture.sharedPixels(), Target(), src.x, src.y, src.w, src.h, x, y, Byte(alpha) << 24 | 0xFFFFFFu);
        return;
    }
    Flush();
    mSdl.CopyTexture(texture, src, x, y, blend, alpha);
}

void DirectRenderBackend::DrawTexture(const Texture& texture, const std::optional<ScreenRect>& src,
                                      const ScreenRect& dst, Color tint, bool blend) {
    if (texture.pixels() != nullptr) {
        const bool white = Packed(tint) == 0xFFFFFFFFu;
        // SDL's own rounding: the source rectangle out to whole pixels, the
        // destination cut to whole pixels; same sizes are a plain copy, or
        // a tinted one.
        const PixelRect source = src ? ToPixelRect(*src) : PixelRect{0, 0, texture.width(), texture.height()};
        const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
        const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
        const bool sameSize = w == source.w && h == source.h;
        if (sameSize && white && CopyDirect(texture, source, x, y, blend ? Blend::Alpha : Blend::None)) return;
        if (sameSize && !white) {
            Count();
            mQueue.AddTinted(texture.sharedPixels(), Target(), source.x, source.y, source.w, source.h, x, y, Packed(tint));
            return;
        }
        // A picture stretched without blending (the water's mirror), or one
        // opaque throughout, where a blend copies anyway: SDL's nearest
        // pixels, copied as they are.
        if (white && (!blend || texture.opaqueFrom() == 0) && w > 0 && h > 0) {
            Count();
            mQueue.AddStretch(texture.sharedPixels(), Target(), source.x, source.y, source.w, source.h, x, y, w, h);
            return;
        }
    }
    Flush();
    mSdl.DrawTexture(texture, src, dst, tint, blend);
}

void DirectRenderBackend::DrawTextureEx(const Texture& texture, const ScreenRect& dst, double angle, Vector2 pivot,
                                        bool flipX, bool flipY, Color tint, bool additive) {
    const bool whole = std::floor(dst.x) == dst.x && std::floor(dst.y) == dst.y &&
                       static_cast<int>(dst.w) == texture.width() && static_cast<int>(dst.h) == texture.height();
    if (additive && angle == 0.0 && !flipX && !flipY && whole && IsWhite(tint) && Byte(tint.a) == 255 &&
        CopyDirect(texture, {0, 0, texture.width(), texture.height()}, static_cast<int>(dst.x), static_cast<int>(dst.y),
                   Blend::Add)) {
        return;
    }
    Flush();
    mSdl.DrawTextureEx(texture, dst, angle, pivot, flipX, flipY, tint, additive);
}

void DirectRenderBackend::DrawGeometry(const std::vector<Vertex>& vertices, const Texture* texture) {
    if (texture == nullptr) {
        if (std::shared_ptr<const BlitPicture> picture = mGeometry.Find(vertices, {mSurface->w, mSurface->h})) {
            Count();
            mQueue.Add(std::move(picture), Target(), 0, 0, mSurface->w, mSurface->h, 0, 0, Blend::Alpha);
            return;
        }
    }
    Flush();
    mSdl.DrawGeometry(vertices, texture);
}

void DirectRenderBackend::SetClip(const PixelRect* clip) {
    mClip = clip != nullptr ? std::optional<PixelRect>(*clip) : std::nullopt;
    mSdl.SetClip(clip);
}

// SDL's software renderer multiplies a filled rectangle a pixel at a time
// (about 3 ms for 1280x720 here); the multiply runs over the picture's
// pixels four at a time instead (about a sixth of that).
void DirectRenderBackend::Multiply(Color light) {
    Flush();
    SDL_RenderFlush(mSdl.sdl());  // what was queued lands before it is darkened
    // Within the clip, as SDL's fill would be; in bands of rows, one to each
    // thread of the pool (the caller alone for a small area).
    SDL_Surface* surface = mSurface;
    const BlitPicture::Target area = Target();
    if (area.clipW <= 0 || area.clipH <= 0) return;
    const bool alone = mQueue.alone() || static_cast<std::int64_t>(area.clipW) * area.clipH < DirectDrawQueue::kShareFrom;
    const int jobs = alone ? 1 : mWorkers.threads();
    const int rows = (area.clipH + jobs - 1) / jobs;
    auto band = [&](int job) {
        const int top = area.clipY + job * rows, height = std::min(rows, area.clipY + area.clipH - top);
        if (height <= 0) return;
        MultiplyPixels(static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(top) * surface->pitch +
                           static_cast<std::ptrdiff_t>(area.clipX) * 4,
                       surface->pitch, area.clipW, height, light);
    };
    if (jobs == 1) {
        band(0);
    } else {
        mWorkers.Run(jobs, band);
    }
}

}  // namespace engine
