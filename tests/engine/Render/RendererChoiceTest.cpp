/*
 * Checks the choice between software and accelerated rendering as plain data, with no window or
 * graphics device involved. One table feeds OpenGL strings to the rasterizer check, a second feeds
 * hand-made facts to Decide and compares both the step and its reason, and the last test covers
 * the words of the stored setting. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "engine/Render/Sdl/RendererChoice.h"

namespace {

using engine::RendererChoice;
using engine::RendererSetting;
using Step = RendererChoice::Step;

// The near misses matter most here. The Radeon row mentions LLVM and is still hardware, so looking
// for that word alone would be wrong, while the zink row counts as software with llvmpipe inside
// its Vulkan name. Three empty strings are not called software at this level; Decide deals with
// them in the next test.
TEST(RendererChoiceTest, TellsSoftwareRasterizersFromGraphicsHardware) {
    const struct {
        RendererChoice::GlStrings gl;
        bool software;
    } cases[] = {
        {{"Mesa", "llvmpipe (LLVM 15.0.6, 256 bits)", "4.5 (Compatibility Profile) Mesa 22.3.6"}, true},
        {{"VMware, Inc.", "Gallium 0.4 on softpipe", "3.3 Mesa 20.0"}, true},
        {{"Mesa Project", "Mesa DRI swrast", "2.1 Mesa 10.1"}, true},
        {{"Apple", "Apple Software Renderer", "2.1"}, true},
        {{"Google Inc.", "Google SwiftShader", "OpenGL ES 3.0 SwiftShader 4.1.0.7"}, true},
        {{"Microsoft Corporation", "GDI Generic", "1.1.0"}, true},
        {{"Mesa", "zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", "4.6 Mesa 23.0"}, true},
        {{"Intel", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "4.6 (Core Profile) Mesa 22.3.6"}, false},
        {{"AMD", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", "4.6 Mesa 22.3.6"}, false},
        {{"NVIDIA Corporation", "NVIDIA GeForce GTX 1060/PCIe/SSE2", "4.6.0 NVIDIA 525.147.05"}, false},
        {{"Qualcomm", "Adreno (TM) 640", "OpenGL ES 3.2 V@415.0"}, false},
        {{"Mesa", "virgl (NVIDIA GeForce RTX 3070)", "4.3 Mesa 22.3.6"}, false},
        {{"", "", ""}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(RendererChoice::IsSoftwareRasterizer(c.gl), c.software) << c.gl.renderer;
}

TEST(RendererChoiceTest, DecidesFromTheHintTheSettingTheDeviceAndTheGlStrings) {
    const RendererChoice::GlStrings llvmpipe{"Mesa", "llvmpipe (LLVM 15.0.6, 256 bits)", "4.5 Mesa 22.3.6"};
    const RendererChoice::GlStrings radeon{"AMD", "AMD Radeon RX 6600 (radeonsi, navi23)", "4.6 Mesa 22.3.6"};
    // Facts as a device reports them: the hint, the setting, whether there is a
    // graphics device, what the probe found (nothing: not probed).
    auto facts = [](const char* asked, RendererSetting setting, bool device,
                    std::optional<RendererChoice::GlStrings> gl = std::nullopt, bool made = true, bool isGl = true) {
        // The defaults stand for a device nobody has probed: made and isGl are true, but gl holds
        // nothing. Decide must therefore not take those two flags as a result, and the row "a
        // device, not yet asked" expects Probe from exactly these values.
        RendererChoice::Facts f;
        f.driverAsked = asked;
        f.setting = setting;
        f.graphicsDevice = device;
        f.acceleratedMade = made;
        f.acceleratedIsGl = isGl;
        f.gl = gl;
        return f;
    };
    const auto automatic = RendererSetting::Automatic;
    // Empty strings inside a filled optional mean that a probe ran and learned nothing, unlike
    // nullopt, which means that none ran. With the same device and setting, the first leads to
    // Software and the second to Probe.
    const RendererChoice::GlStrings none;
    const struct {
        const char* name;
        RendererChoice::Facts facts;
        Step step;
        const char* reasonHas;
    } cases[] = {
        {"the hint wins over everything", facts("opengl", RendererSetting::Software, true), Step::Asked,
         "SDL_RENDER_DRIVER asks for opengl"},
        {"the software setting", facts("", RendererSetting::Software, true, radeon), Step::Software,
         "video settings ask for the software"},
        {"the accelerated setting, even without a device",
         facts("", RendererSetting::Accelerated, false), Step::Accelerated,
         "video settings ask for the accelerated"},
        {"no device: no probe", facts("", automatic, false), Step::Software, "no graphics device"},
        {"a device, not yet asked", facts("", automatic, true), Step::Probe, "asking OpenGL"},
        {"a device whose OpenGL is llvmpipe", facts("", automatic, true, llvmpipe), Step::Software,
         "OpenGL runs on the processor: llvmpipe (LLVM 15.0.6, 256 bits), Mesa"},
        {"a device whose OpenGL is hardware", facts("", automatic, true, radeon), Step::Accelerated,
         "OpenGL on the graphics hardware: AMD Radeon"},
        {"no accelerated renderer", facts("", automatic, true, none, false, false), Step::Software,
         "no accelerated renderer could be made"},
        {"an accelerated renderer without OpenGL", facts("", automatic, true, none, true, false),
         Step::Accelerated, "the platform's accelerated renderer"},
        {"an OpenGL that names nothing", facts("", automatic, true, none), Step::Software,
         "does not say what it runs on"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Decide can be asked twice for one start: without gl it answers Probe, and the same facts
        // with the llvmpipe or Radeon strings added give the final Software or Accelerated.
        const RendererChoice::Decision decision = RendererChoice::Decide(c.facts);
        EXPECT_EQ(decision.step, c.step);
        // Only a part of the reason is compared, so the wording around it may change. The llvmpipe
        // row does need both the renderer and the vendor in it.
        EXPECT_NE(decision.reason.find(c.reasonHas), std::string::npos) << decision.reason;
    }
}

// Unknown and empty words give nullopt instead of falling back to Automatic, so a caller can tell
// a bad value from a stored "auto". The word opengl is accepted as a driver hint in the table
// above, but it is no setting.
TEST(RendererChoiceTest, ReadsTheStoredSetting) {
    EXPECT_EQ(engine::ParseRendererSetting("auto"), RendererSetting::Automatic);
    EXPECT_EQ(engine::ParseRendererSetting("accelerated"), RendererSetting::Accelerated);
    EXPECT_EQ(engine::ParseRendererSetting("software"), RendererSetting::Software);
    EXPECT_EQ(engine::ParseRendererSetting("opengl"), std::nullopt);
    EXPECT_EQ(engine::ParseRendererSetting(""), std::nullopt);
}

}  // namespace
