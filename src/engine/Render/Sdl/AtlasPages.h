#pragma once
// Pages that hold many art pictures each, for an accelerated renderer: a
// frame's figures, buildings and trees then come from a few textures, and
// the copies from one page are drawn together in one call (the accelerated
// backend's batches). Pictures are placed along the page's skyline (the
// lowest free row of each run of columns), as low as they fit, so that
// pictures of any mix of heights pack closely, with a pixel of space
// around each so that a turned or stretched copy never shows its neighbour. Space is never given back one
// picture at a time: when the pages are full the art cache lets every
// picture go and the pages start empty (Reset), which the art of a scene
// seldom needs.

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/Art/Image.h"
#include "engine/Render/Texture.h"

namespace engine {

class AtlasPages {
public:
    explicit AtlasPages(SDL_Renderer* renderer) : mRenderer(renderer) {}
    ~AtlasPages();
    AtlasPages(const AtlasPages&) = delete;
    AtlasPages& operator=(const AtlasPages&) = delete;

    // The picture placed on a page; nothing when it is too big for one
    // (wider than a quarter of a page or taller than half of one) or the
    // pages are full.
    std::optional<Texture> Place(const Image& image);
    // Whether a picture failed to find room since the last Reset.
    bool full() const { return mFull; }
    // Every page empty again; the pictures placed before must be gone.
    void Reset();
    std::size_t pages() const { return mPages.size(); }
    // The share of the pages' pixels that pictures (with their border) hold.
    double filled() const;
    std::size_t bytes() const { return mPages.size() * kWidth * kHeight * 4; }

    // Pages half as tall as they are wide: the last page, seldom full,
    // holds less empty space (a page is 8 MB in the graphics library's
    // memory, and in a software rasterizer's, the process's own).
    static constexpr int kWidth = 2048;
    static constexpr int kHeight = 2048;
    static constexpr std::size_t kMostPages = 4;

private:
    // A run of columns whose first free row is y.
    struct Run {
        int x, y, width;
    };
    struct Page {
        SDL_Texture* texture;
        std::vector<Run> skyline;  // left to right, covering the page's width
    };
    // Room for a w x h box on the page, taken: its corner, or nothing.
    static std::optional<SDL_Point> Room(Page& page, int w, int h);

    SDL_Renderer* mRenderer;
    std::vector<Page> mPages;
    std::size_t mPlacedPixels = 0;
    bool mFull = false;
};

}  // namespace engine
