#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Render/RenderTestSupport.h"
#include "engine/Render/ScreenDrawable.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/GradientRenderer.h"

namespace {

using enginetest::RenderTest;

constexpr Uint32 kBackground = 0x4D8033;  // the camera's {0.3, 0.5, 0.2}

// Pixels whose colours differ between two pictures of the same size.
int DifferingColours(const engine::Image& a, const engine::Image& b) {
    int differing = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if ((a.At(x, y) & 0xFFFFFF) != (b.At(x, y) & 0xFFFFFF)) ++differing;
        }
    }
    return differing;
}

// A soft disc: opaque in its middle, fading to nothing at its rim, so that
// a copy of it has transparent, translucent and opaque pixels.
std::string SoftDisc(const std::string& color) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'><defs><radialGradient id='g'>"
           "<stop offset='0.4' stop-color='" + color + "' stop-opacity='1'/>"
           "<stop offset='1' stop-color='" + color + "' stop-opacity='0'/></radialGradient></defs>"
           "<circle cx='10' cy='10' r='10' fill='url(#g)'/></svg>";
}

// Draws art in screen pixels: blended, copied as it is, added (glows, one
// over the other), tinted and faded, and inside a clip.
class Panel : public engine::Component, public engine::ScreenDrawable {
public:
    int screenOrder() const override { return 0; }
    void DrawScreen(engine::Renderer& renderer) override {
        const engine::Texture& disc = renderer.ArtTexture("disc.svg", {30, 30});
        renderer.DrawTexture(disc, std::nullopt, {150.0f, 5.0f, 30.0f, 30.0f});
        renderer.CopyTexture(disc, {0, 0, 30, 30}, 160, 60, /*blend=*/false);
        renderer.DrawTextureEx(disc, {40.0f, 60.0f, 30.0f, 30.0f}, 0.0, {}, false, false, {}, /*additive=*/true);
        renderer.DrawTextureEx(disc, {55.0f, 70.0f, 30.0f, 30.0f}, 0.0, {}, false, false, {}, /*additive=*/true);
        renderer.DrawTexture(disc, std::nullopt, {100.0f, 40.0f, 30.0f, 30.0f}, {0.9f, 0.5f, 1.0f, 0.7f});
        renderer.DrawTexture(disc, std::nullopt, {110.0f, 50.0f, 30.0f, 30.0f}, {1.0f, 1.0f, 1.0f, 0.35f});
        renderer.CopyTexture(disc, {0, 0, 30, 30}, 120, 10, /*blend=*/true, 0.6f);
        renderer.CopyTexture(disc, {5, 5, 20, 20}, 125, 15, /*blend=*/false, 0.8f);
        renderer.PushClip({20.0f, 70.0f, 12.0f, 9.0f});
        renderer.DrawTexture(disc, engine::ScreenRect{5.0f, 5.0f, 20.0f, 20.0f}, {15.0f, 65.0f, 20.0f, 20.0f});
        renderer.PopClip();
        // Text, whole and faded, over the art.
        engine::TextStyle style;
        style.fontSize = 18.0f;
        style.color = {1.0f, 0.9f, 0.3f, 1.0f};
        renderer.DrawText("Hearth", style, {2.0f, 2.0f, 120.0f, 30.0f});
        style.color.a = 0.45f;
        renderer.DrawText("glow", style, {100.0f, 45.0f, 80.0f, 30.0f});
    }
};

