#include "engine/Art/ArtCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/Art/Image.h"
#include "engine/Art/SvgLibrary.h"
#include "engine/Core/Log.h"
#include "engine/Render/Sdl/AtlasPages.h"
#include "engine/Render/Sdl/SdlTexture.h"

namespace engine {

namespace {

// What the drawers want to know of a picture: its opaque rows at the
// bottom, the box of what it holds.
void Describe(Texture& made, const Image& image) {
    int row = image.height;
    while (row > 0) {
        const std::uint32_t* line = &image.pixels[static_cast<std::size_t>(row - 1) * image.width];
        if (!std::all_of(line, line + image.width, [](std::uint32_t p) { return (p >> 24) == 0xFF; })) break;
        --row;
    }
    made.SetOpaqueFrom(row);
    int left = image.width, top = image.height, right = -1, bottom = -1;
    auto shows = [](std::uint32_t p) { return (p >> 24) != 0; };
    for (int y = 0; y < image.height; ++y) {
        // Each row from its ends: a picture opaque to its edges (a camera's)
        // is read a pixel a row.
        const std::uint32_t* line = &image.pixels[static_cast<std::size_t>(y) * image.width];
        const std::uint32_t* first = std::find_if(line, line + image.width, shows);
        if (first == line + image.width) continue;
        const auto last = std::find_if(std::make_reverse_iterator(line + image.width), std::make_reverse_iterator(first), shows);
        left = std::min(left, static_cast<int>(first - line));
        right = std::max(right, static_cast<int>(last.base() - line) - 1);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    if (right >= left) made.SetContent({left, top, right - left + 1, bottom - top + 1});
}

bool Accelerated(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
           std::strcmp(info.name, "software") != 0;
}

}  // namespace

ArtCache::ArtCache(SDL_Renderer* renderer) : mRenderer(renderer) {
    if (Accelerated(renderer)) mPages = std::make_unique<AtlasPages>(renderer);
}

ArtCache::~ArtCache() {
    mFiles.clear();
    mPages.reset();
}

void ArtCache::Clear() {
    mFiles.clear();
    mBytes = 0;
    if (mPages) mPages->Reset();
}

std::size_t ArtCache::pages() const { return mPages ? mPages->pages() : 0; }

double ArtCache::pagesFilled() const { return mPages ? mPages->filled() : 0.0; }

Texture ArtCache::Make(const Image& image) {
    if (!mPages) {
        // The software renderer: the engine copies the picture from its
        // pixels; SDL gets a texture of it only when it draws it.
        Texture made = Texture::WhenDrawn(mRenderer, std::make_shared<const BlitPicture>(image.pixels, image.width, image.height));
        Describe(made, image);
        return made;
    }
    std::optional<Texture> placed = mPages->Place(image);
    Texture made = placed ? std::move(*placed) : MakeTexture(mRenderer, image);
    if (placed) Describe(made, image);
    // Drawn by the graphics library only: no copy of the pixels is kept.
    made.SetPixels(nullptr);
    return made;
}

Texture MakeTexture(SDL_Renderer* renderer, const Image& image) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (texture == nullptr) {
        Log::Error("cannot make a ", image.width, "x", image.height, " texture: ", SDL_GetError());
        return {};
    }
    if (SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4) != 0) {
        Log::Error("cannot fill a texture: ", SDL_GetError());
        SDL_DestroyTexture(texture);
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Texture made = WrapSdlTexture(texture, image.width, image.height);
    Describe(made, image);
    made.SetPixels(std::make_shared<const BlitPicture>(image.pixels, image.width, image.height));
    return made;
}

Texture MakePicture(SDL_Renderer* renderer, const Image& image) {
    if (!Accelerated(renderer)) {
        Texture made = Texture::WhenDrawn(renderer, std::make_shared<const BlitPicture>(image.pixels, image.width, image.height));
        Describe(made, image);
        return made;
    }
    Texture made = MakeTexture(renderer, image);
    // Drawn by SDL alone: no copy of the pixels is kept.
    made.SetPixels(nullptr);
    return made;
}

Image ImageOf(const SDL_Surface& surface) {
    Image image{surface.w, surface.h, {}};
    image.pixels.resize(static_cast<std::size_t>(surface.w) * surface.h);
    for (int y = 0; y < surface.h; ++y) {
        // Copied row by row because a surface's pitch may be wider than its pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * surface.pitch);
        std::copy(row, row + surface.w, image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * surface.w);
    }
    return image;
}

const Texture& ArtCache::placeholder() {
    if (!mPlaceholder.valid()) {
        Image checker{8, 8, {}};
        checker.pixels.resize(64);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) checker.pixels[y * 8 + x] = ((x / 2 + y / 2) % 2 == 0) ? 0xFFFF00FFu : 0xFF000000u;
        }
        mPlaceholder = MakeTexture(mRenderer, checker);
        if (mPlaceholder.valid()) SDL_SetTextureScaleMode(SdlTextureOf(mPlaceholder), SDL_ScaleModeNearest);
    }
    return mPlaceholder;
}

