#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Render/FrameRecord.h"
#include "engine/Render/GradientRenderer.h"
#include "engine/Render/RenderSettings.h"
#include "engine/Render/RenderTestSupport.h"
#include "engine/Render/ScreenDrawable.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/Texture.h"

namespace {

using engine::FrameRecord;
using engine::PixelRect;
using enginetest::RenderTest;

bool Covers(const std::vector<PixelRect>& areas, int x, int y) {
    for (const PixelRect& r : areas) {
        if (x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h) return true;
    }
    return false;
}

// Where two recorded frames differ, request by request.
TEST(FrameRecordChanges, NamePlacesThatDifferAndTheWholeOutputWhenTheyCannot) {
    const engine::Texture disc(nullptr, 20, 20), other(nullptr, 20, 20);
    const engine::PixelSize size{400, 300};
    const PixelRect whole{0, 0, 400, 300};
    auto frame = [&](auto&& draw) {
        FrameRecord record;
        record.Begin(size);
        record.Clear({0.1f, 0.2f, 0.3f, 1.0f});
        record.CopyTexture(disc, {0, 0, 20, 20}, 10, 10, true, 1.0f);
        draw(record);
        record.DrawTexture(disc, std::nullopt, {300.0f, 200.0f, 20.0f, 20.0f}, {}, true);
        return record;
    };
    const FrameRecord base = frame([](FrameRecord&) {});
    const struct {
        const char* what;
        FrameRecord now;
        bool nothing, wholeOutput;
        int changedX, changedY;  // a pixel that must be drawn again (when some)
    } cases[] = {
        {"the same drawing", frame([](FrameRecord&) {}), true, false, 0, 0},
        {"a picture added between", frame([&](FrameRecord& r) { r.CopyTexture(disc, {0, 0, 20, 20}, 150, 100, true, 1.0f); }),
         false, false, 160, 110},
        {"a light that was not", frame([](FrameRecord& r) { r.Multiply({0.5f, 0.5f, 0.5f, 1.0f}); }), false, true, 0, 0},
        {"a translucent clear", [&] {
             FrameRecord r;
             r.Begin(size);
             r.Clear({0.1f, 0.2f, 0.3f, 0.5f});
             r.CopyTexture(disc, {0, 0, 20, 20}, 10, 10, true, 1.0f);
             r.DrawTexture(disc, std::nullopt, {300.0f, 200.0f, 20.0f, 20.0f}, {}, true);
             return r;
         }(),
         false, true, 0, 0},
        {"another picture in the same place", [&] {
             FrameRecord r;
             r.Begin(size);
             r.Clear({0.1f, 0.2f, 0.3f, 1.0f});
             r.CopyTexture(other, {0, 0, 20, 20}, 10, 10, true, 1.0f);
             r.DrawTexture(disc, std::nullopt, {300.0f, 200.0f, 20.0f, 20.0f}, {}, true);
             return r;
         }(),
         false, false, 15, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<PixelRect> changes = FrameRecord::Changes(base, c.now);
        if (c.nothing) {
            EXPECT_TRUE(changes.empty());
            continue;
        }
        ASSERT_FALSE(changes.empty());
        if (c.wholeOutput) {
            EXPECT_EQ(changes.size(), 1u);
            EXPECT_EQ(changes.front(), whole);
            continue;
        }
        EXPECT_TRUE(Covers(changes, c.changedX, c.changedY));
        // The pictures that did not change are not drawn again.
        EXPECT_FALSE(Covers(changes, 310, 210));
        EXPECT_FALSE(Covers(changes, 390, 5));
    }
}

// A picture moved inside a clip that moved too: where it was, where it is,
// and the part of a later, unchanged picture that the old and the new clip
// treat otherwise.
TEST(FrameRecordChanges, FollowTheClipInForce) {
    const engine::Texture disc(nullptr, 20, 20);
    auto frame = [&](int clipX, int discX) {
        FrameRecord record;
        record.Begin({400, 300});
        record.Clear({0.0f, 0.0f, 0.0f, 1.0f});
        const PixelRect clip{clipX, 0, 100, 300};
        record.SetClip(&clip);
        record.CopyTexture(disc, {0, 0, 20, 20}, discX, 50, true, 1.0f);
        record.FillRect({0.0f, 200.0f, 400.0f, 20.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
        record.SetClip(nullptr);
        return record;
    };
    const std::vector<PixelRect> changes = FrameRecord::Changes(frame(0, 10), frame(200, 210));
    EXPECT_TRUE(Covers(changes, 15, 55));    // the picture was here
    EXPECT_TRUE(Covers(changes, 215, 55));   // and is here now
    EXPECT_TRUE(Covers(changes, 50, 210));   // the bar was shown through the old clip
    EXPECT_TRUE(Covers(changes, 250, 210));  // and is through the new one
    EXPECT_FALSE(Covers(changes, 150, 120));
}

// Draws a panel in screen pixels whose picture moves, turns and fades as
// the test asks, inside a clip.
class MovingPanel : public engine::Component, public engine::ScreenDrawable {
public:
    int screenOrder() const override { return 0; }
    void DrawScreen(engine::Renderer& renderer) override {
        const engine::Texture& disc = renderer.ArtTexture("disc.svg", {30, 30});
        renderer.PushClip({clipX, 0.0f, 120.0f, 100.0f});
        renderer.DrawTexture(disc, std::nullopt, {x, 40.0f, 30.0f, 30.0f}, {1.0f, 1.0f, 1.0f, alpha});
        renderer.DrawTextureEx(disc, {150.0f, 10.0f, 30.0f, 30.0f}, angle, {15.0f, 15.0f}, false, false, {}, false);
        renderer.PopClip();
        renderer.FillRect({5.0f, 85.0f, 190.0f, 6.0f}, {0.2f, 0.9f, 0.4f, 0.6f});
    }
    float x = 20.0f, alpha = 1.0f, clipX = 0.0f;
    double angle = 0.0;
};

// The renderer that draws only what changed gives, frame after frame, the
// pixels of a renderer that draws everything: sprites that move by whole
// and by parts of pixels, a picture that turns, one that fades, a clip that
// moves, under the ambient light and over a sky of triangles.
TEST_F(RenderTest, AFrameDrawnAgainWhereItChangedIsTheFrameDrawnWhole) {
    WriteArt("disc.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'><defs><radialGradient id='g'>"
             "<stop offset='0.4' stop-color='#ff8020' stop-opacity='1'/>"
             "<stop offset='1' stop-color='#ff8020' stop-opacity='0'/></radialGradient></defs>"
             "<circle cx='10' cy='10' r='10' fill='url(#g)'/></svg>");
    WriteArt("red.svg", Square("#ff0000", "0.7"));
    AddCamera(0.0f, 0.0f, 5.0f);
    auto& sky = scene().CreateObject("Sky").AddComponent<engine::GradientRenderer>();
    sky.size = {30.0f, 8.0f};
    engine::GameObject& walker = scene().CreateObject("Walker");
    auto& sprite = walker.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "red.svg";
    sprite.size = {2.0f, 2.0f};
    engine::GameObject& still = scene().CreateObject("Still");
    still.transform().localPosition = {6.0f, 2.0f, 0.0f};
    auto& stillSprite = still.AddComponent<engine::SpriteRenderer>();
    stillSprite.sprite = "disc.svg";
    stillSprite.size = {3.0f, 3.0f};
    auto& panel = scene().CreateObject("Panel").AddComponent<MovingPanel>();
    engine::RenderSettings::SetAmbientLight({0.8f, 0.7f, 0.9f, 1.0f});
    mRenderer->SetRedrawChangesOnly(true);
    auto whole = engine::Renderer::CreateOffscreen({200, 100});

    const struct {
        const char* what;
        void (*change)(engine::GameObject&, MovingPanel&);
        bool nothingChanged;
    } steps[] = {
        {"the first frame", [](engine::GameObject&, MovingPanel&) {}, false},
        {"nothing", [](engine::GameObject&, MovingPanel&) {}, true},
        {"a sprite moved", [](engine::GameObject& w, MovingPanel&) { w.transform().localPosition = {2.0f, 1.0f, 0.0f}; }, false},
        // Upright sprites are drawn on whole pixels: the same drawing.
        {"by a part of a pixel", [](engine::GameObject& w, MovingPanel&) { w.transform().localPosition.x += 0.013f; }, true},
        {"a picture turned, another faded",
         [](engine::GameObject&, MovingPanel& p) {
             p.angle = 33.0;
             p.alpha = 0.45f;
         },
         false},
        {"the clip moved", [](engine::GameObject&, MovingPanel& p) { p.clipX = 60.0f; }, false},
        {"a sprite hidden", [](engine::GameObject& w, MovingPanel& p) {
             w.SetActive(false);
             p.x = 70.0f;
         }, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(walker, panel);
        mRenderer->RenderFrame(mEngine.scenes());
        whole->RenderFrame(mEngine.scenes());
        const std::optional<engine::Image> partly = mRenderer->ReadOffscreen();
        const std::optional<engine::Image> wholly = whole->ReadOffscreen();
        ASSERT_TRUE(partly && wholly);
        int differing = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x) differing += (partly->At(x, y) & 0xFFFFFF) != (wholly->At(x, y) & 0xFFFFFF);
        }
        EXPECT_EQ(differing, 0);
        const std::vector<PixelRect>& redrawn = mRenderer->lastRedrawn();
        EXPECT_EQ(redrawn.empty(), step.nothingChanged);
    }
    // A moved sprite alone is drawn again in its own corner.
    walker.SetActive(true);
    mRenderer->RenderFrame(mEngine.scenes());
    walker.transform().localPosition.x += 1.0f;
    mRenderer->RenderFrame(mEngine.scenes());
    ASSERT_FALSE(mRenderer->lastRedrawn().empty());
    EXPECT_FALSE(Covers(mRenderer->lastRedrawn(), 5, 5));
    // A change over most of the picture (the sky's colours) draws it whole,
    // once, rather than place by place.
    sky.material.SetColor("_ColorTop", {0.9f, 0.2f, 0.1f, 1.0f});
    mRenderer->RenderFrame(mEngine.scenes());
    ASSERT_EQ(mRenderer->lastRedrawn().size(), 1u);
    EXPECT_EQ(mRenderer->lastRedrawn().front(), (PixelRect{0, 0, 200, 100}));
    engine::RenderSettings::SetAmbientLight({1.0f, 1.0f, 1.0f, 1.0f});
}

}  // namespace
