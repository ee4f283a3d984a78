#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/Render/RenderTestSupport.h"
#include "engine/Render/GradientRenderer.h"
#include "engine/Render/RenderSettings.h"
#include "engine/Render/ScreenDrawable.h"
#include "engine/Render/SpriteRenderer.h"

namespace {

using enginetest::RenderTest;

class OffscreenRenderTest : public RenderTest {
protected:
    // The ambient light is set through a static call and outlives the scene, so it goes back to
    // white here; otherwise a dimmed light would darken the sprites of later tests.
    ~OffscreenRenderTest() override { engine::RenderSettings::SetAmbientLight({1.0f, 1.0f, 1.0f, 1.0f}); }

    // The size is in world units, so the default sprite covers 10 x 10 pixels in the default
    // picture. The returned reference lets a test set sorting or lighting before it draws.
    engine::SpriteRenderer& AddSprite(const std::string& art, float x, float y, float size = 1.0f) {
        engine::GameObject& object = scene().CreateObject(art);
        object.transform().localPosition = {x, y, 0.0f};
        auto& sprite = object.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = art;
        sprite.size = {size, size};
        return sprite;
    }

    // The smallest box holding every pixel whose colour passes the test.
    template <typename Test>
    static SDL_Rect Bounds(const Picture& picture, Test test) {
        int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
        for (int y = 0; y < picture.image->height; ++y) {
            for (int x = 0; x < picture.image->width; ++x) {
                if (!test(picture.At(x, y))) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        return {left, top, right - left + 1, bottom - top + 1};
    }
    static bool IsRed(Uint32 p) { return Red(p) > 200 && Green(p) < 40 && Blue(p) < 40; }
};

TEST_F(OffscreenRenderTest, PutsARedSpritesPixelsWhereTheCameraSays) {
    WriteArt("red.svg", Square("#ff0000"));
    struct Case {
        float cameraX;
        engine::PixelSize output;
        SDL_Rect expected;  // pixels the 1x1 sprite at (3, 1) covers
    };
    // Camera size 5: 10 world units from top to bottom of any output.
    const Case cases[] = {
        {2.0f, {200, 100}, {105, 35, 10, 10}},   // 10 px per unit
        {2.0f, {400, 200}, {210, 70, 20, 20}},   // 20 px per unit
        {-1.0f, {300, 100}, {185, 35, 10, 10}},  // camera moved left: the sprite moves right
    };
    engine::Camera& camera = AddCamera(0.0f, 0.0f, 5.0f);
    AddSprite("red.svg", 3.0f, 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output.width);
        camera.transform().localPosition.x = c.cameraX;
        const auto picture = Draw(c.output);
        ASSERT_TRUE(picture->image);
        const SDL_Rect found = Bounds(*picture, IsRed);
        EXPECT_NEAR(found.x, c.expected.x, 1);
        EXPECT_NEAR(found.y, c.expected.y, 1);
        EXPECT_NEAR(found.w, c.expected.w, 1);
        EXPECT_NEAR(found.h, c.expected.h, 1);
        EXPECT_EQ(picture->At(0, 0) & 0xFFFFFF, 0u) << "the background stays the camera's colour";
    }
}

// The three squares share one centre, so the pixel there has the colour of whichever was drawn
// last.
TEST_F(OffscreenRenderTest, SortsByLayerThenOrderThenCreation) {
    WriteArt("red.svg", Square("#ff0000"));
    WriteArt("green.svg", Square("#00ff00"));
    WriteArt("blue.svg", Square("#0000ff"));
    AddCamera(0.0f, 0.0f, 5.0f);
    auto& green = AddSprite("green.svg", 0.0f, 0.0f, 2.0f);
    green.sortingLayerName = "Background";
    green.sortingOrder = 100;  // a high order does not lift it out of its layer
    auto& red = AddSprite("red.svg", 0.0f, 0.0f, 2.0f);
    red.sortingOrder = 5;
    auto& blue = AddSprite("blue.svg", 0.0f, 0.0f, 2.0f);
    blue.sortingOrder = 5;  // same layer and order: the later one is on top
    auto picture = Draw();
    EXPECT_GT(Blue(picture->At(100, 50)), 200);

    // Blue was created after red, but creation only settles ties: with 4 against 5 it now goes
    // underneath.
    blue.sortingOrder = 4;
    picture = Draw();
    EXPECT_TRUE(IsRed(picture->At(100, 50)));
}

TEST_F(OffscreenRenderTest, MirrorsWithFlipXAndWithANegativeScale) {
    WriteArt("halves.svg",
             "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
             "<rect width='10' height='10' fill='#ff0000'/><rect x='10' width='10' height='10' fill='#0000ff'/></svg>");
    AddCamera(0.0f, 0.0f, 5.0f);
    // The sprite sits on a child so that the mirroring scale can come from its parent alone.
    engine::GameObject& root = scene().CreateObject("Root");
    engine::GameObject& part = scene().CreateObject("Part", &root);
    auto& sprite = part.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "halves.svg";
    sprite.size = {4.0f, 2.0f};  // 40 x 20 px around the centre

    // The sprite spans x = 80 to 120, so 85 lies in its left half and 115 in its right. Checking
    // both makes sure the halves swapped, rather than the picture having vanished or turned one
    // colour.
    auto leftIsRed = [&] {
        const auto picture = Draw();
        const bool red = IsRed(picture->At(85, 50));
        EXPECT_EQ(IsRed(picture->At(115, 50)), !red);
        return red;
    };
    EXPECT_TRUE(leftIsRed());
    sprite.flipX = true;
    EXPECT_FALSE(leftIsRed());
    root.transform().localScale = {-1.0f, 1.0f};  // a mirrored root flips it back
    EXPECT_TRUE(leftIsRed());
}

class Overlay : public engine::Component, public engine::ScreenDrawable {
public:
    Overlay(int order, engine::Color color) : mOrder(order), mColor(color) {}
    int screenOrder() const override { return mOrder; }
    void DrawScreen(engine::Renderer& renderer) override {
        // Screen pixels: the same box at any camera.
        renderer.FillRect({10.0f, 10.0f, 20.0f, 20.0f}, mColor);
    }

private:
    int mOrder;
    engine::Color mColor;
};

// Ambient light multiplies the colour of what it lights. Had it reached the white overlay, the
// pixel at (20, 20) would be about (128, 64, 255) instead of white.
TEST_F(OffscreenRenderTest, AmbientLightDarkensTheWorldButNotUnlitRenderablesOrTheScreenLayer) {
    WriteArt("red.svg", Square("#ff0000"));
    AddCamera(0.0f, 0.0f, 5.0f);
    AddSprite("red.svg", -3.0f, 0.0f, 2.0f);
    AddSprite("red.svg", 3.0f, 0.0f, 2.0f).unlit = true;
    scene().CreateObject("Overlay").AddComponent<Overlay>(0, engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    engine::RenderSettings::SetAmbientLight({0.5f, 0.25f, 1.0f, 1.0f});
    const auto picture = Draw();
    EXPECT_NEAR(Red(picture->At(70, 50)), 128, 2);   // lit: 255 x 0.5
    EXPECT_NEAR(Red(picture->At(130, 50)), 255, 1);  // unlit
    EXPECT_EQ(picture->At(20, 20) & 0xFFFFFF, 0xFFFFFFu);
}

// In the software picture the light multiplies each channel by its share
// in 256ths, eight, four or one pixel at a time alike: a frame lit is the
// frame unlit times the light, to the pixel.
TEST_F(OffscreenRenderTest, TheAmbientLightMultipliesEveryPixelOfTheSoftwarePicture) {
    AddCamera(0.0f, 0.0f, 5.0f);
    auto& sky = scene().CreateObject("Sky").AddComponent<engine::GradientRenderer>();
    sky.size = {21.0f, 10.0f};
    sky.material.SetColor("_ColorTop", {1.0f, 0.9f, 0.1f, 1.0f});
    sky.material.SetColor("_ColorMid", {0.2f, 0.6f, 1.0f, 1.0f});
    sky.material.SetColor("_ColorBot", {0.9f, 0.1f, 0.5f, 1.0f});
    auto frame = [&](engine::Color light) {
        engine::RenderSettings::SetAmbientLight(light);
        mRenderer->RenderFrame(mEngine.scenes());
        return mRenderer->ReadOffscreen();
    };
    const std::optional<engine::Image> plain = frame({1.0f, 1.0f, 1.0f, 1.0f});
    const engine::Color light{0.6f, 0.35f, 0.9f, 1.0f};
    const std::optional<engine::Image> lit = frame(light);
    ASSERT_TRUE(plain && lit);
    auto share = [](float channel) { return static_cast<int>(std::lround(channel * 256.0f)); };
    const int factor[3] = {share(light.r), share(light.g), share(light.b)};
    int differing = 0;
    std::set<Uint32> colours;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Uint32 before = plain->At(x, y), after = lit->At(x, y);
            colours.insert(before & 0xFFFFFF);
            const int expected[3] = {Red(before) * factor[0] >> 8, Green(before) * factor[1] >> 8,
                                     Blue(before) * factor[2] >> 8};
            if (Red(after) != expected[0] || Green(after) != expected[1] || Blue(after) != expected[2]) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(colours.size(), 50u);
}

// All three fill the same box from one object, so creation order here means the order of the
// components. Red goes first, then blue, then green; switching green off uncovers blue, not red.
TEST_F(OffscreenRenderTest, ScreenDrawablesFollowTheirOrderThenCreation) {
    AddCamera(0.0f, 0.0f, 5.0f);
    engine::GameObject& object = scene().CreateObject("Screens");
    object.AddComponent<Overlay>(2, engine::Color{0.0f, 0.0f, 1.0f, 1.0f});
    object.AddComponent<Overlay>(1, engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    auto& last = object.AddComponent<Overlay>(2, engine::Color{0.0f, 1.0f, 0.0f, 1.0f});
    auto picture = Draw();
    EXPECT_EQ(picture->At(15, 15) & 0xFFFFFF, 0x00FF00u);  // order 2, made last
    last.SetEnabled(false);
    picture = Draw();
    EXPECT_EQ(picture->At(15, 15) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(OffscreenRenderTest, GradientQuadTakesItsColoursAndMiddleFromTheMaterial) {
    AddCamera(0.0f, 0.0f, 5.0f);
    auto& sky = scene().CreateObject("Sky").AddComponent<engine::GradientRenderer>();
    // Because the quad fills the view from top to bottom, picture rows can be read directly as
    // heights on the gradient.
    sky.size = {40.0f, 10.0f};  // exactly the camera's height
    sky.material.SetColor("_ColorTop", {1.0f, 0.0f, 0.0f, 1.0f});
    sky.material.SetColor("_ColorMid", {0.0f, 1.0f, 0.0f, 1.0f});
    sky.material.SetColor("_ColorBot", {0.0f, 0.0f, 1.0f, 1.0f});
    sky.material.SetFloat("_Middle", 0.25f);  // a quarter of the way up: row 75 of 100
    const auto picture = Draw();
    EXPECT_GT(Red(picture->At(100, 0)), 240);
    EXPECT_GT(Green(picture->At(100, 75)), 240);
    EXPECT_GT(Blue(picture->At(100, 99)), 230);
    // Between top and middle the colour blends.
    const Uint32 between = picture->At(100, 37);
    EXPECT_GT(Red(between), 60);
    EXPECT_GT(Green(between), 60);
}

// Only one frame is drawn, so the test passes only if the texture is filled before the sprite that
// shows it is drawn.
TEST_F(OffscreenRenderTest, ACameraDrawsIntoARenderTextureThatASpriteShows) {
    WriteArt("red.svg", Square("#ff0000"));
    AddCamera(0.0f, 0.0f, 5.0f);
    // A second camera far to the right sees only the red square.
    engine::Camera& water = AddCamera(100.0f, 0.0f, 1.0f);
    // A camera of size 1 sees 2 x 2 units in a square target, exactly the red square, so the whole
    // texture turns red.
    water.targetTexture = std::make_shared<engine::RenderTexture>(engine::PixelSize{32, 32});
    AddSprite("red.svg", 100.0f, 0.0f, 2.0f);
    engine::GameObject& mirror = scene().CreateObject("Mirror");
    mirror.transform().localPosition = {-4.0f, 0.0f, 0.0f};
    auto& shown = mirror.AddComponent<engine::SpriteRenderer>();
    // The sprite and the camera share ownership of one texture; nothing is copied between them by
    // the test.
    shown.renderTexture = water.targetTexture;
    shown.size = {2.0f, 2.0f};
    const auto picture = Draw();
    EXPECT_TRUE(IsRed(picture->At(60, 50)));              // the picture shown at x = -4
    EXPECT_EQ(picture->At(140, 50) & 0xFFFFFF, 0u);       // the real square is off the main view
}

}  // namespace

// Tiles a unit wide laid edge to edge, at a scale of 10.3 pixels a unit:
// each rounded to its own width, some fell a pixel short of the next one's
// rounded edge and the black background showed through in a column. Tiled
// sprites reach from their rounded left edge to their rounded right edge.
TEST_F(OffscreenRenderTest, TiledSpritesMeetWithoutAGapAtAnyCameraPosition) {
    WriteArt("red.svg", Square("#ff0000"));
    engine::Camera& camera = AddCamera(0.0f, 0.0f, 5.0f);
    for (int i = -12; i <= 12; ++i) AddSprite("red.svg", static_cast<float>(i), 0.0f).tiled = true;
    int gaps = 0;
    for (float x = 0.0f; x < 1.0f; x += 0.05f) {
        camera.transform().localPosition.x = x;
        const auto picture = Draw({200, 103});
        for (int column = 0; column < 200; ++column) {
            if (!IsRed(picture->At(column, 53))) {
                ADD_FAILURE() << "a gap at column " << column << " with the camera at x " << x;
                ++gaps;
            }
        }
    }
    EXPECT_EQ(gaps, 0);
}