namespace {

// The clamp keeps the result within 0 to 16, which fits the five bits TintCode gives each channel.
int Sixteenths(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 16.0f)); }

// A tint as four sixteenths, packed; 0 stands for no tint at all.
int TintCode(Color tint) {
    // The added 1 keeps an all-zero tint apart from "no tint". White packs to 541200 and so
    // becomes 541201.
    return 1 + (Sixteenths(tint.r) | Sixteenths(tint.g) << 5 | Sixteenths(tint.b) << 10 | Sixteenths(tint.a) << 15);
}

void ApplyTint(Image& image, int code) {
    const int packed = code - 1;
    const std::uint32_t r = packed & 31, g = (packed >> 5) & 31, b = (packed >> 10) & 31, a = (packed >> 15) & 31;
    for (std::uint32_t& pixel : image.pixels) {
        // Sixteen sixteenths leave a channel as it was (255 * 16 >> 4 is 255); eight turn 255 into
        // 127.
        const std::uint32_t pa = (pixel >> 24) * a >> 4, pr = ((pixel >> 16) & 0xFF) * r >> 4;
        const std::uint32_t pg = ((pixel >> 8) & 0xFF) * g >> 4, pb = (pixel & 0xFF) * b >> 4;
        pixel = std::min(pa, 255u) << 24 | std::min(pr, 255u) << 16 | std::min(pg, 255u) << 8 | std::min(pb, 255u);
    }
}

}  // namespace

const Texture& ArtCache::Get(std::string_view artPath, PixelSize size, bool flipX, bool flipY) {
    return Find(artPath, {size.width, size.height, (flipX ? 1 : 0) | (flipY ? 2 : 0), 0, 0}, flipX, flipY, 0.0f);
}

const Texture& ArtCache::GetTinted(std::string_view artPath, PixelSize size, Color tint, bool flipX) {
    return Find(artPath, {size.width, size.height, flipX ? 1 : 0, 0, TintCode(tint)}, flipX, false, 0.0f);
}

const Texture& ArtCache::GetTurned(std::string_view artPath, PixelSize size, float degrees, bool flipX,
                                   const Color* tint) {
    // The angle drawn is computed back from this rounded value, so equal keys mean equal pictures:
    // 12.344 degrees becomes 1234 and is drawn at 12.34.
    const int hundredths = static_cast<int>(std::lround(degrees * 100.0f));
    const int tintCode = tint != nullptr ? TintCode(*tint) : 0;
    // An unturned, untinted picture shares the entry that Get makes.
    if (hundredths == 0 && tintCode == 0) return Get(artPath, size, flipX);
    return Find(artPath, {size.width, size.height, flipX ? 1 : 0, hundredths, tintCode}, flipX, false,
                static_cast<float>(hundredths) / 100.0f);
}

