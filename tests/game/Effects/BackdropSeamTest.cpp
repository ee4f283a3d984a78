// Where two areas' soils meet and nothing stands over the soil (the temple
// gate's frame ends at the path), the change of soil must not show as a
// straight cut: each soil fades into the other close to the seam, and only
// there.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/GameObject.h"
#include "game/Effects/Backdrop.h"

namespace game {
namespace {

constexpr engine::PixelSize kSize{480, 270};
constexpr float kSeam = 50.0f;

class BackdropSeamTest : public enginetest::EngineTest {
protected:
    BackdropSeamTest() {
        engine::GameObject& eye = scene().CreateObject("Camera");
        eye.transform().localPosition = {kSeam, 1.2f, -10.0f};
        eye.AddComponent<engine::Camera>().orthographicSize = 5.1f;
        mLand = &scene().CreateObject("Land").AddComponent<Backdrop>();
    }

    // The soil's mean red, green and blue over a few columns beside x,
    // between the path and the water.
    struct Mean {
        float r = 0, g = 0, b = 0;
        float Distance(const Mean& o) const { return std::max({std::abs(r - o.r), std::abs(g - o.g), std::abs(b - o.b)}); }
    };
    Mean SoilBeside(const engine::Image& image, float fromX, float toX) const {
        const engine::CameraMapping mapping = engine::Camera::main()->MappingFor(kSize);
        const engine::Vector2 a = mapping.WorldToScreen({fromX, -0.3f}), b = mapping.WorldToScreen({toX, -1.8f});
        Mean mean;
        int count = 0;
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y) {
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
                const std::uint32_t p = image.At(x, y);
                mean.r += static_cast<float>((p >> 16) & 0xFF);
                mean.g += static_cast<float>((p >> 8) & 0xFF);
                mean.b += static_cast<float>(p & 0xFF);
                ++count;
            }
        }
        if (count > 0) mean = {mean.r / count, mean.g / count, mean.b / count};
        return mean;
    }

    engine::Image Draw(std::vector<Backdrop::Stretch> stretches) {
        mLand->SetStretches(std::move(stretches));
        Frames(1);
        if (!mRenderer) mRenderer = engine::Renderer::CreateOffscreen({64, 36});
        return *mRenderer->RenderToImage(mEngine.scenes(), kSize);
    }

    Backdrop* mLand = nullptr;
    std::unique_ptr<engine::Renderer> mRenderer;
};

TEST_F(BackdropSeamTest, TheSoilsOfTwoAreasFadeIntoEachOtherAtTheirSeamOnly) {
    const engine::Image caves = Draw({{GameArea::Cave, 30.0f, 80.0f}});
    const engine::Image temple = Draw({{GameArea::Temple, 20.0f, 72.0f}});
    const engine::Image both = Draw({{GameArea::Cave, 30.0f, kSeam}, {GameArea::Temple, kSeam, 72.0f}});
    // The two soils differ plainly: a cut between them would show.
    ASSERT_GT(SoilBeside(caves, kSeam, kSeam + 0.3f).Distance(SoilBeside(temple, kSeam, kSeam + 0.3f)), 30.0f);

    // Right at the seam the two sides are alike.
    EXPECT_LT(SoilBeside(both, kSeam - 0.2f, kSeam).Distance(SoilBeside(both, kSeam, kSeam + 0.2f)), 8.0f);
    // Further off, each area shows its own soil unmixed.
    EXPECT_LT(SoilBeside(both, kSeam - 3.0f, kSeam - 2.0f).Distance(SoilBeside(caves, kSeam - 3.0f, kSeam - 2.0f)), 1.0f);
    EXPECT_LT(SoilBeside(both, kSeam + 2.0f, kSeam + 3.0f).Distance(SoilBeside(temple, kSeam + 2.0f, kSeam + 3.0f)), 1.0f);
}

}  // namespace
}  // namespace game
