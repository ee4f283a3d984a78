#pragma once
// The textures of the art on one renderer: each SVG at each pixel size it is
// drawn at, rasterized on first use. The size a sprite needs follows the
// window, so a resized window asks for new sizes and the pictures are drawn
// again, sharp; sizes no frame has used for a while are dropped. A file that
// cannot be drawn gets a magenta-and-black checker, so the fault is seen.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Core/Math.h"
#include "engine/Render/RenderTypes.h"
#include "engine/Render/Texture.h"

struct SDL_Renderer;

namespace engine {

struct Image;

class ArtCache {
public:
    explicit ArtCache(SDL_Renderer* renderer) : mRenderer(renderer) {}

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
    // Once per rendered frame: drops sizes unused for kKeepFrames frames.
    void EndFrame();
    void Clear() { mEntries.clear(); }
    std::size_t size() const { return mEntries.size(); }

    static constexpr long kKeepFrames = 1800;
    static constexpr long kSweepEvery = 30;

private:
    struct Entry {
        Texture texture;
        bool isPlaceholder = false;
        long lastUsed = 0;
    };
    // Path, width, height, flips, angle in 1/100 degree, tint in sixteenths
    // (0: none). Looked up by a view of the path: most frames ask for
    // hundreds of pictures, and none of them makes a string.
    template <typename Path>
    struct BasicKey {
        Path path;
        int width, height, flips, hundredths, tint;
    };
    using Key = BasicKey<std::string>;
    using KeyView = BasicKey<std::string_view>;
    struct KeyHash {
        using is_transparent = void;
        template <typename Path>
        std::size_t operator()(const BasicKey<Path>& key) const {
            std::size_t hash = std::hash<std::string_view>{}(key.path);
            for (int part : {key.width, key.height, key.flips, key.hundredths, key.tint}) {
                hash = (hash ^ static_cast<std::size_t>(part)) * 1099511628211ull;
            }
            return hash;
        }
    };
    struct KeyEqual {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const BasicKey<A>& a, const BasicKey<B>& b) const {
            return a.width == b.width && a.height == b.height && a.flips == b.flips && a.hundredths == b.hundredths &&
                   a.tint == b.tint && std::string_view(a.path) == std::string_view(b.path);
        }
    };
    const Texture& Find(const KeyView& key, bool flipX, bool flipY, float degrees);

    SDL_Renderer* mRenderer;
    std::unordered_map<Key, Entry, KeyHash, KeyEqual> mEntries;
    Texture mPlaceholder;
    long mFrame = 0;
};

// Makes a texture from a straight-alpha image, or an invalid one with a diagnostic.
Texture MakeTexture(SDL_Renderer* renderer, const Image& image);

}  // namespace engine
