#pragma once
// Rectangle arithmetic shared by the interface toolkit. Interface rectangles
// use the renderer's UIRect (x, y is the top-left corner, y grows downwards),
// both in canvas units and in screen pixels; Insets are the four margins of
// paddings, safe areas and nine-slice borders.

#include <algorithm>

#include "engine/Core/Math.h"
#include "engine/Render/RenderTypes.h"

namespace engine {

struct UIRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    friend bool operator==(const UIRect&, const UIRect&) = default;

    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

inline ScreenRect ToScreenRect(const UIRect& rect) { return {rect.x, rect.y, rect.w, rect.h}; }

struct Insets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    friend bool operator==(const Insets&, const Insets&) = default;

    static Insets All(float value) { return {value, value, value, value}; }
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

inline Vector2 RectCenter(const UIRect& rect) { return {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}; }

inline bool RectIsEmpty(const UIRect& rect) { return rect.w <= 0.0f || rect.h <= 0.0f; }

// The overlap of two rectangles; empty (zero size) when they do not meet.
inline UIRect RectIntersect(const UIRect& a, const UIRect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.w, b.x + b.w);
    const float bottom = std::min(a.y + a.h, b.y + b.h);
    if (right <= left || bottom <= top) return {left, top, 0.0f, 0.0f};
    return {left, top, right - left, bottom - top};
}

inline UIRect RectScale(const UIRect& rect, float scale) {
    return {rect.x * scale, rect.y * scale, rect.w * scale, rect.h * scale};
}

inline UIRect RectShrink(const UIRect& rect, const Insets& insets) {
    return {rect.x + insets.left, rect.y + insets.top, std::max(0.0f, rect.w - insets.horizontal()),
            std::max(0.0f, rect.h - insets.vertical())};
}

}  // namespace engine
