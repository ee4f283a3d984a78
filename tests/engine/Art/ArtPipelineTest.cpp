/*
 * Follows an SVG file on its way to the screen: rasterized at the asked pixel size, turned into
 * straight alpha, cached by size and drawn by sprite renderers, alone or as parts of a composed
 * object. The tests write small art files of their own, draw frames and then look at pixels, cache
 * counts or the log. The cache belongs to the renderer, so what one Draw leaves there is met by
 * the next.
 */
#include <gtest/gtest.h>

#include "engine/Render/RenderTestSupport.h"
#include "engine/Art/ArtCache.h"
#include "engine/Art/CompositeSprite.h"
#include "engine/Art/SvgLibrary.h"
#include "engine/Render/SpriteRenderer.h"

namespace {

using enginetest::RenderTest;

TEST(UnpremultiplyTest, RestoresStraightColourFromCairosPremultipliedWords) {
    struct Case {
        std::uint32_t premultiplied;
        std::uint32_t straight;
    };
    // A straight channel is the premultiplied one times 255 divided by alpha. At alpha 0x40, or
    // 64, a channel of 0x20, or 32, gives 127.5, rounded up to 0x80. At alpha 0 that division is
    // impossible, so the pixel has to stay zero.
    const Case cases[] = {
        {0x80800000u, 0x80FF0000u},  // half-transparent pure red
        {0x40202010u, 0x40808040u},  // quarter alpha
        {0xFF123456u, 0xFF123456u},  // opaque: unchanged
        {0x00000000u, 0x00000000u},  // transparent
    };
    for (const Case& c : cases) {
        std::uint32_t pixel = c.premultiplied;
        engine::Unpremultiply(&pixel, 1);
        EXPECT_EQ(pixel, c.straight) << std::hex << c.premultiplied;
    }
}

class ArtPipelineTest : public RenderTest {};

TEST_F(ArtPipelineTest, RasterizesAtTheAskedSizeWithStraightAlpha) {
    WriteArt("half.svg", Square("#ff0000", "0.5"));
    const std::optional<engine::Image> image = engine::SvgLibrary::Get().Rasterize("half.svg", 37, 21);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 37);
    EXPECT_EQ(image->height, 21);
    const std::uint32_t pixel = image->At(18, 10);
    // Half of 255 is 127.5, so 127 and 128 are both right, depending on rounding.
    EXPECT_NEAR(static_cast<int>(pixel >> 24), 128, 1);
    EXPECT_EQ((pixel >> 16) & 0xFF, 0xFFu) << "a premultiplied picture would be half as red";
    // The natural size comes from the file and is not affected by the 37 pixels asked for above.
    EXPECT_EQ(engine::SvgLibrary::Get().NaturalSize("half.svg").x, 10.0f);
}

TEST_F(ArtPipelineTest, AMissingOrBrokenFileIsReportedOnceAndShowsAPlaceholder) {
    WriteArt("broken.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect width=");
    AddCamera(0.0f, 0.0f, 5.0f);
    for (const char* art : {"nowhere/missing.svg", "broken.svg"}) {
        SCOPED_TRACE(art);
        engine::GameObject& object = scene().CreateObject(art);
        auto& sprite = object.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = art;
        sprite.size = {4.0f, 4.0f};
        auto picture = Draw();
        EXPECT_TRUE(Logged(art));
        // The checker has magenta squares in the middle of the screen.
        bool magenta = false;
        // The scan walks along one row because a checker has other squares between the magenta
        // ones, and a single fixed pixel might land on one of those.
        for (int x = 82; x < 118 && !magenta; ++x) {
            const Uint32 p = picture->At(x, 50);
            magenta = Red(p) > 200 && Blue(p) > 200 && Green(p) < 40;
        }
        EXPECT_TRUE(magenta);
        picture = Draw();
        EXPECT_FALSE(Logged(art)) << "reported once, not every frame";
        // The object goes, and a frame runs, before the next file's turn, so that this placeholder
        // cannot pass for the next one.
        object.Destroy();
        Frames(1);
    }
}

