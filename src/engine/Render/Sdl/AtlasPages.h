#pragma once
// Pages that hold many art pictures each, for an accelerated renderer: a
// frame's figures, buildings and trees then come from a few textures, and
// the copies from one page are drawn together in one call (the accelerated
// backend's batches). Pictures are placed on shelves (rows as tall as their
// tallest picture), a pixel of space around each so that a turned or
// stretched copy never shows its neighbour. Space is never given back one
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
    // (more than a quarter of a page either way) or the pages are full.
    std::optional<Texture> Place(const Image& image);
    // Whether a picture failed to find room since the last Reset.
    bool full() const { return mFull; }
    // Every page empty again; the pictures placed before must be gone.
    void Reset();
    std::size_t pages() const { return mPages.size(); }
    std::size_t bytes() const { return mPages.size() * kSide * kSide * 4; }

    static constexpr int kSide = 2048;
    static constexpr std::size_t kMostPages = 4;

private:
    struct Shelf {
        int y, height, used;
    };
    struct Page {
        SDL_Texture* texture;
        std::vector<Shelf> shelves;
        int top = 0;  // the first row below every shelf
    };
    // Room for a w x h box on the page: its corner, or nothing.
    static std::optional<SDL_Point> Room(Page& page, int w, int h);

    SDL_Renderer* mRenderer;
    std::vector<Page> mPages;
    bool mFull = false;
};

}  // namespace engine
