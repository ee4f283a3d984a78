#pragma once
// Draws one canvas: its tree in order (parents below their children, later
// siblings above earlier ones, which is also the order hits are tested in
// reverse), with the groups' alpha, each control's state look, the clipping
// of scroll viewports, a scroll indicator on lists that overflow, and the
// focus ring around the focused control while the player navigates by keys
// or gamepad.

namespace engine {

class Canvas;
class Renderer;

class UIPainter {
public:
    static void Paint(Canvas& canvas, Renderer& renderer);
};

}  // namespace engine