// The off-screen renderer draws art straight into its own picture; drawn
// into a render target (a screenshot, the water's mirror) the same frame
// goes through SDL's blitter. Both must give the same pixels: soft edges
// over other soft edges, pictures cut by the picture's border and by a
// clip, copies without blending, light added to light.
TEST_F(RenderTest, ArtDrawnStraightIntoThePictureMatchesSDLsDrawing) {
    WriteArt("disc.svg", SoftDisc("#ff8020"));
    WriteArt("blue.svg", SoftDisc("#2040ff"));
    engine::Camera& camera = AddCamera(0.0f, 0.0f, 5.0f);
    camera.backgroundColor = {0.3f, 0.5f, 0.2f, 1.0f};
    const struct {
        const char* art;
        float x, y, size;
    } sprites[] = {{"disc.svg", 0.0f, 0.0f, 4.0f}, {"blue.svg", 1.3f, 0.7f, 3.0f},  {"disc.svg", -9.6f, 4.2f, 3.0f},
                   {"blue.svg", 9.0f, -4.5f, 2.5f}, {"disc.svg", 1.0f, 0.2f, 1.5f}};
    for (const auto& s : sprites) {
        engine::GameObject& object = scene().CreateObject(s.art);
        object.transform().localPosition = {s.x, s.y, 0.0f};
        auto& sprite = object.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = s.art;
        sprite.size = {s.size, s.size};
    }
    scene().CreateObject("Panel").AddComponent<Panel>();

    mRenderer->RenderFrame(mEngine.scenes());
    const std::optional<engine::Image> direct = mRenderer->ReadOffscreen();
    ASSERT_TRUE(direct);
    const auto throughSdl = Draw({200, 100});
    ASSERT_TRUE(throughSdl->image);
    int differing = 0, translucent = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Uint32 mine = direct->At(x, y);
            const Uint32 theirs = throughSdl->At(x, y);
            if ((mine & 0xFFFFFF) != (theirs & 0xFFFFFF)) ++differing;
            // Pixels where a soft edge mixed with what lay below.
            const Uint32 colour = theirs & 0xFFFFFF;
            if (colour != kBackground && colour != 0xFF8020u && colour != 0x2040FFu) ++translucent;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(translucent, 300);
    int lettered = 0;  // the first text's strokes, where nothing else is drawn
    for (int y = 2; y < 22; ++y) {
        for (int x = 22; x < 60; ++x) lettered += (throughSdl->At(x, y) & 0xFFFFFF) != kBackground ? 1 : 0;
    }
    EXPECT_GT(lettered, 40);
    // The clip held: the disc's middle inside the box, nothing of it beside.
    EXPECT_GT(Red(throughSdl->At(25, 75)), 240);
    EXPECT_EQ(throughSdl->At(17, 75) & 0xFFFFFF, kBackground);
}

