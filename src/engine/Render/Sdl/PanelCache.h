#pragma once
// Nine-slice panels at rest, each drawn once at its size into a picture of
// its own. The interface's panels stretch their edges and centres, and a
// stretched copy costs a software renderer many times a plain one; a panel
// asked for at the same size and cut in two frames running is composed
// (SDL's own stretch, tint multiplied in) and from then on drawn as one
// plain picture. A panel that is growing or moving by fractions of a pixel
// is drawn cell by cell as before, so nothing is composed for a frame or
// two of an animation. Panels unused for a while are dropped.

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/Core/Math.h"
#include "engine/Render/RenderTypes.h"
#include "engine/Render/Texture.h"

namespace engine {

class PanelCache {
public:
    explicit PanelCache(SDL_Renderer* renderer) : mRenderer(renderer) {}

    // The nine cells of a panel: source rectangles in the texture, target
    // rectangles relative to the panel's top-left corner.
    struct Cells {
        std::array<PixelRect, 9> source{};
        std::array<PixelRect, 9> target{};
        int width = 0, height = 0;
    };
    // The composed panel, or nullptr when it is not (yet) worth composing:
    // the caller draws the cells itself then. source must hold its pixels.
    const Texture* Find(const Texture& source, const Cells& cells, Color tint);
    // Once per rendered frame.
    void EndFrame();
    std::size_t composed() const;

    static constexpr long kKeepFrames = 120;

private:
    struct Key {
        const BlitPicture* source;
        std::array<int, 12> edges;  // the cells' corners in the source and the target
        int width, height;
        std::uint32_t tint;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::weak_ptr<const BlitPicture> source;  // the picture it was made from, to see it is still the same
        Texture picture;                          // empty until composed
        long lastAsked = -2;
    };
    Texture Compose(const BlitPicture& source, const Cells& cells, std::uint32_t tint) const;

    SDL_Renderer* mRenderer;
    std::unordered_map<Key, Entry, KeyHash> mEntries;
    long mFrame = 0;
};

}  // namespace engine
