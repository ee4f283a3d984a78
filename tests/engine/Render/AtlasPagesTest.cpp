#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Render/Sdl/AtlasPages.h"
#include "engine/Render/Sdl/SdlTexture.h"

namespace {

using engine::AtlasPages;

// A software renderer drawing into a page-sized surface, to read pages back.
struct PageReader {
    PageReader() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, AtlasPages::kWidth, AtlasPages::kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    ~PageReader() {
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (surface != nullptr) SDL_FreeSurface(surface);
    }
    // The page as it holds its pixels.
    void Show(SDL_Texture* page) {
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, page, nullptr, nullptr);
        SDL_RenderFlush(renderer);
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    }
    std::uint32_t At(int x, int y) const {
        return static_cast<const std::uint32_t*>(surface->pixels)[static_cast<std::size_t>(y) * (surface->pitch / 4) + x];
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

engine::Image Plain(int w, int h, std::uint32_t colour) {
    return {w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, colour)};
}

// Pictures of every mix of sizes, asked for as a scene asks (in no order),
// go on one page side by side: none over another or its border, each where
// its texture says, and closely enough that 70 % of a page's pixels in
// pictures need no second page (rows as tall as their first picture needed two).
TEST(AtlasPagesTest, PacksPicturesOfAnySizeCloselyWithoutOverlap) {
    PageReader reader;
    ASSERT_NE(reader.renderer, nullptr);
    AtlasPages pages(reader.renderer);
    struct Placed {
        engine::Texture texture;
        std::uint32_t colour;
    };
    std::vector<Placed> placed;
    std::uint32_t seed = 12345;
    auto next = [&seed](int most) {
        seed = seed * 1664525u + 1013904223u;
        return 4 + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(most - 3));
    };
    const double page = static_cast<double>(AtlasPages::kWidth) * AtlasPages::kHeight;
    double asked = 0.0;
    while (asked < 0.7 * page) {
        const int w = next(next(2) == 4 ? 60 : 200), h = next(next(2) == 4 ? 200 : 60);
        const std::uint32_t colour = 0xFF000000u | static_cast<std::uint32_t>(placed.size() + 1);
        std::optional<engine::Texture> texture = pages.Place(Plain(w, h, colour));
        ASSERT_TRUE(texture) << "picture " << placed.size() << " of " << w << "x" << h;
        placed.push_back({std::move(*texture), colour});
        asked += static_cast<double>(w + 2) * (h + 2);
    }
    EXPECT_EQ(pages.pages(), 1u);
    EXPECT_GE(pages.filled(), 0.7);
    reader.Show(engine::SdlTextureOf(placed.front().texture));
    for (const Placed& p : placed) {
        const engine::Texture& t = p.texture;
        const int x = t.pageX(), y = t.pageY(), r = x + t.width() - 1, b = y + t.height() - 1;
        ASSERT_GE(x, 1);
        ASSERT_GE(y, 1);
        ASSERT_LT(r, AtlasPages::kWidth - 1);
        ASSERT_LT(b, AtlasPages::kHeight - 1);
        // Its own colour at its corners and centre (nothing drew over it),
        // nothing of it in the border around (it draws over nothing else).
        for (const auto& [px, py] : {std::pair{x, y}, {r, y}, {x, b}, {r, b}, {(x + r) / 2, (y + b) / 2}}) {
            ASSERT_EQ(reader.At(px, py), p.colour) << "at " << px << "," << py;
        }
        for (const auto& [px, py] : {std::pair{x - 1, y}, {r + 1, b}, {x, y - 1}, {r, b + 1}}) {
            ASSERT_EQ(reader.At(px, py), 0u) << "the border at " << px << "," << py;
        }
    }
}

TEST(AtlasPagesTest, LeavesTooBigPicturesOutAndSaysWhenThePagesAreFull) {
    PageReader reader;
    ASSERT_NE(reader.renderer, nullptr);
    AtlasPages pages(reader.renderer);
    EXPECT_FALSE(pages.Place(Plain(AtlasPages::kWidth / 4, 10, 0xFFFFFFFFu)));   // wider than a quarter, border and all
    EXPECT_FALSE(pages.Place(Plain(10, AtlasPages::kHeight / 2, 0xFFFFFFFFu)));  // taller than half
    EXPECT_FALSE(pages.Place(Plain(0, 10, 0xFFFFFFFFu)));
    EXPECT_FALSE(pages.full());
    // Quarter-page squares (with their border): 16 to a page.
    const engine::Image square = Plain(AtlasPages::kWidth / 4 - 2, AtlasPages::kHeight / 4 - 2, 0xFF00FF00u);
    std::vector<engine::Texture> kept;
    for (std::size_t i = 0; i < 16 * AtlasPages::kMostPages; ++i) {
        std::optional<engine::Texture> texture = pages.Place(square);
        ASSERT_TRUE(texture) << i;
        kept.push_back(std::move(*texture));
    }
    EXPECT_EQ(pages.pages(), AtlasPages::kMostPages);
    EXPECT_DOUBLE_EQ(pages.filled(), 1.0);
    EXPECT_FALSE(pages.full());
    EXPECT_FALSE(pages.Place(Plain(4, 4, 0xFFFFFFFFu)));
    EXPECT_TRUE(pages.full());
    kept.clear();
    pages.Reset();
    EXPECT_EQ(pages.pages(), 0u);
    EXPECT_FALSE(pages.full());
    EXPECT_TRUE(pages.Place(square));
}

}  // namespace