// Big copies, shared between the drawing threads by bands of rows, with
// SDL drawing (a translucent fill) and the engine's own opaque fills
// between them: each lands over what was asked before it.
class Layers : public engine::Component, public engine::ScreenDrawable {
public:
    int screenOrder() const override { return 0; }
    void DrawScreen(engine::Renderer& renderer) override {
        const engine::Texture& disc = renderer.ArtTexture("disc.svg", {90, 90});
        const engine::Texture& blue = renderer.ArtTexture("blue.svg", {90, 90});
        renderer.DrawTexture(disc, std::nullopt, {-20.0f, -30.0f, 90.0f, 90.0f});
        renderer.DrawTexture(blue, std::nullopt, {30.0f, 5.0f, 90.0f, 90.0f});
        renderer.DrawTexture(disc, std::nullopt, {95.0f, 20.0f, 90.0f, 90.0f});
        renderer.FillRect({50.0f, 30.0f, 60.0f, 25.0f}, {0.1f, 0.9f, 0.3f, 0.5f});
        renderer.FillRect({40.5f, 60.7f, 40.9f, 20.2f}, {0.9f, 0.1f, 0.6f, 1.0f});
        renderer.FillRect({5.0f, 5.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
        renderer.DrawTexture(blue, std::nullopt, {60.0f, 25.0f, 90.0f, 90.0f});
        renderer.CopyTexture(disc, {20, 20, 50, 50}, 150, 40, /*blend=*/false);
    }
};

// An opaque picture stretched: whole, in part, and from a part reaching
// past the picture's edge; and a soft one stretched without blending, as
// the water lays its mirror, reaching past the picture's bottom.
class Stretches : public engine::Component, public engine::ScreenDrawable {
public:
    int screenOrder() const override { return 0; }
    void DrawScreen(engine::Renderer& renderer) override {
        const engine::Texture& stripes = renderer.ArtTexture("stripes.svg", {16, 12});
        renderer.DrawTexture(stripes, std::nullopt, {3.0f, 4.0f, 57.0f, 31.0f});
        renderer.DrawTexture(stripes, engine::ScreenRect{2.4f, 1.0f, 9.2f, 6.6f}, {70.3f, 10.0f, 93.0f, 20.7f});
        renderer.DrawTexture(stripes, engine::ScreenRect{-3.0f, 6.0f, 12.0f, 9.0f}, {20.0f, 50.0f, 120.0f, 40.0f});
        const engine::Texture& disc = renderer.ArtTexture("disc.svg", {30, 20});
        renderer.DrawTexture(disc, engine::ScreenRect{2.0f, 3.0f, 25.0f, 9.5f}, {150.0f, 70.0f, 49.0f, 37.0f}, {},
                             /*blend=*/false);
    }
};

TEST_F(RenderTest, AStretchedOpaquePictureDrawnStraightMatchesSDLsStretch) {
    WriteArt("stripes.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='12'><rect width='16' height='12' fill='#204060'/>"
             "<rect x='3' width='2' height='12' fill='#f0c020'/><rect x='9' width='1' height='12' fill='#e02060'/>"
             "<rect y='5' width='16' height='1' fill='#30f080'/></svg>");
    WriteArt("disc.svg", SoftDisc("#ff8020"));
    AddCamera(0.0f, 0.0f, 5.0f).backgroundColor = {0.3f, 0.5f, 0.2f, 1.0f};
    scene().CreateObject("Stretches").AddComponent<Stretches>();

    mRenderer->RenderFrame(mEngine.scenes());
    const std::optional<engine::Image> direct = mRenderer->ReadOffscreen();
    ASSERT_TRUE(direct);
    const auto throughSdl = Draw({200, 100});
    ASSERT_TRUE(throughSdl->image);
    EXPECT_EQ(DifferingColours(*direct, *throughSdl->image), 0);
    EXPECT_NE(throughSdl->At(30, 20) & 0xFFFFFF, kBackground);
    // Without blending the disc's clear corner replaced the background.
    EXPECT_NE(throughSdl->At(151, 71) & 0xFFFFFF, kBackground);
}

TEST_F(RenderTest, CopiesSharedBetweenThreadsLandInOrderAroundSDLsDrawing) {
    WriteArt("disc.svg", SoftDisc("#ff8020"));
    WriteArt("blue.svg", SoftDisc("#2040ff"));
    AddCamera(0.0f, 0.0f, 5.0f).backgroundColor = {0.3f, 0.5f, 0.2f, 1.0f};
    scene().CreateObject("Layers").AddComponent<Layers>();

    for (int frame = 0; frame < 3; ++frame) mRenderer->RenderFrame(mEngine.scenes());
    const std::optional<engine::Image> direct = mRenderer->ReadOffscreen();
    ASSERT_TRUE(direct);
    const auto throughSdl = Draw({200, 100});
    ASSERT_TRUE(throughSdl->image);
    EXPECT_EQ(DifferingColours(*direct, *throughSdl->image), 0);
    // The green fill went over the first discs and under the last one.
    EXPECT_GT(Green(throughSdl->At(55, 35)), Red(throughSdl->At(55, 35)));
    EXPECT_GT(Blue(throughSdl->At(100, 50)), 200);
    EXPECT_EQ(throughSdl->At(45, 70) & 0xFFFFFF, 0xE61A99u);
    EXPECT_EQ(throughSdl->At(5, 8) & 0xFFFFFF, 0xFFFFFFu);
}


// Copies drawn over by later ones that replace every pixel (opaque fills,
// copies without blending, opaque stretches), whole rows or side by side:
// what they hide is not drawn, and what lies between two that hide it
// together still shows where only the later one covers it.
class Covers : public engine::Component, public engine::ScreenDrawable {
public:
    int screenOrder() const override { return 0; }
    void DrawScreen(engine::Renderer& renderer) override {
        const engine::Texture& disc = renderer.ArtTexture("disc.svg", {40, 40});
        const engine::Texture& wide = renderer.ArtTexture("blue.svg", {100, 50});
        const engine::Texture& stripes = renderer.ArtTexture("stripes.svg", {16, 12});
        renderer.FillRect({0.0f, 0.0f, 200.0f, 100.0f}, {0.5f, 0.5f, 0.5f, 1.0f});
        renderer.DrawTexture(disc, std::nullopt, {20.0f, 70.0f, 40.0f, 40.0f});
        renderer.FillRect({0.0f, 10.0f, 100.0f, 50.0f}, {0.1f, 0.2f, 0.9f, 1.0f});
        renderer.DrawTexture(disc, std::nullopt, {80.0f, 15.0f, 40.0f, 40.0f});
        renderer.CopyTexture(wide, {0, 0, 100, 50}, 100, 10, /*blend=*/false);
        renderer.DrawTexture(stripes, std::nullopt, {0.0f, 60.0f, 200.0f, 30.0f});
        renderer.PushClip({0.0f, 0.0f, 200.0f, 5.0f});
        renderer.FillRect({0.0f, 0.0f, 200.0f, 100.0f}, {0.9f, 0.8f, 0.1f, 1.0f});
        renderer.PopClip();
        renderer.DrawTexture(disc, std::nullopt, {150.0f, 70.0f, 40.0f, 40.0f});
    }
};

TEST_F(RenderTest, CopiesHiddenByLaterOnesLeaveTheSamePicture) {
    WriteArt("disc.svg", SoftDisc("#ff8020"));
    WriteArt("blue.svg", SoftDisc("#2040ff"));
    WriteArt("stripes.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='12'><rect width='16' height='12' fill='#204060'/>"
             "<rect x='3' width='2' height='12' fill='#f0c020'/></svg>");
    AddCamera(0.0f, 0.0f, 5.0f).backgroundColor = {0.3f, 0.5f, 0.2f, 1.0f};
    scene().CreateObject("Covers").AddComponent<Covers>();

    for (int frame = 0; frame < 2; ++frame) mRenderer->RenderFrame(mEngine.scenes());
    const std::optional<engine::Image> direct = mRenderer->ReadOffscreen();
    ASSERT_TRUE(direct);
    const auto throughSdl = Draw({200, 100});
    ASSERT_TRUE(throughSdl->image);
    EXPECT_EQ(DifferingColours(*direct, *throughSdl->image), 0);
    // The disc between the blue fill and the copy beside it shows over the
    // fill; the first disc shows only below the rows covered after it.
    EXPECT_GT(Red(throughSdl->At(95, 35)), 200);
    EXPECT_EQ(throughSdl->At(40, 40) & 0xFFFFFF, 0x1A33E6u);
    EXPECT_GT(Red(throughSdl->At(40, 92)), 200);
    EXPECT_EQ(throughSdl->At(100, 2) & 0xFFFFFF, 0xE6CC1Au);
}


// Triangles: a gradient behind everything, opaque ones cut by a clip, and
// translucent ones over them, opaque ones that move. The opaque ones
// unchanged from frame to frame are drawn once into pictures and then
// copied: the frame is still SDL's to the pixel.
class Triangles : public engine::Component, public engine::ScreenDrawable {
public:
    int screenOrder() const override { return 0; }
    void DrawScreen(engine::Renderer& renderer) override {
        const engine::Rgba8 red{230, 40, 20, 255}, blue{20, 60, 240, 255}, glass{255, 255, 255, 90};
        std::vector<engine::Vertex> opaque = {{{10.3f, 12.0f}, red, {}}, {{120.7f, 30.2f}, blue, {}},
                                              {{40.0f, 95.5f}, red, {}}};
        renderer.PushClip({20.0f, 20.0f, 90.0f, 60.0f});
        renderer.DrawGeometry(opaque);
        renderer.PopClip();
        renderer.DrawGeometry({{{100.0f, 10.0f}, glass, {}}, {{190.0f, 50.0f}, glass, {}}, {{110.0f, 90.0f}, blue, {}}});
        // One that moves every frame is not held (it stops at the third,
        // which the screenshot draws again).
        const float x = 140.0f + static_cast<float>(std::min(frames++, 2));
        renderer.DrawGeometry({{{x, 60.0f}, blue, {}}, {{x + 40.0f, 70.0f}, red, {}}, {{x + 10.0f, 98.0f}, blue, {}}});
    }
    int frames = 0;
};

TEST_F(RenderTest, OpaqueTrianglesDrawnOnceAndCopiedMatchSDLsTriangles) {
    engine::Camera& camera = AddCamera(0.0f, 0.0f, 5.0f);
    camera.backgroundColor = {0.3f, 0.5f, 0.2f, 1.0f};
    auto& sky = scene().CreateObject("Sky").AddComponent<engine::GradientRenderer>();
    sky.size = {16.0f, 8.0f};
    scene().CreateObject("Triangles").AddComponent<Triangles>();

    for (int frame = 0; frame < 3; ++frame) mRenderer->RenderFrame(mEngine.scenes());
    EXPECT_EQ(mRenderer->geometryPictures(), 2u);  // the sky and the clipped triangle
    const std::optional<engine::Image> direct = mRenderer->ReadOffscreen();
    ASSERT_TRUE(direct);
    const auto throughSdl = Draw({200, 100});
    ASSERT_TRUE(throughSdl->image);
    EXPECT_EQ(DifferingColours(*direct, *throughSdl->image), 0);
    // The clip held: the red corner at (10, 12) lies outside it.
    EXPECT_NE(throughSdl->At(12, 15) & 0xFFFFFF, 0xE62814u);
    EXPECT_GT(Red(throughSdl->At(30, 30)), 150);
}

}  // namespace
