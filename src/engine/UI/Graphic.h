#pragma once
// Something an interface element draws: the base of images and texts. Its
// colour (alpha included) is what tweens fade; the painter multiplies it by
// the state tint of the control it belongs to and by the groups' alpha.
// A graphic that is a raycast target catches pointer presses over its
// rectangle, so nothing behind it is hit.

#include <string_view>

#include "engine/Core/Math.h"
#include "engine/UI/UIGeometry.h"
#include "engine/Scene/Component.h"

namespace engine {

class Renderer;

// What the painter hands a graphic for one draw.
struct PaintContext {
    UIRect screenRect;       // the element's rectangle in pixels
    Color tint;            // state tint x group alpha, to multiply the colour by
    float scale = 1.0f;    // canvas units to pixels
    // Replaces an image's own sprite when not empty (a control's pressed or
    // disabled look).
    std::string_view sprite;
};

class Graphic : public Component {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;

    virtual void Paint(Renderer& renderer, const PaintContext& context) = 0;

protected:
    Color TintedColor(const PaintContext& context) const {
        return {color.r * context.tint.r, color.g * context.tint.g, color.b * context.tint.b,
                color.a * context.tint.a};
    }
};

}  // namespace engine
