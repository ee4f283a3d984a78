#pragma once
// The textures of the art on one renderer: each SVG at each pixel size it is
// drawn at, rasterized on first use. The size a sprite needs follows the
// window, so a resized window asks for new sizes and the pictures are drawn
// again, sharp; sizes no frame has used for a while are dropped. A file that
// cannot be drawn gets a magenta-and-black checker, so the fault is seen.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Core/Math.h"
#include "engine/Render/RenderTypes.h"
#include "engine/Render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

struct Image;
class AtlasPages;

class ArtCache {
public:
    // On an accelerated renderer the pictures go into shared pages
    // (AtlasPages) and keep no copy of their pixels for the engine.
    explicit ArtCache(SDL_Renderer* renderer);
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    const Texture& Get(std::string_view artPath, PixelSize size, bool flipX = false, bool flipY = false);
    // The picture at size, mirrored when flipX, turned by degrees clockwise
    // on screen into its SvgLibrary::TurnedBox. Callers round the angle to a
    // step (a few degrees), or every frame of a swing makes a new picture.
    // With a tint, the tint is multiplied in as GetTinted does.
    const Texture& GetTurned(std::string_view artPath, PixelSize size, float degrees, bool flipX = false,
                             const Color* tint = nullptr);
    // The picture with a tint (colour and alpha) multiplied into its pixels,
    // the tint rounded to sixteenths: a software renderer copies a tinted
    // texture at a fraction of the cost of tinting while it copies. For
    // tints that change seldom or in few steps (a glow fading with the night).
    const Texture& GetTinted(std::string_view artPath, PixelSize size, Color tint, bool flipX = false);
    const Texture& placeholder();
    // Once per rendered frame: drops pictures unused for kKeepFrames
    // frames, and the least recently used ones while the pictures held take
    // more than the budget.
    void EndFrame();
    void Clear();
    // The pictures held, and the memory their pixels take (the texture's
    // and the engine's own copy).
    std::size_t size() const;
    std::size_t bytes() const { return mBytes; }
    // Pictures made (rasterized, turned or tinted) since the cache was.
    std::size_t made() const { return mMade; }
    // The atlas pages held (accelerated renderers).
    std::size_t pages() const;
    // The share of the atlas pages' pixels pictures hold (0 without pages).
    double pagesFilled() const;
    void SetBudget(std::size_t bytes) { mBudget = bytes; }
    std::size_t budget() const { return mBudget; }

    static constexpr long kKeepFrames = 1800;
    static constexpr long kSweepEvery = 30;
    // The pictures' pixels held at most for a screen of 1280x720 or less
    // (the renderer grows it with the screen's area: the pictures of a
    // frame grow with it).
    static constexpr std::size_t kDefaultBudget = std::size_t{64} << 20;

private:
    struct Entry {
        Texture texture;
        bool isPlaceholder = false;
        long lastUsed = 0;
    };
    static std::size_t BytesOf(const Entry& entry);
    void KeepWithinBudget();
    // One picture of a file: width, height, flips, angle in 1/100 degree,
    // tint in sixteenths (0: none).
    struct Variant {
        int width, height, flips, hundredths, tint;
        bool operator==(const Variant&) const = default;
    };
    struct VariantHash {
        std::size_t operator()(const Variant& variant) const {
            std::size_t hash = 14695981039346656037ull;
            for (int part : {variant.width, variant.height, variant.flips, variant.hundredths, variant.tint}) {
                hash = (hash ^ static_cast<std::size_t>(static_cast<unsigned>(part))) * 1099511628211ull;
            }
            return hash;
        }
    };
    // The pictures of one file. Files are few (a few hundred) and their
    // table stays in the processor's cache; each holds its own pictures
    // (hundreds of a swinging limb): a look-up hashes the path once, into
    // the small table, and needs no string comparisons in the large one.
    using Variants = std::unordered_map<Variant, Entry, VariantHash>;
    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
    };
    const Texture& Find(std::string_view path, const Variant& variant, bool flipX, bool flipY, float degrees);

    // The texture of a picture drawn: on a page, or of its own.
    Texture Make(const Image& image);

    SDL_Renderer* mRenderer;
    std::unique_ptr<AtlasPages> mPages;  // accelerated renderers only; outlives the pictures
    std::unordered_map<std::string, Variants, PathHash, std::equal_to<>> mFiles;
    Texture mPlaceholder;
    long mFrame = 0;
    std::size_t mBytes = 0;
    std::size_t mBudget = kDefaultBudget;
    std::size_t mMade = 0;
};

// Makes a texture from a straight-alpha image, or an invalid one with a diagnostic.
Texture MakeTexture(SDL_Renderer* renderer, const Image& image);
// A picture made once and drawn often (a text block, a camera's picture):
// for SDL's software renderer the engine's own pixels, which it copies
// itself, SDL's texture made only if SDL draws it; for any other renderer
// SDL's texture alone.
Texture MakePicture(SDL_Renderer* renderer, const Image& image);
// The pixels of a 32-bit ARGB surface, as an image.
Image ImageOf(const SDL_Surface& surface);

}  // namespace engine
