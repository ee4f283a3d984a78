#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/Render/BlitPicture.h"

namespace {

// A picture through every alpha from left to right, clear and opaque
// pixels strewn among them, in a different colour on each row, and a
// picture below it of colours and alphas of its own.
constexpr int kWidth = 256, kHeight = 6;

std::uint32_t SourcePixel(int x, int y) {
    const std::uint32_t r = (x * 7 + y * 40) & 0xFF, g = (255 - x + y * 13) & 0xFF, b = (x * 3 + y * 91) & 0xFF;
    const std::uint32_t a = (x + y) % 9 == 4 ? 0 : (x + y) % 7 == 3 ? 255 : static_cast<std::uint32_t>(x);
    return a << 24 | r << 16 | g << 8 | b;
}

std::uint32_t BelowPixel(int x, int y) {
    const std::uint32_t a = y % 2 == 0 ? 255 : (x * 5 + 17) & 0xFF;
    const std::uint32_t r = (x * 11 + 3) & 0xFF, g = (x * 5 + y * 29) & 0xFF, b = (200 - x + y * 7) & 0xFF;
    return a << 24 | r << 16 | g << 8 | b;
}

// The engine's blend and SDL's blitter, over the same picture below, with
// copies that start and end anywhere within a group of eight pixels: every
// pixel the same, alpha too, with the processor's widest vectors and
// with those every processor has.
class BlitPictureBlend : public testing::TestWithParam<bool> {
protected:
    BlitPictureBlend() { engine::BlitPicture::AllowAvx2(GetParam()); }
    ~BlitPictureBlend() override { engine::BlitPicture::AllowAvx2(true); }
};

INSTANTIATE_TEST_SUITE_P(Vectors, BlitPictureBlend, testing::Bool());

TEST_P(BlitPictureBlend, ABlendedCopyMatchesSDLsBlitForEveryAlpha) {
    std::vector<std::uint32_t> source;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) source.push_back(SourcePixel(x, y));
    }
    const engine::BlitPicture picture(source, kWidth, kHeight);
    const struct {
        int srcX, w, x;
    } copies[] = {{0, 256, 0}, {1, 253, 3}, {2, 250, 1}, {3, 5, 7}, {5, 3, 0}, {9, 15, 2}, {20, 7, 30}};
    for (const auto& copy : copies) {
        std::vector<std::uint32_t> mine, theirs;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) mine.push_back(BelowPixel(x, y));
        }
        theirs = mine;
        const engine::BlitPicture::Target target{reinterpret_cast<std::uint8_t*>(mine.data()), kWidth * 4, 0, 0,
                                                 kWidth, kHeight};
        picture.BlendInto(target, copy.srcX, 0, copy.w, kHeight, copy.x, 0);

        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(source.data(), kWidth, kHeight, 32, kWidth * 4,
                                                               SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* onto = SDL_CreateRGBSurfaceWithFormatFrom(theirs.data(), kWidth, kHeight, 32, kWidth * 4,
                                                               SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(from, nullptr);
        ASSERT_NE(onto, nullptr);
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
        SDL_Rect part{copy.srcX, 0, copy.w, kHeight}, at{copy.x, 0, copy.w, kHeight};
        ASSERT_EQ(SDL_BlitSurface(from, &part, onto, &at), 0);
        SDL_FreeSurface(from);
        SDL_FreeSurface(onto);

        int differing = 0, changed = 0;
        for (std::size_t i = 0; i < mine.size(); ++i) {
            differing += mine[i] != theirs[i] ? 1 : 0;
            changed += mine[i] != BelowPixel(static_cast<int>(i) % kWidth, static_cast<int>(i) / kWidth) ? 1 : 0;
        }
        EXPECT_EQ(differing, 0) << "copy of " << copy.w << " from " << copy.srcX << " to " << copy.x;
        EXPECT_GT(changed, copy.w * kHeight / 2);
    }
}

}  // namespace
