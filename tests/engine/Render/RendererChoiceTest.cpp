#include <gtest/gtest.h>

#include "engine/Render/Sdl/RendererChoice.h"

namespace {

TEST(RendererChoiceTest, TellsSoftwareRasterizersFromGraphicsHardware) {
    const struct {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"Gallium 0.4 on softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"Adreno (TM) 640", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::RendererChoice::IsSoftwareRasterizer(c.glRenderer), c.software) << c.glRenderer;
    }
}

}  // namespace
