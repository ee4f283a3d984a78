#pragma once
// A picture in the interface: a flat colour, or an SVG sprite drawn whole or
// as a nine-slice (corners keep their size, edges and centre stretch), which
// is how panels, buttons and bars of any size share one drawing.

#include <string>

#include "engine/Render/RenderTypes.h"
#include "engine/UI/Graphic.h"

namespace engine {

class UIImage : public Graphic {
public:
    // Art path as the renderer takes it (relative to assets/art); empty: a
    // flat rectangle of the colour.
    std::string sprite;
    bool sliced = false;
    // The fixed edges of the sprite, in the SVG's own units.
    NineSliceBorders sliceBorder{};
    // Canvas units per SVG unit for the fixed edges (the corner size on screen).
    float sliceScale = 1.0f;
    // A whole sprite keeps its aspect ratio, centred in the rectangle.
    bool preserveAspect = false;

    void Paint(Renderer& renderer, const PaintContext& context) override;

    // A nine-slice of the art in a screen rectangle: what a sliced image
    // draws, for pictures that are no component (the focus ring).
    static void PaintSliced(Renderer& renderer, std::string_view art, const NineSliceBorders& border, float sliceScale,
                            const UIRect& screenRect, Color tint, float canvasScale);

private:
    void PaintWhole(Renderer& renderer, std::string_view art, const PaintContext& context, Color tint);
};

}  // namespace engine
