/*
 * Remembers triangle lists by their vertices and output size, and swaps a repeated list for a
 * finished picture. A miss in Find just records the list; a hit draws the picture through Draw if
 * the entry has none yet, then shares it. The count of requests stamps each entry, which tells
 * Find the one to drop when the list is full.
 */
#include "engine/Render/Sdl/GeometryCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/Core/Log.h"
#include "engine/Render/Sdl/SdlRenderBackend.h"

namespace engine {
namespace {

// Compares raw bytes, so a mismatch costs a redraw and cannot yield a wrong picture.
bool SameVertices(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Vertex)) == 0;
}

}  // namespace

std::shared_ptr<const BlitPicture> GeometryCache::Find(const std::vector<Vertex>& vertices, PixelSize output) {
    if (vertices.empty() || output.width <= 0 || output.height <= 0) return nullptr;
    if (!std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a == 255; })) return nullptr;
    ++mAsked;
    auto found = std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& entry) {
        return entry.output == output && SameVertices(entry.vertices, vertices);
    });
    if (found == mEntries.end()) {
        // Makes room before adding: with stamps 3, 7, 8 and 9 the entry stamped 3 goes. Five lists
        // asked for in rotation would push each other out before any second request.
        if (mEntries.size() >= kMostEntries) {
            mEntries.erase(std::min_element(mEntries.begin(), mEntries.end(),
                                            [](const Entry& a, const Entry& b) { return a.lastAsked < b.lastAsked; }));
        }
        mEntries.push_back({vertices, output, nullptr, mAsked});
        return nullptr;
    }
    found->lastAsked = mAsked;
    // A failed Draw leaves the entry without a picture, so the next request tries again.
    if (!found->picture) found->picture = Draw(*found);
    return found->picture;
}

std::size_t GeometryCache::pictures() const {
    return static_cast<std::size_t>(
        std::count_if(mEntries.begin(), mEntries.end(), [](const Entry& entry) { return entry.picture != nullptr; }));
}

std::shared_ptr<const BlitPicture> GeometryCache::Draw(const Entry& entry) {
    const int width = entry.output.width, height = entry.output.height;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0u);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer == nullptr) {
        Log::Warning("cannot draw triangles into a picture: ", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    {
        // Drawn as the SDL backend draws them; it destroys the renderer.
        SdlRenderBackend drawer(renderer, nullptr, nullptr);
        drawer.DrawGeometry(entry.vertices, nullptr);
        // SDL batches its drawing, so it must reach the pixels before the renderer goes, and the
        // renderer must go before its surface.
        SDL_RenderFlush(renderer);
    }
    SDL_FreeSurface(surface);  // the pixels are ours
    return std::make_shared<const BlitPicture>(std::move(pixels), width, height);
}

}  // namespace engine
