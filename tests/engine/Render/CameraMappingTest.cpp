/*
 * Checks the arithmetic that ties world units to screen pixels, first on CameraMapping alone and
 * then through the Camera component that builds one. The mapping is made from a centre, half the
 * visible height and an output size, and needs no scene. The component test uses the engine
 * fixture, because the main camera is picked among those in the scene and its position comes from
 * its object's transform.
 */
#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "engine/Render/Camera.h"
#include "engine/Render/CameraMapping.h"

namespace {

using engine::CameraMapping;
using engine::PixelSize;
using engine::Vector2;

struct AspectCase {
    const char* name;
    PixelSize output;
};

// A 4:3 tablet, a 16:9 desktop and a 21:9 phone.
const AspectCase kAspects[] = {{"4:3", {1024, 768}}, {"16:9", {1920, 1080}}, {"21:9", {2520, 1080}}};

TEST(CameraMappingTest, KeepsTheVerticalExtentAndWidensWithTheAspect) {
    const Vector2 center{12.0f, -1.0f};
    // Half the visible height in world units. At 1024 x 768 it gives 768 / 10 = 76.8 pixels per
    // unit and a view 10 x 1024 / 768 = 13.33 units wide.
    constexpr float kSize = 5.0f;
    for (const AspectCase& aspect : kAspects) {
        SCOPED_TRACE(aspect.name);
        const CameraMapping camera(center, kSize, aspect.output);
        const engine::WorldRect seen = camera.visibleWorld();
        const float ratio = static_cast<float>(aspect.output.width) / aspect.output.height;
        EXPECT_FLOAT_EQ(seen.top - seen.bottom, 2.0f * kSize);
        EXPECT_FLOAT_EQ(seen.bottom, center.y - kSize);
        EXPECT_NEAR(seen.right - seen.left, 2.0f * kSize * ratio, 1e-4f);
        EXPECT_NEAR((seen.left + seen.right) * 0.5f, center.x, 1e-4f);

        // The camera's centre is the screen's centre; the top edge of the
        // world view is row 0 and its left edge is column 0.
        const Vector2 middle = camera.WorldToScreen(center);
        EXPECT_FLOAT_EQ(middle.x, aspect.output.width * 0.5f);
        EXPECT_FLOAT_EQ(middle.y, aspect.output.height * 0.5f);
        const Vector2 topLeft = camera.WorldToScreen({seen.left, seen.top});
        EXPECT_NEAR(topLeft.x, 0.0f, 1e-3f);
        EXPECT_NEAR(topLeft.y, 0.0f, 1e-3f);

        // A world unit is the same number of pixels across and down, and
        // screen y grows downwards while world y grows upwards.
        const Vector2 step = camera.WorldToScreen({center.x + 1.0f, center.y + 1.0f});
        EXPECT_FLOAT_EQ(step.x - middle.x, aspect.output.height / (2.0f * kSize));
        EXPECT_FLOAT_EQ(middle.y - step.y, aspect.output.height / (2.0f * kSize));

        // A round trip from a pixel away from the centre shows that the two directions undo each
        // other; at the centre a wrong scale would go unnoticed.
        const Vector2 back = camera.ScreenToWorld({123.0f, 456.0f});
        const Vector2 again = camera.WorldToScreen(back);
        EXPECT_NEAR(again.x, 123.0f, 1e-3f);
        EXPECT_NEAR(again.y, 456.0f, 1e-3f);
    }
}

class CameraComponentTest : public enginetest::EngineTest {};

TEST_F(CameraComponentTest, FollowsItsObjectAlongXAndIsTheMainCameraWithoutATarget) {
    // Created first and drawing into a texture, so it would be the answer if main() took the first
    // camera it met.
    engine::GameObject& reflection = scene().CreateObject("ReflectionCamera");
    auto& water = reflection.AddComponent<engine::Camera>();
    water.targetTexture = std::make_shared<engine::RenderTexture>(PixelSize{64, 32});
    engine::GameObject& object = scene().CreateObject("Camera");
    auto& camera = object.AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), &camera);

    object.transform().localPosition = {30.0f, 0.0f, -10.0f};
    const CameraMapping mapping = camera.MappingFor({800, 600});
    EXPECT_FLOAT_EQ(mapping.WorldToScreen({30.0f, 0.0f}).x, 400.0f);
    EXPECT_FLOAT_EQ(mapping.WorldToScreen({31.0f, 0.0f}).x, 400.0f + 600.0f / 10.0f);

    // The reflection camera is still active, yet it must not step in as the main one.
    object.SetActive(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
