#pragma once
// Plain value types of the renderer's screen-space calls.

#include <cstdint>

#include "engine/Core/Math.h"

namespace engine {

// A rectangle in pixels (of the screen, or of a texture for a source
// rectangle): x, y is the top-left corner, y grows downwards. Not to be
// confused with the world-space box of the triggers (engine::Rect).
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;

    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// The fixed edges of a nine-slice picture, in pixels of its texture. The
// corners keep their size (times the border scale), the edges stretch along
// one axis and the centre along both.
struct NineSliceBorders {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

// A size in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// A rectangle of whole pixels (of the output, or of a texture).
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A colour of four bytes, 0..255 each, as vertices carry it.
struct Rgba8 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

// A corner of a triangle drawn by Renderer::DrawGeometry: a point of the
// output in pixels, its colour (multiplying the texture's, if any) and the
// point of the texture it shows (0..1 each way).
struct Vertex {
    Vector2 position;
    Rgba8 color;
    Vector2 uv;
};

// What one frame cost the backends: calls into the graphics library's
// renderer (each a draw call on an accelerated one), changes of the texture
// drawn from between them, copies the engine made itself, and light maps
// laid over the world.
struct RenderStats {
    int drawCalls = 0;
    int textureSwitches = 0;
    int engineCopies = 0;
    int lightMaps = 0;
};

// A colour of 0..1 channels in bytes, rounded to the nearest.
inline Rgba8 ToRgba8(Color color) {
    auto channel = [](float value) {
        return static_cast<std::uint8_t>((value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value) * 255.0f + 0.5f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace engine