TEST_F(ArtPipelineTest, DrawsAgainAtTheNewSizeWhenTheOutputGrows) {
    WriteArt("red.svg", Square("#ff0000"));
    AddCamera(0.0f, 0.0f, 5.0f);
    auto& sprite = scene().CreateObject("Red").AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "red.svg";
    Draw({200, 100});
    EXPECT_NE(mRenderer->art().size(), 0u);
    const std::size_t before = mRenderer->art().size();
    Draw({800, 400});  // four times the pixels per unit: a sharper copy is made
    EXPECT_EQ(mRenderer->art().size(), before + 1);
    Draw({800, 400});
    EXPECT_EQ(mRenderer->art().size(), before + 1) << "the same size is served from the cache";
}

// A window resized again and again leaves a picture at every size; past the
// budget the ones used longest ago go, and those of the last frame stay.
TEST_F(ArtPipelineTest, PicturesPastTheBudgetGoLeastRecentlyUsedFirst) {
    WriteArt("red.svg", Square("#ff0000"));
    AddCamera(0.0f, 0.0f, 5.0f);
    auto& sprite = scene().CreateObject("Red").AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "red.svg";
    // The outputs grow from 40 by 20 to 1200 by 600, and each new height needs a picture of its
    // own, hence 59 pictures after 59 frames.
    for (int frame = 0; frame < 59; ++frame) Draw({40 + frame * 20, 20 + frame * 10});
    EXPECT_EQ(mRenderer->art().size(), 59u) << "within the budget every size is kept";
    // Half of what is held now, so the sweep has to drop something whatever the pictures weigh.
    const std::size_t budget = mRenderer->art().bytes() / 2;
    mRenderer->art().SetBudget(budget);
    // This size was already drawn at frame 18 (40 + 360 by 20 + 180), so the draw adds no new
    // picture.
    Draw({400, 200});  // the 60th frame sweeps the cache
    EXPECT_LE(mRenderer->art().bytes(), budget);
    const std::size_t kept = mRenderer->art().size();
    EXPECT_GT(kept, 1u);
    EXPECT_LT(kept, 59u);
    mRenderer->art().SetBudget(0);
    // Nothing fits a budget of 0, so what remains is what the last frame protects. Thirty more
    // frames are enough for another sweep to come round.
    for (int frame = 0; frame < 30; ++frame) Draw({400, 200});
    EXPECT_EQ(mRenderer->art().size(), 1u) << "the picture the last frame drew stays";
    const auto picture = Draw({400, 200});
    EXPECT_GT(Red(picture->At(200, 100)), 240);
}

TEST_F(ArtPipelineTest, ComposesAnObjectFromItsPartsAndSkipsFaultyOnes) {
    WriteArt("hero/body.svg", Square("#ff0000"));
    WriteArt("hero.json", R"({"parts": [
        {"name": "Body", "sprite": "hero/body.svg", "offset": [0, 0.5], "size": [0.5, 1.0], "order": 0},
        {"name": "Hat", "sprite": "hero/hat.svg", "offset": [0, 1.1], "size": [0.5, 0.2], "order": 2},
        {"name": "Broken", "offset": [0, 0]},
        {"name": "Odd", "sprite": "hero/body.svg", "offset": "left"}]})");
    engine::GameObject& hero = engine::CompositeSprite::Build(scene(), "hero.json", "Hero", nullptr, "Characters", 10);
    // Body and Hat remain. Hat counts although no hero/hat.svg was written, so a part needs a
    // valid description, not existing art. Broken lacks a sprite and Odd has text for its offset.
    ASSERT_EQ(hero.children().size(), 2u);
    engine::GameObject* hat = hero.Find("Hat");
    ASSERT_NE(hat, nullptr);
    EXPECT_FLOAT_EQ(hat->transform().localPosition.y, 1.1f);
    // The part's order is added to the base passed to Build: 10 + 2.
    EXPECT_EQ(hat->GetComponent<engine::SpriteRenderer>()->sortingOrder, 12);
    EXPECT_EQ(hat->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Characters");
    EXPECT_TRUE(Logged("without \"sprite\""));
}

}  // namespace
