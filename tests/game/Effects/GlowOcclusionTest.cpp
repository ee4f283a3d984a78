#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineTestSupport.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderSettings.h"
#include "engine/Render/Renderer.h"
#include "game/Effects/GlowOcclusion.h"
#include "game/Effects/PartListRenderer.h"

namespace game {
namespace {

// A figure of two pictures standing in a glow, at night, and the occlusion
// that puts the figure back in front of the glow.
class GlowOcclusionTest : public enginetest::EngineTest {
protected:
    GlowOcclusionTest() {
        engine::GameObject& camera = scene().CreateObject("Camera");
        camera.AddComponent<engine::Camera>().orthographicSize = 5.0f;
        engine::GameObject& actor = scene().CreateObject("Figure");
        figure = &actor.AddComponent<PartListRenderer>();
        figure->role = PartListRenderer::Role::Figure;
        figure->sortingLayerName = "Characters";
        figure->parts = {{.art = "areas/Water_strip.svg", .at = {0.0f, 0.0f}},
                         {.art = "areas/Water_strip.svg", .at = {0.5f, 0.0f}}};
        engine::GameObject& window = scene().CreateObject("Window");
        auto& glow = window.AddComponent<PartListRenderer>();
        glow.role = PartListRenderer::Role::Glow;
        glow.unlit = true;
        glow.parts = {{.art = "areas/Water_strip.svg", .at = {0.2f, 0.0f}, .additive = true}};
        occlusion = &scene().CreateObject("Occlusion").AddComponent<GlowOcclusion>();
        engine::RenderSettings::SetAmbientLight({0.3f, 0.3f, 0.4f, 1.0f});
        renderer = engine::Renderer::CreateOffscreen({320, 180});
    }
    ~GlowOcclusionTest() override { engine::RenderSettings::SetAmbientLight({1.0f, 1.0f, 1.0f, 1.0f}); }

    void DrawFrame() { renderer->RenderFrame(mEngine.scenes()); }

    PartListRenderer* figure = nullptr;
    GlowOcclusion* occlusion = nullptr;
    std::unique_ptr<engine::Renderer> renderer;
};

TEST_F(GlowOcclusionTest, RedrawsEachFigureInAGlowOnceAFrame) {
    DrawFrame();
    ASSERT_EQ(occlusion->redrawn(), 2);
    DrawFrame();
    EXPECT_EQ(occlusion->redrawn(), 2);
}

// Frames drawn while the occlusion is switched off leave nothing behind:
// neither the figures noted then (counted again, or read after they are
// gone) nor their glows.
TEST_F(GlowOcclusionTest, NotesDoNotOutliveTheirFrame) {
    occlusion->SetEnabled(false);
    for (int frame = 0; frame < 3; ++frame) DrawFrame();
    occlusion->SetEnabled(true);
    DrawFrame();
    EXPECT_EQ(occlusion->redrawn(), 2);

    occlusion->SetEnabled(false);
    DrawFrame();
    figure->gameObject().Destroy();
    mEngine.Frame(enginetest::kFrame);
    occlusion->SetEnabled(true);
    DrawFrame();
    EXPECT_EQ(occlusion->redrawn(), 0);
}

}  // namespace
}  // namespace game