const Texture& ArtCache::Find(std::string_view path, const Variant& variant, bool flipX, bool flipY, float degrees) {
    auto file = mFiles.find(path);
    if (file == mFiles.end()) file = mFiles.emplace(std::string(path), Variants{}).first;
    auto found = file->second.find(variant);
    if (found == file->second.end()) {
        Entry entry;
        std::optional<Image> image;
        if (variant.tint != 0) {
            // A tinted picture is the untinted one with the tint multiplied
            // in: far cheaper than drawing the SVG again.
            Variant plain = variant;
            plain.tint = 0;
            const Texture& untinted = Find(path, plain, flipX, flipY, degrees);
            if (const BlitPicture* pixels = untinted.pixels(); pixels != nullptr && &untinted != &mPlaceholder) {
                image = Image{pixels->width(), pixels->height(), pixels->pixels()};
            } else if (&untinted != &mPlaceholder) {
                // Pictures of an accelerated renderer keep no pixels: drawn again.
                const std::string& artPath = file->first;
                image = degrees == 0.0f
                            ? SvgLibrary::Get().Rasterize(artPath, variant.width, variant.height, flipX, flipY)
                            : SvgLibrary::Get().RasterizeTurned(artPath, variant.width, variant.height, degrees, flipX);
            }
            if (image) ApplyTint(*image, variant.tint);
        } else {
            const std::string& artPath = file->first;
            image = degrees == 0.0f
                        ? SvgLibrary::Get().Rasterize(artPath, variant.width, variant.height, flipX, flipY)
                        : SvgLibrary::Get().RasterizeTurned(artPath, variant.width, variant.height, degrees, flipX);
        }
        if (image) entry.texture = Make(*image);
        ++mMade;
        entry.isPlaceholder = !entry.texture.valid();
        mBytes += BytesOf(entry);
        found = file->second.emplace(variant, std::move(entry)).first;
    }
    found->second.lastUsed = mFrame;
    return found->second.isPlaceholder ? placeholder() : found->second.texture;
}

std::size_t ArtCache::size() const {
    std::size_t pictures = 0;
    for (const auto& [path, variants] : mFiles) pictures += variants.size();
    return pictures;
}

void ArtCache::EndFrame() {
    ++mFrame;
    // A sweep walks every entry; once in a while is as good as every frame.
    if (mFrame % kSweepEvery != 0) return;
    for (auto& [path, variants] : mFiles) {
        std::erase_if(variants, [this](const auto& item) {
            const bool old = mFrame - item.second.lastUsed > kKeepFrames;
            if (old) mBytes -= BytesOf(item.second);
            return old;
        });
    }
    if (mBytes > mBudget) KeepWithinBudget();
    // Pages full: the art starts again on empty pages (once a scene, if at all).
    if (mPages && mPages->full()) Clear();
}

std::size_t ArtCache::BytesOf(const Entry& entry) {
    const Texture& texture = entry.texture;
    const std::size_t pixels = static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.height());
    // One copy of the pixels: the engine's (software renderer, whose SDL
    // textures are made only for what SDL draws), or the graphics library's.
    return pixels * 4;
}

// Drops the pictures used longest ago until the rest fit in the budget;
// pictures of the frame just drawn stay, whatever they take.
void ArtCache::KeepWithinBudget() {
    // Stored iterators stay usable because erasing from an unordered_map invalidates only the
    // erased element, and nothing is inserted meanwhile.
    struct Candidate {
        long lastUsed;
        Variants* variants;
        Variants::iterator entry;
    };
    std::vector<Candidate> candidates;
    for (auto& [path, variants] : mFiles) {
        for (auto entry = variants.begin(); entry != variants.end(); ++entry) {
            // EndFrame has already advanced mFrame, so the frame just drawn is mFrame - 1: at 30,
            // stamp 29 stays and 28 may go.
            if (entry->second.lastUsed < mFrame - 1) candidates.push_back({entry->second.lastUsed, &variants, entry});
        }
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.lastUsed < b.lastUsed; });
    for (const Candidate& candidate : candidates) {
        if (mBytes <= mBudget) break;
        mBytes -= BytesOf(candidate.entry->second);
        candidate.variants->erase(candidate.entry);
    }
}

}  // namespace engine
