#pragma once
// The contract between the interface toolkit and the renderer.
//
// A Component that also derives from ScreenDrawable is drawn in screen space
// every frame: after the world layer and the ambient light, the renderer
// gathers every active and enabled component of the loaded scenes (the
// persistent scene first, then the active one) that is a ScreenDrawable,
// sorts them by screenOrder() and, for equal orders, by creation order, and
// calls DrawScreen on each. Coordinates are screen pixels of the current
// output: (0, 0) is the top-left corner, y grows downwards, and
// Renderer::outputSize() is the size of the picture being drawn (the window's
// drawable size, or the size asked of a screenshot). Draw only through the
// renderer's screen-space calls (FillRect, DrawTexture, DrawNineSlice,
// PushClip/PopClip, MeasureText/DrawText, ArtTexture).
//
//   class CanvasView : public engine::Component, public engine::ScreenDrawable {
//       int screenOrder() const override { return 100; }
//       void DrawScreen(engine::Renderer& renderer) override { ... }
//   };

namespace engine {

class Renderer;

class ScreenDrawable {
public:
    virtual ~ScreenDrawable() = default;
    // Lower orders are drawn first (further back).
    virtual int screenOrder() const = 0;
    virtual void DrawScreen(Renderer& renderer) = 0;
};

}  // namespace engine
