#pragma once
// Plain value types of the renderer's screen-space calls.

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

}  // namespace engine
