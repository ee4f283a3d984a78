#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/Render/RenderTestSupport.h"
#include "engine/Render/ScreenDrawable.h"

namespace {

using enginetest::RenderTest;

// A panel with rounded soft corners, a dark rim and a light, shaded centre:
// a misplaced or mis-stretched cell shows.
constexpr const char* kPanel =
    "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24'><defs><linearGradient id='g' x2='0' y2='1'>"
    "<stop offset='0' stop-color='#f0e0a0'/><stop offset='1' stop-color='#a06020'/></linearGradient></defs>"
    "<rect x='0.5' y='0.5' width='23' height='23' rx='6' fill='url(#g)' stroke='#302010' stroke-width='2'/></svg>";

class Panels : public engine::Component, public engine::ScreenDrawable {
public:
    engine::ScreenRect first{10.3f, 8.0f, 97.0f, 41.6f};
    engine::ScreenRect second{120.0f, 20.0f, 70.0f, 70.0f};
    engine::Color tint{1.0f, 0.6f, 0.8f, 0.9f};
    int screenOrder() const override { return 0; }
    void DrawScreen(engine::Renderer& renderer) override {
        const engine::Texture& art = renderer.ArtTexture("panel.svg", {24, 24});
        renderer.DrawNineSlice(art, {8.0f, 8.0f, 8.0f, 8.0f}, first);
        renderer.DrawNineSlice(art, {8.0f, 8.0f, 8.0f, 8.0f}, second, tint, 1.5f);
    }
};

std::vector<Uint32> Pixels(const std::optional<engine::Image>& image) { return image ? image->pixels : std::vector<Uint32>{}; }

int LargestDifference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            largest = std::max(largest, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF)));
        }
    }
    return largest;
}

// A panel drawn cell by cell in its first frame is composed in its second
// and then copied whole: the picture stays the same (SDL's stretch either
// way, its rounding of the tint aside), through the engine's own copies and
// through SDL's (a screenshot).
TEST_F(RenderTest, APanelAtRestIsComposedOnceAndLooksAsItsCellsDid) {
    WriteArt("panel.svg", kPanel);
    AddCamera(0.0f, 0.0f, 5.0f).backgroundColor = {0.2f, 0.3f, 0.5f, 1.0f};
    scene().CreateObject("Panels").AddComponent<Panels>();

    mRenderer->RenderFrame(mEngine.scenes());
    EXPECT_EQ(mRenderer->composedPanels(), 0u);
    const std::vector<Uint32> byCells = Pixels(mRenderer->ReadOffscreen());
    const auto screenshotByCells = Draw({200, 100});

    mRenderer->RenderFrame(mEngine.scenes());
    mRenderer->RenderFrame(mEngine.scenes());
    EXPECT_EQ(mRenderer->composedPanels(), 2u);
    const std::vector<Uint32> composed = Pixels(mRenderer->ReadOffscreen());
    const auto screenshotComposed = Draw({200, 100});

    EXPECT_LE(LargestDifference(byCells, composed), 2);
    EXPECT_LE(LargestDifference(Pixels(screenshotByCells->image), Pixels(screenshotComposed->image)), 2);
    EXPECT_EQ(LargestDifference(composed, Pixels(screenshotComposed->image)), 0);
    // The panels are there: the rim dark, the centre light, the background around.
    EXPECT_LT(Red(screenshotComposed->At(11, 28)), Red(screenshotComposed->At(58, 28)) - 40);
    EXPECT_GT(Red(screenshotComposed->At(58, 28)), 150);
    EXPECT_EQ(screenshotComposed->At(5, 28) & 0xFFFFFF, 0x334D80u);
}

TEST_F(RenderTest, AGrowingPanelIsNotComposed) {
    WriteArt("panel.svg", kPanel);
    AddCamera(0.0f, 0.0f, 5.0f);
    Panels& panels = scene().CreateObject("Panels").AddComponent<Panels>();
    for (int frame = 0; frame < 10; ++frame) {
        panels.first.w += 3.0f;
        panels.second.h += 2.0f;
        mRenderer->RenderFrame(mEngine.scenes());
    }
    EXPECT_EQ(mRenderer->composedPanels(), 0u);
}

}  // namespace
